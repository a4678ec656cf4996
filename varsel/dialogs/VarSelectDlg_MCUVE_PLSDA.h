/*
 * Binds the MC-UVE dialog template to the PLS-DA command and panel, so the base can use both
 * concrete types without a cast or a run-time choice.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSDAMCUVE.h"
#include "varsel/dialogs/VarSelMcuveDialogT.h"
#include "varsel/panels/varSelect_MCUVE_PLSDA_PropertyWidget.h"

// MC-UVE variable selection on PLS-DA models.
class VarSelectDlg_MCUVE_PLSDA
    : public VarSelMcuveDialogT<KVB::Interfaces::NodeCommandVarSelPLSDAMCUVE, varSelect_MCUVE_PLSDA_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MCUVE_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                             QWidget* parent = nullptr);
};
