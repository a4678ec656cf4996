#pragma once

#include <libsvm/svm.h>

#include "modeling/ModelBaseDialog.h"
#include "modeling/SvmGridSetup.h"

class SvmParameterPanel;

// Sets up a support vector model: the SVM settings on their own page, with
// the grid search over C and gamma on the chosen training data, and the
// base's data, y, cross-validation, centring and scaling. The classifier
// and the regression differ in their panel and their command.
class ModelDlg_SVM : public ModelBaseDialog
{
    Q_OBJECT
public:
    svm_parameter getSvmParameter();
    SvmParameterPanel* panel() const { return m_panel; }
    // What the grid search is given.
    SvmGridSetup gridSetup();

protected:
    // regression: SVR, else SVC.
    ModelDlg_SVM(bool regression, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode,
                 QWidget* parent);

private slots:
    void setParaDefaultValue() override;
    void selfDoWhenMatChanged();
    void on_pushButton_GridSearch_clicked();

private:
    SvmParameterPanel* m_panel = nullptr;
    svm_parameter m_svmParameter{};
};
