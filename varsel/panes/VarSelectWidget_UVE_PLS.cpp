#include "varsel/panes/VarSelectWidget_UVE_PLS.h"

#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "varsel/panels/varSelect_UVE_PLS_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectWidget_UVE_PLS::VarSelectWidget_UVE_PLS(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : UvePaneBase(holder, data, parent)
{
    buildPane(new varSelect_UVE_PLS_PropertyWidget(this), NodeType::CommandVarSelPLSUVE,
              QStringLiteral("CommandVarSel_PLS_UVE"), &NodeCommandModelPLS::staticMetaObject, false, true);
}
