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
class QSpinBox;
class QWidget;
class basicParaDlg;

// The method panel of the Random Frog dialogs: the evaluation index, the
// cross-validation (kind, K-fold, starting sample), the maximum number of
// PCs, the running times, the number of initialised variables, centring and
// scaling. The boxes take the ranges the command declares, so every value a
// command holds is shown as it is.
class VarSelRandomFrogPanel : public VarSelLatentFields, public VarSelCvFields
{
public:
    QWidget* methodPanel = nullptr;
    QComboBox* evaluationComboBox = nullptr;
    QSpinBox* timesSpinBox = nullptr;
    QSpinBox* initVarNumSpinBox = nullptr;

    QWidget* buildMethodPanel();
    void loadMethodValues(int fold, int maxPC, int startIndex, int times, int initVarNum, int algorithm, int cvType,
                          int cvYOrder, int center, int scale, int evaluation);

    // The threshold of a selection probability: 0 to 1, step 0.1.
    static void narrowThreshold(basicParaDlg* dlg);

protected:
    QWidget* buildPanel() { return buildMethodPanel(); }
    template <class S>
    void loadFrom(const S* s)
    {
        loadMethodValues(s->getFold(), s->getMaxPC(), s->getStartIndex(), s->getRunTimes(), s->getInitVarNum(),
                         s->getAlgorithm(), s->getCVType(), s->getCVYOrder(), s->getCenterMethod(),
                         s->getScaleMethod(), s->getRegcoefSr());
    }
    // The shown values; the segment vector and the weights stay the command's.
    template <class C>
    void writeTo(C* c)
    {
        c->setParm(code(algorithmComboBox), KVB::CV_Type(code(cvTypeComboBox)),
                   KVB::CV_Y_Order(code(cvYOrderComboBox)), intValue(foldSpinBox), intValue(maxPCSpinBox),
                   intValue(startIndexSpinBox), c->getCVIndex(), intValue(timesSpinBox), intValue(initVarNumSpinBox),
                   evaluation(), c->getXWeights(), c->getYWeights(),
                   KVB::CDataPretreat::CenterMethod(code(centerComboBox)),
                   KVB::CDataPretreat::ScaleMethod(code(scaleComboBox)));
    }
    void connectMethod(QObject* context, const std::function<void()>& write);

private:
    static int intValue(const QSpinBox* box);
    int evaluation() const;
};
