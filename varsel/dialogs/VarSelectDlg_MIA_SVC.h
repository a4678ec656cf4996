/*
 * Ties the MIA dialog template to the SVC command and its panel; the subclass itself creates both,
 * deletes the batch node and answers the OK button.
 */
#pragma once

#include "varsel/dialogs/MiaMethod.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "varsel/panels/varSelect_MIASVC_PropertyWidget.h"

// The MIA(SVC) dialog.
class VarSelectDlg_MIA_SVC
    : public MiaMethod<VarSelectBaseDialog, KVB::Interfaces::NodeCommandVarSelMIA4SVC, varSelect_MIASVC_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MIA_SVC(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
    ~VarSelectDlg_MIA_SVC() override;

public slots:
    void on_okBtn_clicked() override;
};
