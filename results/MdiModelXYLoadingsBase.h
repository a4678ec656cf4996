#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelXYLoadingsBase;
}
} // namespace KVB

// The loadings of one component against those of another, one dot per
// variable, for the X and for the Y variables; at least one of the two
// shown. Marks variables of the X loadings.
class MdiModelXYLoadingsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelXYLoadingsBase() override;

    KVB::Interfaces::NodeModelXYLoadingsBase* loadingsNode() const;

public slots:
    void updatePlot() override;
    void xActionSlot();
    void yActionSlot();

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QAction* m_xAction = nullptr;
    QAction* m_yAction = nullptr;
    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_xDrawn = false;
};
