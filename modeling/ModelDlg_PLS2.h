#pragma once

#include "modeling/ModelBaseDialog.h"

class ButtonWithNotDisappearMenu;

// Sets up a PLS2 model on two or more y columns ticked in a menu.
class ModelDlg_PLS2 : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_PLS2(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    QStringList getSelectedYNames() const;
    KVB::Interfaces::NodeCommandModel* createCommand() override;
    QStringList yNamesForRun() const override { return getSelectedYNames(); }

    ButtonWithNotDisappearMenu* yButton() const { return m_yButton; }

private slots:
    void setParaDefaultValue() override;
    void selfDoWhenMatChanged();
    void on_pushButton_OK_clicked() override;
    void changeYVariableTabPage3Text();

private:
    ButtonWithNotDisappearMenu* m_yButton = nullptr;
};
