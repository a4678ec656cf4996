/*
 * Builds a two-field panel that ties the averaging direction and the reduction factor to the
 * averaging command.
 */
#include "params/pretreatReduceAveragePropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatReduceAverage.h"

using KVB::Interfaces::NodeCommandPretreatReduceAverage;
using F = ParmTableFields::Field;

pretreatReduceAveragePropertyDlg::pretreatReduceAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::FourColumns,
          ParmTableFields::accessOf<NodeCommandPretreatReduceAverage>(),
          {F::combo("Type", tr("Sample/Variable"),
                    {{tr("Sample"), NodeCommandPretreatReduceAverage::Sample},
                     {tr("Variable"), NodeCommandPretreatReduceAverage::Variable}}),
           F::spin("Factor", tr("Reduction Factor"))});
    // The RowCol pair belongs to the field named Type, first in the list, and the Factor pair to
    // the second; the indexes must follow any reordering.
    mLabelRowCol = fields().label(0);
    mComboRowCol = fields().comboBox(0);
    mLabelFactor = fields().label(1);
    mSpinFactor = fields().spinBox(1);
}
