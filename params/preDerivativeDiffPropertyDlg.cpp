/*
 * Sets up a one-field panel for the derivative order by handing the field description and the
 * command's accessors to the inherited build.
 */
#include "params/preDerivativeDiffPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"

using KVB::Interfaces::NodeCommandPretreatDerivativeDiff;
using F = ParmTableFields::Field;

preDerivativeDiffPropertyDlg::preDerivativeDiffPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::TwoColumns,
          ParmTableFields::accessOf<NodeCommandPretreatDerivativeDiff>(), {F::spin("Order", tr("Derivative Order"))});
    // Index 0 is the position in the list above.
    mLabelOrder = fields().label(0);
    mSpinOrder = fields().spinBox(0);
}
