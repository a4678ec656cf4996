#pragma once

#include "results/MdiModelBiPlotBase.h"

// The biplot of an O-PLS or O-PLS-DA model: the samples at their scores and
// the variables at their loadings, x from a predictive component ("PC %1"),
// y from a model of the series, item j standing for model j + 1
// ("PC1 + %1"); marks samples and variables as every biplot does. Opened as
// it is for the biplot nodes of both model kinds.
class MdiModelOrthBiPlotBase : public MdiModelBiPlotBase
{
    Q_OBJECT
public:
    MdiModelOrthBiPlotBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node)
        : MdiModelBiPlotBase(plotPage, node, Axes::ModelSeries)
    {
    }
};
