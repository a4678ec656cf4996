#pragma once

#include <libsvm/svm.h>

#include "modeling/ModelBaseDialog.h"
#include "modeling/SvmGridSetup.h"

class SvmParameterPanel;

// Sets up a support vector model (SVR): the SVM settings on their own page,
// with the grid search over C and gamma on the chosen training data, and
// the base's data, y, cross-validation, centring and scaling.
class ModelDlg_SVR : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_SVR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    svm_parameter getSvmParameter();
    KVB::Interfaces::NodeCommandModel* createCommand() override;

    SvmParameterPanel* panel() const { return m_panel; }
    // What the grid search is given.
    SvmGridSetup gridSetup();

private slots:
    void setParaDefaultValue() override;
    void selfDoWhenMatChanged();
    void on_pushButton_GridSearch_clicked();
    void setValueOfC_Slot(double C);
    void setValueOfGamma_Slot(double gamma);

private:
    SvmParameterPanel* m_panel = nullptr;
    svm_parameter m_svmParameter{};
};
