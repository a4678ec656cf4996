#pragma once

#include <QObject>

#include <functional>

#include "algorithms/CenterScaleCodes.h"
#include "params/ModelParaChoices.h"
#include "params/VarSelLatentFields.h"
#include "params/VarSelParaFields.h"

class QComboBox;
class QLabel;
class QSpinBox;
class QWidget;

// The method panel of the selections computed on one latent-variable model
// (selectivity ratio, VIP, S-plot): the maximum number of PCs, centring and
// scaling. The PLS algorithm is carried in a hidden selector from loading to
// writing.
class varSelect_SRandVIP_BaseParaDlg : public VarSelLatentFields
{
public:
    QWidget* methodPanel = nullptr;

    QWidget* buildMethodPanel();
    void loadMethodValues(int maxPC, int algorithm, int center, int scale);

protected:
    QWidget* buildPanel() { return buildMethodPanel(); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getMaxPC(), s->getAlgorithm(), s->getCenterMethod(), s->getScaleMethod());
    }
    // The shown values; the weights stay the command's (the discriminant
    // kinds hold no y weights).
    template <class C>
    void writeTo(C* c)
    {
        c->setParm(code(algorithmComboBox), intValue(maxPCSpinBox), c->getXWeights(), c->getYWeights(),
                   KVB::CDataPretreat::CenterMethod(code(centerComboBox)),
                   KVB::CDataPretreat::ScaleMethod(code(scaleComboBox)));
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
};
