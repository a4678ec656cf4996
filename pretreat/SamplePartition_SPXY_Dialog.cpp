/*
 * Partitions samples with SPXY, which takes distances in x and in one chosen Y column into
 * account. The Y combo is refilled when the matrix changes, and its position serves directly as
 * the column index into y, so titles must stay in column order. OK validates that index, runs the
 * selection and stores the resulting order.
 */
#include "pretreat/SamplePartition_SPXY_Dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <armadillo>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "pretreat/PartitionHelpers.h"

using namespace KVB::Interfaces;
using namespace PartitionHelpers;

SamplePartition_SPXY_Dialog::SamplePartition_SPXY_Dialog(QAbstractItemModel* m, NodeBase* p, QWidget* parent)
    : SamplePartitionDistanceDialog(m, p, parent)
{
    makeDistanceRows(2);
    m_yCombo = new QComboBox(this);
    addParamRow(4, new QLabel(tr("Y Titles"), this), m_yCombo);
    // Sets the P row for the initial measure, as no change signal has reached the slot yet.
    doThisWhenDistanceMeasureChanged();
    connect(m_distance, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SamplePartition_SPXY_Dialog::doThisWhenDistanceMeasureChanged);
    setWindowTitle(tr("SPXY Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/SampleSelection-KS.png")));
}

void SamplePartition_SPXY_Dialog::selfDoWhenMatChanged()
{
    // Clearing first means a failed count leaves the combo empty; its index is then -1, which OK
    // refuses.
    m_yCombo->clear();
    int n = 0;
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles))
        for (const QString& t : titles)
            m_yCombo->addItem(t);
}

void SamplePartition_SPXY_Dialog::enableOrDisableAddBtn()
{
    // The base class decides first; the Y check can then only disable the button, never enable it.
    SamplePartitionBaseDialog::enableOrDisableAddBtn();
    if (m_addBtn->isEnabled() && !partitionHasYTitles(currentProjectNode()))
        m_addBtn->setEnabled(false);
}

bool SamplePartition_SPXY_Dialog::on_okBtn_clicked()
{
    const int yIndex = m_yCombo->currentIndex();
    arma::mat x, y;
    if (!readInput(x, &y))
        return false;
    if (x.n_rows == 0 || y.n_rows == 0 || yIndex < 0 || yIndex >= int(y.n_cols))
        return false;
    arma::Col<unsigned int> order;
    const arma::Col<int> groups(x.n_rows, arma::fill::ones);
    const auto type = KVB::Gfun::Distance_Type(m_distance->currentData(Qt::UserRole).toInt());
    // Copies the single chosen column, so the other Y columns have no influence on the selection.
    const arma::mat yCol = y.col(arma::uword(yIndex));
    KVB::ComputeContext ctx;
    ctx.threads = KVB::allowedThreadCount();
    if (spxySelect(order, x, yCol, groups, type, m_pValue->value(), 1, ctx) != 0)
        return false;
    // Refuses a first part that would take all ordered samples and leave none for the second.
    if (m_part1->value() >= int(order.n_elem))
        return false;
    return storeOrder(partitionOrderOf(order));
}
