/*
 * Completes the moving-window PLS base as a dialog on the standard frame, and gives callers access
 * to the command that the OK button applies.
 */
#pragma once

#include "varsel/dialogs/MwplsMethod.h"
#include "varsel/frame/VarSelectBaseDialog.h"

// The moving-window PLS dialog.
class VarSelectDlg_MWPLS : public MwplsMethod<VarSelectBaseDialog>
{
    Q_OBJECT
public:
    VarSelectDlg_MWPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                       QWidget* parent = nullptr);
    ~VarSelectDlg_MWPLS() override;

    KVB::Interfaces::NodeCommandVarSelMWPLS* mwplsCommand() const { return mwpls; }

public slots:
    void on_okBtn_clicked() override;
};
