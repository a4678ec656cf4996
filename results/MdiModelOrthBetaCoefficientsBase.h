#pragma once

#include "results/MdiModelBetaCoefficientsBase.h"

// The regression coefficients of one model of an O-PLS or O-PLS-DA series
// (the predictive component and j orthogonal ones, "PC1 + j"): row j of the
// coefficient matrix as a line over the variables. The model combo offers
// the models from model 1 on, so item c draws row c + 1; marks variables.
class MdiModelOrthBetaCoefficientsBase : public MdiModelBetaCoefficientsBase
{
    Q_OBJECT
public:
    MdiModelOrthBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;
};
