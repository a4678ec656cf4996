/*
 * Binds the MC-UVE dialog template to the O-PLS-DA command and panel, which have to be changed
 * together if the dialog is moved to another model type.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelOPLSDAMCUVE.h"
#include "varsel/dialogs/VarSelMcuveDialogT.h"
#include "varsel/panels/varSelect_MCUVE_OPLSDA_PropertyWidget.h"

// MC-UVE variable selection on O-PLS-DA models.
class VarSelectDlg_MCUVE_OPLSDA
    : public VarSelMcuveDialogT<KVB::Interfaces::NodeCommandVarSelOPLSDAMCUVE, varSelect_MCUVE_OPLSDA_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MCUVE_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
};
