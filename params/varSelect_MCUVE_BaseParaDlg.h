#pragma once

#include <QObject>

#include <functional>

#include "algorithms/CenterScaleCodes.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelLatentFields.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;
class QWidget;

// The method panel of the MC-UVE dialogs: the maximum number of PCs, the
// running times, the sampling ratio, the number of noise variables,
// centring and scaling.
class varSelect_MCUVE_BaseParaDlg : public VarSelLatentFields
{
public:
    QWidget* methodPanel = nullptr;
    QLabel* timesLabel = nullptr;
    QLabel* ratioLabel = nullptr;
    QLabel* noiseVarNumLabel = nullptr;
    QSpinBox* timesSpinBox = nullptr;
    QDoubleSpinBox* ratioSpinBox = nullptr;
    QSpinBox* noiseVarNumSpinBox = nullptr;

    QWidget* buildMethodPanel(bool plsAlgorithms);
    void loadMethodValues(int maxPC, int times, double ratio, int noiseVarNum, int algorithm, int center, int scale);

protected:
    QWidget* buildPanel(bool plsAlgorithms) { return buildMethodPanel(plsAlgorithms); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getMaxPC(), s->getTimes(), s->getRatio(), s->getNoisVarNum(), s->getAlgorithm(),
                         s->getCenterMethod(), s->getScaleMethod());
    }
    // The shown values; the weights stay the command's.
    template <class C>
    void writeTo(C* c)
    {
        c->setParm(code(algorithmComboBox), intValue(maxPCSpinBox), intValue(timesSpinBox), ratio(),
                   intValue(noiseVarNumSpinBox), c->getXWeights(), c->getYWeights(),
                   KVB::CDataPretreat::CenterMethod(code(centerComboBox)),
                   KVB::CDataPretreat::ScaleMethod(code(scaleComboBox)));
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
    double ratio() const;
};
