#pragma once

#include "results/MdiModelInfluenceCommon.h"

namespace KVB {
namespace Interfaces {
class NodeModelInfluence2Base;
}
} // namespace KVB

// The influence window of every model kind: each sample's Q residual
// against its Hotelling T² or, at the user's choice, its leverage, at a
// chosen number of components, for the calibration fit and for the
// cross-validated fit; marks samples. The validation points take their Q
// residuals from the validation Q matrix (from the single Q matrix on nodes
// that have none).
//
// The O-PLS windows (MdiModelOrthInfluence2Base) use it over a model series:
// the T², leverage and Q matrices hold model j in column j, and combo item
// c (model c + 1) draws column c + 1 of each.
class MdiModelInfluence2Base : public MdiModelInfluenceCommon
{
    Q_OBJECT
public:
    MdiModelInfluence2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

    KVB::Interfaces::NodeModelInfluence2Base* influenceNode() const;

public slots:
    void updatePlot() override;
    void t2ActionSlot();
    void levActionSlot();

protected:
    // orthModels: the O-PLS numbering above.
    MdiModelInfluence2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, bool orthModels);

    void createToolbar() override;

    QAction* m_t2Action = nullptr;
    QAction* m_levAction = nullptr;
};
