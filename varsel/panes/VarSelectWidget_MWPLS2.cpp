#include "varsel/panes/VarSelectWidget_MWPLS2.h"

#include "nodes/varsel/VarSelCommandTypes.h"

using namespace KVB::Interfaces;

VarSelectWidget_MWPLS2::VarSelectWidget_MWPLS2(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : VarSelMwplsPaneBase(holder, data, NodeType::CommandVarSelMWPLS2, QStringLiteral("RMSE"), parent)
{
}
