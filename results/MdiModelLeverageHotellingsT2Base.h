#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelLeverageHotellingT2Base;
}
} // namespace KVB

// The Hotelling T² and leverage window of every model kind: per sample its
// T² value or its leverage at a chosen number of components, the sample
// names along the x axis, and in the T² view a red line at the T² limit of
// a chosen confidence level; marks samples.
//
// The O-PLS windows (MdiModelOrthLeverageHotellingsT2Base) use the same
// window over a series of models: the matrices hold one column per model,
// model j (the predictive component and j orthogonal ones) in column j, and
// the combo offers the models from model 1 on, so combo item c draws column
// c + 1; the limit matrix of such a node holds the limit of model c + 1 in
// column c, read with the combo index as it is.
class MdiModelLeverageHotellingsT2Base : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelLeverageHotellingsT2Base() override;

    KVB::Interfaces::NodeModelLeverageHotellingT2Base* t2Node() const;

public slots:
    void updatePlot() override;
    void updateRedLine();
    void t2ActionSlot();
    void levActionSlot();

protected:
    // orthModels: the O-PLS numbering above.
    MdiModelLeverageHotellingsT2Base(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, bool orthModels);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QAction* m_t2Action = nullptr;
    QAction* m_levAction = nullptr;
    QComboBox* m_limitCombo = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    QwtPlotCurve* m_limitLine = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_orthModels = false;
    KVB::Interfaces::NodeMatrix* m_drawn = nullptr;
};
