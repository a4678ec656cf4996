/*
 * Hands the shared MC-UVE pane the step's nodes and the PLS record key.
 */
#include "varsel/panes/VarSelectWidget_MCUVE_PLS.h"

VarSelectWidget_MCUVE_PLS::VarSelectWidget_MCUVE_PLS(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent)
    : VarSelMcuvePaneT(holder, data, parent, QStringLiteral("CommandVarSel_PLS_MCUVE"))
{
}
