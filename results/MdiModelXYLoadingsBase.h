#pragma once

#include "results/MdiModelXYSeriesBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelXYLoadingsBase;
}
} // namespace KVB

// The loadings of one component against those of another, one dot per
// variable, for the X and for the Y variables; at least one of the two
// shown. Marks variables of the X loadings.
class MdiModelXYLoadingsBase : public MdiModelXYSeriesBase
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
    // For a window of another numbering: its titles, the curves made, and
    // finishConstruction left to the derived constructor.
    MdiModelXYLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, const Titles& titles);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;
    // The two actions and the two component combos with these items.
    void buildToolbar(const QString& xText, const QString& yText, const QStringList& components);
    // Matrix row of combo item `item`, and the axis title of the row a
    // combo chooses (xAlone: only the X loadings are shown).
    virtual int componentRow(int item) const { return item; }
    virtual QString componentTitle(const QComboBox* combo, bool xAlone) const;

    // While "X" is hidden its points are still computed: rectangles and
    // "Mark Reverse" act on them, clicks do not, and no marks are drawn.
    bool m_marksHiddenX = false;

    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QwtPlotCurve* m_xCurve = nullptr;
    QwtPlotCurve* m_yCurve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_xDrawn = false;
};
