#pragma once

#include <libsvm/svm.h>

#include "modeling/ModelParameterBaseDlg.h"
#include "modeling/SvmGridSetup.h"

class SvmParameterPanel;

namespace KVB {
namespace Interfaces {
class NodeCommandModel;
}
}

// The parameters of a support vector command in a workflow project: the
// SVM settings on the first tab, the cross-validation division on the
// second. "Grid" searches C and gamma on the training matrix (its first
// dependent variable) with the division shown, and "Use Setting" there
// copies the best values into the panel. The classifier and the regression
// differ in their panel and in how they write their command.
class ModelParameterDlg_SVM : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    SvmParameterPanel* panel() const { return m_panel; }
    // The record of the panel's fields.
    svm_parameter getSvmParameter();
    // What the grid search works on.
    SvmGridSetup gridSetup();

public slots:
    void setParaDefaultValue() override;
    void selfDoWhenMatChanged();
    void on_pushButton_GridSearch_clicked();
    void setValueOfC_Slot(double C);
    void setValueOfGamma_Slot(double gamma);

protected:
    // regression: command is an SVR command, else an SVC command (or null).
    ModelParameterDlg_SVM(bool regression, KVB::Interfaces::NodeCommandModel* command,
                          KVB::Interfaces::NodeMatrix* matrix, QWidget* parent);

    void readParametersFromNode() override;

private:
    void showNode(const KVB::Interfaces::NodeCommandModel* node);

    SvmParameterPanel* m_panel = nullptr;
    svm_parameter m_svmParameter{};
};
