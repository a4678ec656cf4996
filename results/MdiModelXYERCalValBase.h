#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelXYERCalValBase;
}
} // namespace KVB

// The explained-variance window of every model kind: over the number of
// components, the explained or the residual variance of X or of Y, for the
// calibration fit, the validation or both, as lines. It marks nothing.
class MdiModelXYERCalValBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelXYERCalValBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelXYERCalValBase() override;

    KVB::Interfaces::NodeModelXYERCalValBase* varianceNode() const;

public slots:
    void updatePlot() override;
    void rActionSlot();
    void eActionSlot();
    void xActionSlot();
    void yActionSlot();
    void calActionSlot();
    void valActionSlot();

protected:
    void createToolbar() override;

    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
    QwtPlotCurve* m_calCurve = nullptr;
    QwtPlotCurve* m_valCurve = nullptr;
    arma::vec m_x, m_calY, m_valY;

private:
    // Draws the variance of X (or of Y) with the titles of that view.
    void plotVariance(bool ofY);
};
