/*
 * Binds the MC-UVE dialog template to the PLS command and panel; as a concrete Q_OBJECT class it
 * gives tr() its own translation context.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelPLSMCUVE.h"
#include "varsel/dialogs/VarSelMcuveDialogT.h"
#include "varsel/panels/varSelect_MCUVE_PLS_PropertyWidget.h"

// MC-UVE variable selection on PLS models.
class VarSelectDlg_MCUVE_PLS
    : public VarSelMcuveDialogT<KVB::Interfaces::NodeCommandVarSelPLSMCUVE, varSelect_MCUVE_PLS_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MCUVE_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                           QWidget* parent = nullptr);
};
