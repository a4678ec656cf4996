#pragma once

#include "results/MdiModelLoadingWeightsBase.h"

// The loading weights window of O-PLS and O-PLS-DA: the X loading weights
// of the variables and the Y loadings as two scatters over a pair of
// components of the series ("PC1 + %1"), at least one of the two shown.
// Both combos offer the components from the first orthogonal one on: item
// c draws row c + 1. Marks variables (X loading weights only).
class MdiModelOrthLoadingWeightsBase : public MdiModelLoadingWeightsBase
{
    Q_OBJECT
public:
    MdiModelOrthLoadingWeightsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

protected:
    void createToolbar() override;
    int componentRow(int item) const override { return item + 1; }
    QString componentTitle(const QComboBox* combo) const override;
};
