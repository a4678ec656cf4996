/*
 * Builds the distance rows that derived dialogs share and runs Kennard-Stone on whatever matrix
 * they pass in. The widget pointers start null, so a derived constructor has to call
 * makeDistanceRows before it connects to or reads the combo.
 */
#include "pretreat/SamplePartitionDistanceDialog.h"

#include <QComboBox>
#include <QLabel>
#include <QSpinBox>

#include <armadillo>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/SampleSelection.h"
#include "params/ModelParaChoices.h"
#include "pretreat/PartitionHelpers.h"

using namespace KVB::Interfaces;
using namespace PartitionHelpers;

void SamplePartitionDistanceDialog::makeDistanceRows(int row)
{
    m_distance = new QComboBox(this);
    ModelParaChoices::fillDistance(m_distance);
    m_pLabel = new QLabel(tr("P Value"), this);
    m_pValue = new QSpinBox(this);
    m_pValue->setRange(-100, 100);
    m_pValue->setValue(1);
    addParamRow(row, new QLabel(tr("Distance Measure"), this), m_distance);
    addParamRow(row + 1, m_pLabel, m_pValue);
}

void SamplePartitionDistanceDialog::doThisWhenDistanceMeasureChanged()
{
    // Hiding the row does not reset it: kennardStoneOn passes the P value on for any measure.
    const bool kowalski = m_distance->currentData(Qt::UserRole).toInt() == KVB::Gfun::Minkowski;
    m_pLabel->setVisible(kowalski);
    m_pValue->setVisible(kowalski);
}

bool SamplePartitionDistanceDialog::kennardStoneOn(const arma::mat& x)
{
    if (x.n_rows == 0)
        return false;
    arma::Col<unsigned int> order;
    // One common group value puts all samples in the same group.
    const arma::Col<int> groups(x.n_rows, arma::fill::ones);
    const auto type = KVB::Gfun::Distance_Type(m_distance->currentData(Qt::UserRole).toInt());
    KVB::ComputeContext ctx;
    ctx.threads = KVB::allowedThreadCount();
    if (kennardStoneSelect(order, x, groups, type, m_pValue->value(), 1, ctx) != 0)
        return false;
    // At least one sample must remain for the second part: with 10 ordered samples a first part of
    // 9 passes and 10 is refused.
    if (m_part1->value() >= int(order.n_elem))
        return false;
    return storeOrder(partitionOrderOf(order));
}
