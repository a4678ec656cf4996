#include "varsel/panes/VarSelectWidget_MWPLSDA.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MWPLSDA::VarSelectWidget_MWPLSDA(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : VarSelMwplsPaneBase(holder, data, NodeType::CommandVarSelMWPLSDA, QStringLiteral("Error"), parent)
{
}
