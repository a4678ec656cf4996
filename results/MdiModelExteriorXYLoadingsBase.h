#pragma once

#include "results/MdiModelXYSeriesBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelExteriorXYLoadingsBase;
}
} // namespace KVB

// The loadings of one chosen component over the variables: the X loadings
// as a line over the X variables, the Y loadings as dots over the Y
// variables; either or both shown. Marks variables of the X loadings.
class MdiModelExteriorXYLoadingsBase : public MdiModelXYSeriesBase
{
    Q_OBJECT
public:
    MdiModelExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelExteriorXYLoadingsBase() override;

    KVB::Interfaces::NodeModelExteriorXYLoadingsBase* loadingsNode() const;

public slots:
    void updatePlot() override;
    // The pair rule of "X" and "Y": exactly one shown here.
    virtual void xAction();
    virtual void yAction();

protected:
    // For a window of another numbering: its titles, the curves made, and
    // finishConstruction left to the derived constructor.
    MdiModelExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node,
                                   const Titles& titles);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;
    // The two actions, "Suggested PC" and the component combo with these
    // items, in this order.
    void buildToolbar(const QString& xText, const QString& yText, const QStringList& components);
    // Matrix row of combo item `item`, and the y-axis title of that row.
    virtual int componentRow(int item) const { return item; }
    virtual QString componentTitle(int row) const;

    // While "X" is hidden its points are still computed: rectangles and
    // "Mark Reverse" act on them, clicks do not, and no marks are drawn.
    bool m_marksHiddenX = false;

    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_xDrawn = false;
};
