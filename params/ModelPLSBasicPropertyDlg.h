#pragma once

#include <QComboBox>
#include <QSpinBox>

#include "algorithms/CenterScaleCodes.h"
#include "algorithms/models/ModelCodes.h"
#include "params/ModelLatentPanelBase.h"

// The base of the six PLS-family panels (PLS, PLS2, PLS-DA, PLS2-DA, OPLS,
// OPLS-DA): the fields and behaviour of ModelLatentPanelBase with the PLS
// algorithm codes (0 SIMPLS, 1 NIPALS, 2 KPLS, 3 O-PLS). A member binds it
// to its command class and its entry of the stored defaults.
class ModelPLSBasicPropertyDlg : public ModelLatentPanelBase
{
    Q_OBJECT
public:
    // node: the command, or null for the stored defaults; the second argument is not used.
    ModelPLSBasicPropertyDlg(QObject* node, QWidget* parent = nullptr);

    void showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder, int center,
                        int scale);

protected:
    // What the six members share, over their command class, their record of
    // the stored defaults and their algorithm enumeration (PLS1 or PLS2).
    template <class Source>
    bool show(const Source* s)
    {
        if (!s)
            return false;
        showParameters(s->getFold(), s->getMaxPC(), s->getStartIndex(), s->getAlgorithm(), s->getCVType(),
                       s->getCVYOrder(), s->getCenterMethod(), s->getScaleMethod());
        return true;
    }

    template <class Algorithm, class Record>
    bool store(Record* r)
    {
        if (!r)
            return false;
        r->setDefaultParm(Algorithm(ModelParaChoices::code(algorithmCombo)),
                          KVB::CV_Type(ModelParaChoices::code(cvTypeCombo)),
                          KVB::CV_Y_Order(ModelParaChoices::code(yOrderCombo)), foldSpinBox->value(),
                          maxPCSpinBox->value(), startSpinBox->value(),
                          KVB::CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo)),
                          KVB::CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo)));
        return true;
    }

    // One setParm with the shown values; the lists the panel does not show
    // (segments, weights) stay the command's own. The discriminant commands
    // take no y weights.
    template <class Algorithm, bool WithYWeights, class Command>
    bool write(Command* command)
    {
        if (!command)
            return false;
        const auto algorithm = Algorithm(ModelParaChoices::code(algorithmCombo));
        const auto cvType = KVB::CV_Type(ModelParaChoices::code(cvTypeCombo));
        const auto yOrder = KVB::CV_Y_Order(ModelParaChoices::code(yOrderCombo));
        const auto center = KVB::CDataPretreat::CenterMethod(ModelParaChoices::code(centerCombo));
        const auto scale = KVB::CDataPretreat::ScaleMethod(ModelParaChoices::code(scaleCombo));
        bool taken = false;
        if constexpr (WithYWeights)
            taken = command->setParm(algorithm, cvType, yOrder, foldSpinBox->value(), maxPCSpinBox->value(),
                                     startSpinBox->value(), command->getCVIndex(), command->getXWeights(),
                                     command->getYWeights(), center, scale);
        else
            taken = command->setParm(algorithm, cvType, yOrder, foldSpinBox->value(), maxPCSpinBox->value(),
                                     startSpinBox->value(), command->getCVIndex(), command->getXWeights(), center,
                                     scale);
        show(command);
        return taken;
    }
};
