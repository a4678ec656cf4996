#include "varsel/panes/VarSelectWidget_UVE_PLS2DA.h"

#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/varsel/NodeCommandVarSelPLS2DAUVE.h"
#include "varsel/panels/varSelect_UVE_PLSDA_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectWidget_UVE_PLS2DA::VarSelectWidget_UVE_PLS2DA(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : UvePaneBase(holder, data, parent)
{
    buildPane(new varSelect_UVE_PLSDA_PropertyWidget(this), NodeType::CommandVarSelPLS2DAUVE,
              QStringLiteral("CommandVarSel_PLS2DA_UVE"), &NodeCommandModelPLS2DA::staticMetaObject, true, true);
}
