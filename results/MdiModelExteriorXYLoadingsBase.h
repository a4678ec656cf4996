#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelExteriorXYLoadingsBase;
}
} // namespace KVB

// The loadings of one chosen component over the variables: the X loadings
// as a line over the X variables, the Y loadings as dots over the Y
// variables; either or both shown. Marks variables of the X loadings.
class MdiModelExteriorXYLoadingsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelExteriorXYLoadingsBase() override;

    KVB::Interfaces::NodeModelExteriorXYLoadingsBase* loadingsNode() const;

public slots:
    void updatePlot() override;
    void xAction();
    void yAction();

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_xDrawn = false;
};
