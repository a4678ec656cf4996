/*
 * Describes the three whole-number parameters of a warping command as a field list and leaves
 * display and writing to ParmTablePanel; a hook supplies the options that have no widget.
 */
#include "params/pretreatAlimentCOWPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"

using KVB::Interfaces::NodeCommandPretreatAlimentCOW;
using F = ParmTableFields::Field;

namespace {
// The warping options the panel always hands over: the correlation to the
// power 1 (entry 1); the other entries are not used.
void cowOptions(NodeCommandPretreatAlimentCOW::Parms& p)
{
    // Replaces the whole vector, so nothing that p.options held before survives the call.
    p.options = arma::Col<unsigned int>{0u, 1u, 0u, 0u, 0u};
}
} // namespace

pretreatAlimentCOWPropertyDlg::pretreatAlimentCOWPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::FourColumns,
          ParmTableFields::accessOf<NodeCommandPretreatAlimentCOW>(&cowOptions),
          {F::spin("StandardIndex", tr("Number of Samples as Reference"), 1), F::spin("Seg", tr("Number of Segament")),
           F::spin("Slack", tr("Number of Slack"))});
    // The numbers are positions in the list above, so a field inserted there shifts those after
    // it. The pointers can only be fetched once build has run.
    mLabelRefSample = fields().label(0);
    mSpinRefSample = fields().spinBox(0);
    mLabelSegment = fields().label(1);
    mSpinSegment = fields().spinBox(1);
    mLabelSlack = fields().label(2);
    mSpinSlack = fields().spinBox(2);
}
