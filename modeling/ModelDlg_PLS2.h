#pragma once

#include "modeling/LatentModelDlg.h"

class ButtonWithNotDisappearMenu;

// Sets up a PLS2 model (row PLS2 of LatentDialogKind) on two or more y
// columns ticked in a menu.
class ModelDlg_PLS2 : public LatentModelDlg
{
    Q_OBJECT
public:
    ModelDlg_PLS2(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    QStringList getSelectedYNames() const;
    QStringList yNamesForRun() const override { return getSelectedYNames(); }

    ButtonWithNotDisappearMenu* yButton() const { return m_yButton; }

private slots:
    void selfDoWhenMatChanged();
    void on_pushButton_OK_clicked() override;
    void changeYVariableTabPage3Text();

private:
    ButtonWithNotDisappearMenu* m_yButton = nullptr;
};
