/*
 * Ties the MIA dialog template to the SVR command and its panel; the subclass itself creates both,
 * deletes the batch node and answers the OK button.
 */
#pragma once

#include "varsel/dialogs/MiaMethod.h"
#include "varsel/frame/VarSelectBaseDialog.h"
#include "varsel/panels/varSelect_MIASVR_PropertyWidget.h"

// The MIA(SVR) dialog.
class VarSelectDlg_MIA_SVR
    : public MiaMethod<VarSelectBaseDialog, KVB::Interfaces::NodeCommandVarSelMIA4SVR, varSelect_MIASVR_PropertyWidget>
{
    Q_OBJECT
public:
    VarSelectDlg_MIA_SVR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                          QWidget* parent = nullptr);
    ~VarSelectDlg_MIA_SVR() override;

public slots:
    void on_okBtn_clicked() override;
};
