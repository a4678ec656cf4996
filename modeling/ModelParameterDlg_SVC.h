#pragma once

#include <libsvm/svm.h>

#include "modeling/ModelParameterBaseDlg.h"
#include "modeling/SvmGridSetup.h"

class SvmParameterPanel;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeCommandModelSVC;
}
}

// The parameters of an SVC command in a workflow project: the SVM settings
// on the first tab, the cross-validation division on the second. "Grid"
// searches C and gamma on the training matrix (its first dependent
// variable) with the division shown, and "Use Setting" there copies the
// best values into the panel.
class ModelParameterDlg_SVC : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // node must be a NodeCommandModelSVC.
    ModelParameterDlg_SVC(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                           QWidget* parent = nullptr);

    SvmParameterPanel* panel() const { return m_panel; }
    // The record of the panel's fields.
    svm_parameter getSvmParameter();
    // What the grid search works on.
    SvmGridSetup gridSetup();

public slots:
    void setParaDefaultValue();
    void selfDoWhenMatChanged();
    void on_pushButton_GridSearch_clicked();
    void setValueOfC_Slot(double C);
    void setValueOfGamma_Slot(double gamma);

protected:
    void writeParametersToNode() override;
    void readParametersFromNode() override;

private:
    void showNode(const KVB::Interfaces::NodeCommandModelSVC* node);

    KVB::Interfaces::NodeCommandModelSVC* m_command = nullptr;
    SvmParameterPanel* m_panel = nullptr;
    svm_parameter m_svmParameter{};
};
