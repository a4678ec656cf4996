#pragma once

#include <QWidget>

#include <libsvm/svm.h>

#include "modeling/SvmGridSetup.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class PreciseDoubleSpinBox;

namespace KVB {
namespace Interfaces {
class NodeCommandModel;
}
}

// The settings of a support vector machine as the SVM dialogs show them:
// machine type, kernel, degree, gamma, C, nu and, for regression, p, with
// the "Grid" button that opens the search over C and gamma. Gamma, C, nu
// and p keep every digit they are given (a grid result such as C = 0.001
// survives), and take plain or scientific entry.
class SvmParameterPanel : public QWidget
{
    Q_OBJECT
public:
    // regression: epsilon-SVR and nu-SVR with p, else C-SVC and nu-SVC.
    explicit SvmParameterPanel(bool regression, QWidget* parent = nullptr);

    bool isRegression() const { return m_regression; }

    // The libsvm record of the fields (coef0 0, cache 100, eps 0.001,
    // shrinking, no probability, no class weights; classification p 0.1).
    svm_parameter parameter() const;
    // Shows a record: a type the panel does not offer leaves the type as it
    // is, a kernel outside 1..3 shows "Linear".
    void setParameter(const svm_parameter& param);

    // The SVM record of an SVC or SVR command; false for any other command.
    static bool svmParameterOf(const KVB::Interfaces::NodeCommandModel* command, svm_parameter& out);
    // The default record of the panel's kind of command (SVR or SVC), or
    // null when there is none.
    KVB::Interfaces::NodeCommandModel* defaultCommand() const;
    // Runs the grid search over C and gamma on setup, modally; its "Use
    // Setting" fills the panel.
    void openGridSearch(const SvmGridSetup& setup, QWidget* parent);

    QComboBox* typeCombo() const { return m_typeCombo; }
    QComboBox* kernelCombo() const { return m_kernelCombo; }
    QSpinBox* degreeSpin() const { return m_degreeSpin; }
    PreciseDoubleSpinBox* gammaSpin() const { return m_gammaSpin; }
    PreciseDoubleSpinBox* cSpin() const { return m_cSpin; }
    PreciseDoubleSpinBox* nuSpin() const { return m_nuSpin; }
    PreciseDoubleSpinBox* pSpin() const { return m_pSpin; }
    QPushButton* gridButton() const { return m_gridButton; }

public slots:
    void setC(double c);
    // A value of the search's first axis: nu under the nu types, else C.
    void setSearchedC(double value);
    void setGamma(double gamma);
    void doWhenSvmTypeChanged();
    void doWhenKernelTypeChanged();

private:
    bool m_regression;
    QGridLayout* m_grid = nullptr;
    int m_kernelRow = 0;
    QComboBox* m_typeCombo = nullptr;
    QComboBox* m_kernelCombo = nullptr;
    QLabel* m_degreeLabel = nullptr;
    QSpinBox* m_degreeSpin = nullptr;
    QLabel* m_gammaLabel = nullptr;
    PreciseDoubleSpinBox* m_gammaSpin = nullptr;
    QLabel* m_cLabel = nullptr;
    PreciseDoubleSpinBox* m_cSpin = nullptr;
    QLabel* m_nuLabel = nullptr;
    PreciseDoubleSpinBox* m_nuSpin = nullptr;
    QLabel* m_pLabel = nullptr;
    PreciseDoubleSpinBox* m_pSpin = nullptr;
    QPushButton* m_gridButton = nullptr;
};
