#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/panels/varSelect_MCUVE_PLS_PropertyWidget.h"
#include "varsel/panes/VarSelMcuvePaneT.h"

// The workflow pane of MC-UVE on PLS models.
class VarSelectWidget_MCUVE_PLS
    : public VarSelMcuvePaneT<KVB::Interfaces::NodeCommandVarSelPLSMCUVE, varSelect_MCUVE_PLS_PropertyWidget,
                              KVB::Interfaces::NodeType::CommandVarSelPLSMCUVE>
{
    Q_OBJECT
public:
    // holder: the step's batch node holding the command; data: the step's
    // data matrix.
    VarSelectWidget_MCUVE_PLS(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent = nullptr);
};
