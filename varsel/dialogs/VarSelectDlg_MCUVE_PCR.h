/*
 * Binds the MC-UVE dialog template to the PCR command and panel, leaving this class only a
 * constructor to define, with OK handling inherited.
 */
#pragma once

#include "nodes/varsel/NodeCommandVarSelPCRMCUVE.h"
#include "varsel/dialogs/VarSelMcuveDialogT.h"
#include "varsel/panels/varSelect_MCUVE_PCR_PropertyWidget.h"

// MC-UVE variable selection on PCR models.
class VarSelectDlg_MCUVE_PCR
    : public VarSelMcuveDialogT<KVB::Interfaces::NodeCommandVarSelPCRMCUVE, varSelect_MCUVE_PCR_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MCUVE_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                           QWidget* parent = nullptr);
};
