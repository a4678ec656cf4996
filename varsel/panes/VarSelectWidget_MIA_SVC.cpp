/*
 * Gives the shared MIA pane the SVC command's type code and the getter for the project's SVC
 * model.
 */
#include "varsel/panes/VarSelectWidget_MIA_SVC.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MIA_SVC::VarSelectWidget_MIA_SVC(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : MiaPaneT(holder, data, parent, NodeType::CommandVarSelMIA4SVC, &Pattern_NodeProjectInfo::firstSVCCommand)
{
}
