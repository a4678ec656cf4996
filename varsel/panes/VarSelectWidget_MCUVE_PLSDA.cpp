/*
 * Hands the shared MC-UVE pane the step's nodes and the PLS-DA record key.
 */
#include "varsel/panes/VarSelectWidget_MCUVE_PLSDA.h"

VarSelectWidget_MCUVE_PLSDA::VarSelectWidget_MCUVE_PLSDA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent)
    : VarSelMcuvePaneT(holder, data, parent, QStringLiteral("CommandVarSel_PLSDA_MCUVE"))
{
}
