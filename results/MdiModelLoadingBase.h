#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelLoadingBase;
}
} // namespace KVB

// The loadings window of every model kind: the X loadings of one chosen
// component over the variables, with the variable names along the x axis;
// marks variables.
class MdiModelLoadingBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelLoadingBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelLoadingBase() override;

    KVB::Interfaces::NodeModelLoadingBase* loadingNode() const;

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QwtPlotCurve* m_curve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_drawn = false;
};
