#include "varsel/panes/VarSelectWidget_MWPLS2DA.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MWPLS2DA::VarSelectWidget_MWPLS2DA(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : VarSelMwplsPaneBase(holder, data, NodeType::CommandVarSelMWPLS2DA, QStringLiteral("Error"), parent)
{
}
