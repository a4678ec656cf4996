#pragma once

#include "results/MdiModelInfluenceCommon.h"

namespace KVB {
namespace Interfaces {
class NodePCAInfluence;
}
} // namespace KVB

// The influence window of a PCA model: each sample's explained X variance
// or, at the user's choice, its X sample residual against its leverage, at
// a chosen number of components, for the calibration fit and for the
// cross-validated fit; marks samples.
class MdiPCAInfluence : public MdiModelInfluenceCommon
{
    Q_OBJECT
public:
    MdiPCAInfluence(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

    KVB::Interfaces::NodePCAInfluence* influenceNode() const;

public slots:
    void updatePlot() override;
    void eActionSlot();
    void rActionSlot();

protected:
    void createToolbar() override;

    QAction* m_eAction = nullptr;
    QAction* m_rAction = nullptr;
};
