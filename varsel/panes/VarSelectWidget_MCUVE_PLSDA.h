#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/panels/varSelect_MCUVE_PLSDA_PropertyWidget.h"
#include "varsel/panes/VarSelMcuvePaneT.h"

// The workflow pane of MC-UVE on PLS-DA models.
class VarSelectWidget_MCUVE_PLSDA
    : public VarSelMcuvePaneT<KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE, varSelect_MCUVE_PLSDA_PropertyWidget,
                              KVB::Interfaces::NodeType::CommandVarSelPLSDAMCUVE>
{
    Q_OBJECT
public:
    // holder: the step's batch node holding the command; data: the step's
    // data matrix.
    VarSelectWidget_MCUVE_PLSDA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent = nullptr);
};
