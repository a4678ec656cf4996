/*
 * Partitions samples by their rank in one Y column, without any distance measure. The column
 * chooser follows the matrix, and its position is used as the index into y. OK checks that index,
 * lets yUniformOrder build the sample order and stores it as the partition.
 */
#include "pretreat/SamplePartition_YUniform_Dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <armadillo>

#include "algorithms/pretreat/PartitionRules.h"
#include "pretreat/PartitionHelpers.h"

using namespace KVB::Interfaces;
using namespace PartitionHelpers;

SamplePartition_YUniform_Dialog::SamplePartition_YUniform_Dialog(QAbstractItemModel* m, NodeBase* p,
                                                                 QWidget* parent)
    : SamplePartitionBaseDialog(m, p, parent)
{
    m_yCombo = new QComboBox(this);
    addParamRow(2, new QLabel(tr("Y Titles"), this), m_yCombo);
    setWindowTitle(tr("Y Uniform Sample Partition"));
    setWindowIcon(QIcon(QStringLiteral(":/res/Pretreat_GroupReduceAverage.png")));
}

void SamplePartition_YUniform_Dialog::selfDoWhenMatChanged()
{
    // Old titles must go before the count is tried, or a failure would leave entries of the
    // previous matrix selectable.
    m_yCombo->clear();
    int n = 0;
    QVector<QString> titles;
    if (countSamplesAndYTitles(n, titles))
        for (const QString& t : titles)
            m_yCombo->addItem(t);
}

void SamplePartition_YUniform_Dialog::enableOrDisableAddBtn()
{
    // Runs first because the check below only narrows the base decision: without Y titles an
    // enabled button is switched off again.
    SamplePartitionBaseDialog::enableOrDisableAddBtn();
    if (m_addBtn->isEnabled() && !partitionHasYTitles(currentProjectNode()))
        m_addBtn->setEnabled(false);
}

bool SamplePartition_YUniform_Dialog::on_okBtn_clicked()
{
    const int yIndex = m_yCombo->currentIndex();
    arma::mat x, y;
    if (!readInput(x, &y))
        return false;
    // An empty combo gives index -1, and a column beyond y would make the col call below fail.
    if (y.n_rows == 0 || yIndex < 0 || yIndex >= int(y.n_cols))
        return false;
    arma::Col<unsigned int> order;
    const arma::vec column = y.col(arma::uword(yIndex));
    // The size passed here is that of the second part, the validation samples that are spread over
    // the ranking.
    if (KVB::Partition::yUniformOrder(order, column, m_part2->value()) != 0)
        return false;
    return storeOrder(partitionOrderOf(order));
}
