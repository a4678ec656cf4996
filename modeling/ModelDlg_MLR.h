#pragma once

#include "modeling/ModelBaseDialog.h"

class QCheckBox;
class ButtonWithNotDisappearMenu;

// Sets up a multiple linear regression: one or more y columns ticked in a
// menu, with or without intercept, and the cross-validation division. MLR
// has no latent variables; centring and scaling follow the MLR defaults.
class ModelDlg_MLR : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_MLR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    QStringList getSelectedYNames() const;
    bool isWithIntercept() const;
    KVB::Interfaces::NodeCommandModel* createCommand() override;
    QStringList yNamesForRun() const override { return getSelectedYNames(); }

    ButtonWithNotDisappearMenu* yButton() const { return m_yButton; }
    QCheckBox* interceptCheck() const { return m_intercept; }

private slots:
    void setParaDefaultValue() override;
    void selfDoWhenMatChanged();
    void on_pushButton_OK_clicked() override;

private:
    QCheckBox* m_intercept = nullptr;
    ButtonWithNotDisappearMenu* m_yButton = nullptr;
};
