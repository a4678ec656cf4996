#include "varsel/panes/VarSelectWidget_MIA_SVR.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MIA_SVR::VarSelectWidget_MIA_SVR(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : MiaPaneT(holder, data, parent, NodeType::CommandVarSelMIA4SVR, &Pattern_NodeProjectInfo::firstSVRCommand)
{
}
