#pragma once

#include <QObject>

#include <functional>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

// The method panel of the UVE dialogs: the cross-validation (kind, K-fold,
// starting sample), the maximum number of PCs, the number of noise variables,
// centring and scaling. The algorithm and the y order are carried in hidden
// selectors from loading to writing: they cannot be changed here.
class varSelect_UVE_BaseParaDlg
{
public:
    // Deletes the hidden selectors, which belong to no widget.
    ~varSelect_UVE_BaseParaDlg();

    QWidget* methodPanel = nullptr;
    QLabel* algorithmLabel = nullptr;
    QLabel* centerLabel = nullptr;
    QLabel* scaleLabel = nullptr;
    QLabel* maxPCLabel = nullptr;
    QComboBox* algorithmComboBox = nullptr;
    QComboBox* centerComboBox = nullptr;
    QComboBox* scaleComboBox = nullptr;
    QSpinBox* maxPCSpinBox = nullptr;
    QLabel* cvTypeLabel = nullptr;
    QLabel* cvYOrderLabel = nullptr;
    QLabel* foldLabel = nullptr;
    QLabel* startIndexLabel = nullptr;
    QLabel* noiseVarNumLabel = nullptr;
    QComboBox* cvTypeComboBox = nullptr;
    QComboBox* cvYOrderComboBox = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QSpinBox* startIndexSpinBox = nullptr;
    QSpinBox* noiseVarNumSpinBox = nullptr;

    // plsAlgorithms: the PLS list, else the PCR list.
    QWidget* buildMethodPanel(bool plsAlgorithms);
    void loadMethodValues(int algorithm, int cvType, int cvYOrder, int fold, int maxPC, int startIndex,
                          int noiseVarNum, int center, int scale);

protected:
    QWidget* buildPanel(bool plsAlgorithms) { return buildMethodPanel(plsAlgorithms); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getAlgorithm(), s->getCVType(), s->getCVYOrder(), s->getFold(), s->getMaxPC(),
                         s->getStartIndex(), s->getNoisVarNum(), s->getCenterMethod(), s->getScaleMethod());
    }
    // The shown values; the segment vector and the weights stay the command's.
    template <class C>
    void writeTo(C* c)
    {
        c->setParm(code(algorithmComboBox), KVB::CV_Type(code(cvTypeComboBox)),
                   KVB::CV_Y_Order(code(cvYOrderComboBox)), intValue(foldSpinBox), intValue(maxPCSpinBox),
                   intValue(startIndexSpinBox), c->getCVIndex(), intValue(noiseVarNumSpinBox), c->getXWeights(),
                   c->getYWeights(), KVB::CDataPretreat::CenterMethod(code(centerComboBox)),
                   KVB::CDataPretreat::ScaleMethod(code(scaleComboBox)));
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
    static int code(const QComboBox* box) { return ModelParaChoices::code(box); }
};
