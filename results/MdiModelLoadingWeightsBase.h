#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelLoadingWeightsBase;
}
} // namespace KVB

// The loading weights window of PLS and PLS-DA: the X loading weights of
// the variables and the Y loadings of the responses as two scatters over a
// pair of components; at least one of the two stays shown. Marks variables
// (X loading weights only).
class MdiModelLoadingWeightsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelLoadingWeightsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelLoadingWeightsBase() override;

    KVB::Interfaces::NodeModelLoadingWeightsBase* weightsNode() const;

public slots:
    void updatePlot() override;
    void xAction();
    void yAction();
    void markThisSlot(QStringList& guids, bool bIsRowOrCol) override;
    void markOneByOne(QPointF pos) override;

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    // The X series' points, kept for marking also while it is hidden.
    arma::vec m_x, m_y;
    arma::vec m_yLoadX, m_yLoadY;
};
