#include "varsel/panes/VarSelectWidget_UVE_PLSDA.h"

#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "varsel/panels/varSelect_UVE_PLSDA_PropertyWidget.h"

using namespace KVB::Interfaces;

VarSelectWidget_UVE_PLSDA::VarSelectWidget_UVE_PLSDA(NodeBase* holder, NodeMatrix* data, QWidget* parent)
    : UvePaneBase(holder, data, parent)
{
    buildPane(new varSelect_UVE_PLSDA_PropertyWidget(this), NodeType::CommandVarSelPLSDAUVE,
              QStringLiteral("CommandVarSel_PLSDA_UVE"), &NodeCommandModelPLSDA::staticMetaObject, false, true);
}
