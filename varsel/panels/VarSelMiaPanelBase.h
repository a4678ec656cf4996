#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <libsvm/svm.h>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QSpinBox;

// What the two MIA panels share: the support vector machine (type and
// kernel, which only the loaders change, degree, gamma, C, nu and for
// regression P) and the three MIA settings (running times, variables each
// time, criterion). The classification and regression panels give the texts
// in their own translation context and differ in the ranges, the places of
// C, P and nu and the codes of the SVM types.
class VarSelMiaPanelBase : public QWidget
{
    Q_OBJECT
public:
    // The texts of one flavour, translated by it.
    struct Texts
    {
        QString svmType, kernel, degree, gamma, c, p, nu, runTimes, varNumEachTime, criterion;
        QStringList svmTypes, kernels, criteria;
    };

    // The SVM settings of the widgets (hidden ones included).
    svm_parameter getSvmParameter();
    // Fills the panel from an SVM record and the three MIA settings.
    void loadParas(const svm_parameter& svm, int runTimes, int varNumEachTime, int criterion);
    bool isRegression() const { return m_regression; }
    // The command's code of the chosen criterion (classification: 1 the
    // accuracy; regression: 0 the margin, 1 the RMSE).
    int criterionCode() const;

    QLabel* svmTypeLabel = nullptr;
    QComboBox* svmTypeComboBox = nullptr;
    QLabel* kernelLabel = nullptr;
    QComboBox* kernelComboBox = nullptr;
    QLabel* degreeLabel = nullptr;
    QSpinBox* degreeSpinBox = nullptr;
    QLabel* gammaLabel = nullptr;
    QDoubleSpinBox* gammaSpinBox = nullptr;
    QLabel* cLabel = nullptr;
    QDoubleSpinBox* cSpinBox = nullptr;
    QLabel* pLabel = nullptr;                 // regression only
    QDoubleSpinBox* pSpinBox = nullptr;       // regression only
    QLabel* nuLabel = nullptr;
    QDoubleSpinBox* nuSpinBox = nullptr;
    QLabel* runTimesLabel = nullptr;
    QSpinBox* runTimesSpinBox = nullptr;
    QLabel* varNumEachTimeLabel = nullptr;
    QSpinBox* varNumEachTimeSpinBox = nullptr;
    QLabel* criterionLabel = nullptr;
    QComboBox* criterionComboBox = nullptr;

protected:
    VarSelMiaPanelBase(bool regression, const Texts& texts, QWidget* parent);
    void loadSvm(const svm_parameter& svm);
    void loadCriterion(int criterion);

private slots:
    void doWhenSvmTypeChanged();
    void doWhenKernelTypeChanged();

private:
    bool m_regression;
    QGridLayout* m_grid = nullptr;
    svm_parameter m_svm{};
};
