#include "varsel/panes/VarSelectWidget_UVE_PLS2.h"

#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/varsel/NodeCommandVarSelPLS2UVE.h"
#include "varsel/panels/varSelect_UVE_PLS_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectWidget_UVE_PLS2::VarSelectWidget_UVE_PLS2(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : UvePaneBase(holder, data, parent)
{
    buildPane(new varSelect_UVE_PLS_PropertyWidget(this), NodeType::CommandVarSelPLS2UVE,
              QStringLiteral("CommandVarSel_PLS_UVE"), &NodeCommandModelPLS2::staticMetaObject, true, false);
}
