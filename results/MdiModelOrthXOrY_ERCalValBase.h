#pragma once

#include "results/MdiModelXOrY_ERCalValBase.h"

// The per-sample variance window of an O-PLS or O-PLS-DA model: the
// per-sample window of every model kind, whose component combo already
// offers the models from model 1 on (item k is column k + 1); the x axis
// names the model as "Sample[PC1 + %1]".
class MdiModelOrthXOrY_ERCalValBase : public MdiModelXOrY_ERCalValBase
{
    Q_OBJECT
public:
    MdiModelOrthXOrY_ERCalValBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

public slots:
    void updatePlot() override;

private:
    void setModelAxisTitle();
};
