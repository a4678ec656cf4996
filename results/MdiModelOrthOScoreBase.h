#pragma once

#include "results/MdiModelInfluenceCommon.h"

namespace KVB {
namespace Interfaces {
class NodeModelOScoreBase;
}
} // namespace KVB

// The orthogonal scores window of an O-PLS or O-PLS-DA model: each sample's
// score on one orthogonal component (x, combo "X": orthogonal component
// c + 1 for item c) against its predictive score of one model (y, combo
// "Y"), for the calibration fit and the cross-validated fit; marks samples,
// each point its own sample. "Suggested PC" chooses the last orthogonal
// component of the suggested model with the first predictive score.
class MdiModelOrthOScoreBase : public MdiModelInfluenceCommon
{
    Q_OBJECT
public:
    MdiModelOrthOScoreBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);

    KVB::Interfaces::NodeModelOScoreBase* oscoreNode() const;

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;

    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
};
