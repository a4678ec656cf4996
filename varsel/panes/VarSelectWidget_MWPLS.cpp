#include "varsel/panes/VarSelectWidget_MWPLS.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MWPLS::VarSelectWidget_MWPLS(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : VarSelMwplsPaneBase(holder, data, NodeType::CommandVarSelMWPLS, QStringLiteral("RMSE"), parent)
{
}
