#pragma once

#include <QObject>

#include <functional>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelCvFields.h"
#include "params/VarSelLatentFields.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

// The method panel of the UVE dialogs: the cross-validation (kind, K-fold,
// starting sample), the maximum number of PCs, the number of noise variables,
// centring and scaling.
class varSelect_UVE_BaseParaDlg : public VarSelLatentFields, public VarSelCvFields
{
public:
    QWidget* methodPanel = nullptr;
    QLabel* noiseVarNumLabel = nullptr;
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
};
