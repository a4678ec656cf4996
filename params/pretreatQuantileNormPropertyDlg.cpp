/*
 * Builds a one-field panel that ties the choice between mean and median to the Method parameter of
 * the quantile normalisation command.
 */
#include "params/pretreatQuantileNormPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"

using KVB::Interfaces::NodeCommandPretreatQuantileNorm;
using F = ParmTableFields::Field;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatQuantileNormPropertyDlg::pretreatQuantileNormPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::Row, ParmTableFields::accessOf<NodeCommandPretreatQuantileNorm>(),
          {F::combo("Method", tr("Methods Selection"),
                    {{tr("Mean"), CDataPretreat::QuantileNormMean}, {tr("Median"), CDataPretreat::QuantileNormMedian}})});
    // Valid only after build has made the field; 0 is its place in the list above.
    mLabelMethod = fields().label(0);
    mComboMethod = fields().comboBox(0);
}
