#pragma once

#include "results/MdiModelExteriorXYLoadingsBase.h"

// The X loadings (a line over the variables) and the Y loadings (dots, Y
// loading j at x = j + 1) of one model of an O-PLS or O-PLS-DA series; "X"
// and "Y" each shown or hidden, at least one of them. The model combo
// offers the models from model 1 on: item c draws row c + 1, "PC1 + %1".
// Marks variables of the X loadings; rectangles reach them also while they
// are hidden.
class MdiModelOrthExteriorXYLoadingsBase : public MdiModelExteriorXYLoadingsBase
{
    Q_OBJECT
public:
    MdiModelOrthExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

public slots:
    void xAction() override;
    void yAction() override;

protected:
    void createToolbar() override;
    int componentRow(int item) const override { return item + 1; }
    QString componentTitle(int row) const override;
};
