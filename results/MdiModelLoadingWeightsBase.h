#pragma once

#include "results/MdiModelXYSeriesBase.h"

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
class MdiModelLoadingWeightsBase : public MdiModelXYSeriesBase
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

protected:
    // For a window of another numbering: its titles, the curves made, and
    // finishConstruction left to the derived constructor.
    MdiModelLoadingWeightsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node,
                               const Titles& titles);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;
    // The two actions and the two component combos with these items.
    void buildToolbar(const QString& xText, const QString& yText, const QStringList& components);
    // Matrix row of combo item `item`, and the axis title of the row a
    // combo chooses.
    virtual int componentRow(int item) const { return item; }
    virtual QString componentTitle(const QComboBox* combo) const;

    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    // The X series' points, kept for marking also while it is hidden.
    arma::vec m_x, m_y;
    arma::vec m_yLoadX, m_yLoadY;
};
