/*
 * Binds the MC-UVE dialog template to the O-PLS command and panel; Q_OBJECT sits on this concrete
 * class because moc cannot process class templates.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSMCUVE.h"
#include "varsel/dialogs/VarSelMcuveDialogT.h"
#include "varsel/panels/varSelect_MCUVE_OPLS_PropertyWidget.h"

// MC-UVE variable selection on O-PLS models.
class VarSelectDlg_MCUVE_OPLS
    : public VarSelMcuveDialogT<KVB::Interfaces::NodeCommandVarSelOPLSMCUVE, varSelect_MCUVE_OPLS_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MCUVE_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                            QWidget* parent = nullptr);
};
