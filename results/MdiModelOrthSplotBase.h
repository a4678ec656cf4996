#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelSplotBase;
}
} // namespace KVB

// The S-plot of an O-PLS or O-PLS-DA model: one point per variable, the
// covariance of the predictive score of one model with the variable (x)
// against their correlation in another model (y); item k of either combo
// is model k + 1. Marks variables; "Suggested PC" puts both axes on the
// suggested model.
class MdiModelOrthSplotBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelOrthSplotBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelOrthSplotBase() override;

    KVB::Interfaces::NodeModelSplotBase* splotNode() const;

public slots:
    void updatePlot() override;
    // Both combos to the suggested model.
    void optimalActionSlot();

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_xCombo = nullptr;
    QComboBox* m_yCombo = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_drawn = false;
};
