#pragma once

#include "predict/MdiPredictionWindowBase.h"

class TaggedCurve;

namespace KVB {
namespace Interfaces {
class NodePredictionBaseXExplainedResiduals;
class NodePredictionBaseXSampleExplainedResiduals;
class NodePredictionBaseXYExplainedResiduals;
} // namespace Interfaces
} // namespace KVB

// Explained or residual X variance of both sets against the number of
// components (the first column of each matrix); no marking.
class MdiPredictionBaseXExplainedResiduals : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseXExplainedResiduals(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseXExplainedResiduals() override;

    KVB::Interfaces::NodePredictionBaseXExplainedResiduals* varianceNode() const;

public slots:
    void updatePlot() override;
    void slot_eAction();
    void slot_rAction();

protected:
    void createToolbar() override;

    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
};

// Explained or residual variance of each sample of both sets for a chosen
// number of components (the first column: no components); marks samples.
class MdiPredictionBaseXSampleExplainedResiduals : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseXSampleExplainedResiduals(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseXSampleExplainedResiduals() override;

    KVB::Interfaces::NodePredictionBaseXSampleExplainedResiduals* varianceNode() const;

public slots:
    void updatePlot() override;
    void slot_optimalAction() { optimalActionSlot(); }
    void slot_eAction();
    void slot_rAction();

protected:
    void createToolbar() override;
    int suggestedIndex(int s) const override { return s; }

    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
};

// Explained or residual variance of X or of y against the number of
// components, for both sets; no marking.
class MdiPredictionBaseXYExplainedResiduals : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseXYExplainedResiduals(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseXYExplainedResiduals() override;

    KVB::Interfaces::NodePredictionBaseXYExplainedResiduals* varianceNode() const;

public slots:
    void updatePlot() override;
    void rActionSlot();
    void eActionSlot();
    void xActionSlot();
    void yActionSlot();

protected:
    void createToolbar() override;

    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
};
