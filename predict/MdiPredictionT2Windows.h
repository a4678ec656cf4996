#pragma once

#include "predict/MdiPredictionWindowBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodePredictionBaseHotellingT2Leverage;
class NodePredictionBaseInfluence2;
} // namespace Interfaces
} // namespace KVB

// Hotelling T² or leverage of each sample of both sets for a chosen number
// of components; in T² mode a red line at the limit of a chosen level.
// Marks samples.
class MdiPredictionBaseHotellingT2Leverage : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseHotellingT2Leverage(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseHotellingT2Leverage() override;

    KVB::Interfaces::NodePredictionBaseHotellingT2Leverage* t2Node() const;
    QwtPlotCurve* limitLine() const { return m_limitLine; }

public slots:
    void updatePlot() override;
    void slot_optimalAction() { optimalActionSlot(); }
    void slot_updateRedLine();
    void slot_t2Action();
    void slot_levAction();

protected:
    void createToolbar() override;
    int suggestedIndex(int s) const override { return isOrth() ? s : s - 1; }

    QAction* m_t2Action = nullptr;
    QAction* m_levAction = nullptr;
    QComboBox* m_limitCombo = nullptr;
    QwtPlotCurve* m_limitLine = nullptr;

private:
    void applyMode();
};

// Q residuals against Hotelling T² (or leverage) of both sets for a chosen
// number of components; marks samples.
class MdiPredictionBaseInfluence2 : public MdiPredictionWindowBase
{
    Q_OBJECT
public:
    MdiPredictionBaseInfluence2(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiPredictionBaseInfluence2() override;

    KVB::Interfaces::NodePredictionBaseInfluence2* influenceNode() const;

public slots:
    void updatePlot() override;
    void slot_t2Action();
    void slot_levAction();
    void slot_optimalAction() { optimalActionSlot(); }

protected:
    void createToolbar() override;
    int suggestedIndex(int s) const override { return isOrth() ? s : s - 1; }

    QAction* m_t2Action = nullptr;
    QAction* m_levAction = nullptr;
};
