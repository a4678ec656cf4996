#pragma once

#include "predict/MdiPredictionWindowBase.h"

namespace KVB {
namespace Interfaces {
class NodePredictionBasePredicted;
class NodePredictionBaseResiduals;
} // namespace Interfaces
} // namespace KVB

// The predicted value of each sample of both sets for a chosen response
// and number of components (column response + responses × component of
// the predicted matrices); marks samples.
class MdiPredictionBasePredicted : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBasePredicted(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBasePredicted() override;

    KVB::Interfaces::NodePredictionBasePredicted* predictedNode() const;
    QComboBox* targetCombo() const { return m_targetCombo; }
    QComboBox* componentCombo() const { return m_componentCombo; }

public slots:
    void updatePlot() override;
    void slot_optimalAction() { optimalActionSlot(); }

protected:
    void createToolbar() override;
    int suggestedIndex(int s) const override { return isOrth() ? s : s - 1; }

    QComboBox* m_targetCombo = nullptr;
};

// The X residual of each sample of both sets for a chosen number of
// components (the first column: no components); marks samples.
class MdiPredictionBaseResiduals : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseResiduals(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseResiduals() override;

    KVB::Interfaces::NodePredictionBaseResiduals* residualsNode() const;

public slots:
    void updatePlot() override;
    void slot_optimalAction() { optimalActionSlot(); }

protected:
    void createToolbar() override;
    // The combo starts with no components.
    int suggestedIndex(int s) const override { return s; }
};
