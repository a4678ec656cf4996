#pragma once

#include "results/MdiModelXYLoadingsBase.h"

// The X loadings and the Y loadings of an O-PLS or O-PLS-DA series as
// scatters of one model's loadings against another's ("PC1 + %1"), each
// set shown or hidden, at least one of them. Both combos offer the models
// from model 1 on: item c draws row c + 1. Marks variables of the X
// loadings; rectangles reach them also while they are hidden.
class MdiModelOrthXYLoadingsBase : public MdiModelXYLoadingsBase
{
    Q_OBJECT
public:
    MdiModelOrthXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

protected:
    void createToolbar() override;
    int componentRow(int item) const override { return item + 1; }
    QString componentTitle(const QComboBox* combo, bool xAlone) const override;
};
