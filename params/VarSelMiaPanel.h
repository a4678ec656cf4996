#pragma once

#include <QObject>

#include <functional>
#include <type_traits>

#include <libsvm/svm.h>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVC.h"
#include "nodes/varsel/NodeCommandVarSelMIA4SVR.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpinBox;
class QWidget;

// The method panel of the MIA dialogs: the support vector machine (type,
// kernel with its degree and gamma where the kernel has them, C, nu, and for
// regression P) above the runs (running times, variables each time, K-fold,
// starting sample, evaluation index, cross-validation kind, centring,
// scaling). The y order is carried in a hidden selector.
//
// nu must be greater than 0: while its box shows 0 a message says so and
// the command keeps the nu it holds. The SVM fields the panel does not show
// are those the command holds.
class VarSelMiaPanel
{
public:
    // Deletes the hidden selector, which belongs to no widget.
    ~VarSelMiaPanel();

    QWidget* methodPanel = nullptr;
    QGroupBox* svmGroupBox = nullptr;
    QGridLayout* svmGrid = nullptr;
    QComboBox* svmTypeComboBox = nullptr;
    QComboBox* kernelComboBox = nullptr;
    QLabel* degreeLabel = nullptr;
    QSpinBox* degreeSpinBox = nullptr;
    QLabel* gammaLabel = nullptr;
    QDoubleSpinBox* gammaSpinBox = nullptr;
    QLabel* cLabel = nullptr;
    QDoubleSpinBox* cSpinBox = nullptr;
    QLabel* nuLabel = nullptr;
    QDoubleSpinBox* nuSpinBox = nullptr;
    QLabel* pLabel = nullptr;                 // regression only
    QDoubleSpinBox* pSpinBox = nullptr;       // regression only
    QLabel* nuMessageLabel = nullptr;
    QSpinBox* timesSpinBox = nullptr;
    QSpinBox* varNumEachTimeSpinBox = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QSpinBox* startIndexSpinBox = nullptr;
    QComboBox* evaluationComboBox = nullptr;
    QComboBox* cvTypeComboBox = nullptr;
    QComboBox* cvYOrderComboBox = nullptr;
    QComboBox* centerComboBox = nullptr;
    QComboBox* scaleComboBox = nullptr;
    // The SVM record last built from the widgets.
    svm_parameter svmParameter{};

    // regression: MIA-SVR, else MIA-SVC.
    QWidget* buildMethodPanel(bool regression);
    void loadMethodValues(const svm_parameter& svm, int times, int varNumEachTime, int fold, int startIndex,
                          int evaluation, int cvType, int cvYOrder, int center, int scale);
    // Shows and places the SVM widgets for the current type and kernel.
    void doWhenSvmTypeChanged();
    void doWhenKernelTypeChanged();
    // The SVM record of the shown values over held (the command's record):
    // type, kernel, degree, gamma, C, nu when above 0, and P for regression.
    svm_parameter buildSvmParameter(const svm_parameter& held);

protected:
    QWidget* buildPanel(bool regression) { return buildMethodPanel(regression); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getSvmParameter(), s->getRunTimes(), s->getVarNumEachTime(), s->getFold(),
                         s->getStartIndex(), s->getEvaluation(), s->getCVType(), s->getCVYOrder(),
                         s->getCenterMethod(), s->getScaleMethod());
    }
    // The shown values; the segment vector and the weights stay the command's.
    template <class C>
    void writeTo(C* c)
    {
        const svm_parameter svm = buildSvmParameter(c->getSvmParameter());
        const auto cvType = KVB::CV_Type(code(cvTypeComboBox));
        const auto yOrder = KVB::CV_Y_Order(code(cvYOrderComboBox));
        const auto center = KVB::CDataPretreat::CenterMethod(code(centerComboBox));
        const auto scale = KVB::CDataPretreat::ScaleMethod(code(scaleComboBox));
        if constexpr (std::is_same<C, KVB::Interfaces::NodeCommandVarSelMIA4SVR>::value)
            c->setParm(svm, intValue(varNumEachTimeSpinBox), intValue(timesSpinBox), evaluation(), false, cvType,
                       yOrder, intValue(foldSpinBox), intValue(startIndexSpinBox), c->getCVIndex(),
                       c->getXWeights(), c->getYWeights(), center, scale);
        else
            c->setParm(svm, intValue(varNumEachTimeSpinBox), intValue(timesSpinBox), evaluation(), false, cvType,
                       yOrder, intValue(foldSpinBox), intValue(startIndexSpinBox), c->getCVIndex(),
                       c->getXWeights(), center, scale);
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
    static int code(const QComboBox* box) { return ModelParaChoices::code(box); }
    int evaluation() const;
    void updateNuMessage();

    bool m_regression = false;
};
