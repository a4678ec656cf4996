/*
 * Builds a one-field panel that ties a list of three scatter-correction codes to the Method
 * parameter of the MSC command.
 */
#include "params/pretreatMSCPropertyDlg.h"

#include "nodes/commands/NodeCommandPretreatMSC.h"

using KVB::Interfaces::NodeCommandPretreatMSC;
using F = ParmTableFields::Field;
namespace CDataPretreat = KVB::CDataPretreat;

pretreatMSCPropertyDlg::pretreatMSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent)
    : ParmTablePanel(node)
{
    Q_UNUSED(parent);
    build(tr("Parameters Setting."), ParmTableFields::TwoColumns, ParmTableFields::accessOf<NodeCommandPretreatMSC>(),
          {F::combo("Method", tr("Methods Selection"),
                    {{tr("Full MSC"), CDataPretreat::MSCFull},
                     {tr("Common Offset"), CDataPretreat::MSCCommonOffset},
                     {tr("Common Amplification"), CDataPretreat::MSCCommonAmplification}})});
    // The index follows the order of the list given to build, which has to run first; a field put
    // ahead of this one would shift it.
    mLabelMethod = fields().label(0);
    mComboMethod = fields().comboBox(0);
}
