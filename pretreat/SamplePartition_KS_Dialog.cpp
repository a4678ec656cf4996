/*
 * Runs Kennard-Stone on the x matrix as readInput delivers it, with the distance settings
 * inherited from the base dialog.
 */
#include "pretreat/SamplePartition_KS_Dialog.h"

#include <QComboBox>

#include <armadillo>

using namespace KVB::Interfaces;

SamplePartition_KS_Dialog::SamplePartition_KS_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    makeDistanceRows(2);
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_KS_Dialog::doThisWhenDistanceMeasureChanged);
    // The signal fires on later changes only, so the P row's visibility for the initial measure is
    // set here.
    doThisWhenDistanceMeasureChanged();
    setWindowTitle(tr("Kennard-Stone"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS.png")));
}

bool SamplePartition_KS_Dialog::on_okBtn_clicked()
{
    arma::mat x;
    if (!readInput(x, nullptr))
        return false;
    return kennardStoneOn(x);
}
