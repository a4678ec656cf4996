#pragma once

#include "results/MdiModelXYERCalValBase.h"

// The explained-variance window of an O-PLS or O-PLS-DA model: over the
// models of the series (position j is the model named by row j of the
// variance matrices, "PC 0" the fit without components), the explained or
// residual variance of X or of y for calibration and validation. It draws
// as the window of every model kind does; it marks nothing and keeps the
// "Marking." group of the Plot page disabled.
class MdiModelOrthXYERCalValBase : public MdiModelXYERCalValBase
{
    Q_OBJECT
public:
    MdiModelOrthXYERCalValBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

    void createRibbonGroups(Qtitan::RibbonPage* page) override;

public slots:
    void updatePlot() override;

private:
    void disableMarking();
};
