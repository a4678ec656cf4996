#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelXOrY_ERCalValBase;
}
} // namespace KVB

// The per-sample variance window of every model kind: for a chosen number
// of components, the variance the model leaves in each sample (residual)
// or explains, for the calibration fit and for validation, as two lines
// over the samples; marks samples. The component combo offers the
// matrices' columns from the second on.
class MdiModelXOrY_ERCalValBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelXOrY_ERCalValBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelXOrY_ERCalValBase() override;

    KVB::Interfaces::NodeModelXOrY_ERCalValBase* sampleVarianceNode() const;

public slots:
    void updatePlot() override;
    void eActionSlot();
    void rActionSlot();
    void calActionSlot();
    void valActionSlot();

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
    QwtPlotCurve* m_calCurve = nullptr;
    QwtPlotCurve* m_valCurve = nullptr;
    arma::vec m_calX, m_calY, m_valX, m_valY;

private:
    KVB::Interfaces::NodeMatrix* m_calDrawn = nullptr;
    KVB::Interfaces::NodeMatrix* m_valDrawn = nullptr;
};
