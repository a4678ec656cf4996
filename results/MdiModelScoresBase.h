#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;
class PlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelScoresBase;
}
} // namespace KVB

// The scores window of every model kind: the score of one component
// against another for the calibration and the validation samples, with
// the Hotelling T² ellipse of a chosen significance level around the
// origin; marks samples. The significance levels, in the order of the
// ellipse matrix's rows: 0.1%, 0.5%, 1%, 5%, 10%, 25%.
//
// The scores of an O-PLS model series (MdiModelOrthScoresBase) are drawn
// by the same code without the ellipse: their combos offer the models from
// model 1 on (item k is column k + 1) and the axes are named "PC1 + %1".
class MdiModelScoresBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelScoresBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelScoresBase() override;

    KVB::Interfaces::NodeModelScoresBase* scoresNode() const;

public slots:
    void updatePlot() override;
    void calActionSlot();
    void valActionSlot();
    void hotellingT2EllipseActionSlot();

protected:
    enum class Columns { Components, ModelSeries };
    MdiModelScoresBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, Columns columns);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;
    // The score column of combo item `item`, -1 for no item.
    int scoreColumn(int item) const;

    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    QAction* m_ellipseAction = nullptr;
    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QComboBox* m_significance = nullptr;
    PlotCurve* m_ellipse = nullptr;
    ClassSymbolCurve* m_calCurve = nullptr;
    ClassSymbolCurve* m_valCurve = nullptr;
    arma::vec m_calX, m_calY, m_valX, m_valY;

private:
    void createSampleCurves();
    const Columns m_columns;
    bool m_calDrawn = false;
    bool m_valDrawn = false;
};
