#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;
class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelBiplotBase;
}
} // namespace KVB

// The biplot of a PCA, PCR, PLS or PLS-DA model: the samples at their
// scores and the variables at their loadings on a pair of components, with
// optional lines from the origin to each variable. It marks both kinds: the
// node's marked list holds the variables, its second list the samples.
// Every gesture sends the sample list first and the variable list last, so
// the node's own list ends as the variables' one.
//
// The biplot of an O-PLS model series (MdiModelOrthBiPlotBase) is drawn by
// the same code: its x axis is predictive component i of the second score
// and loading matrices ("PC %1"), its y axis column (row) j + 1 of the
// orthogonal ones, model j + 1 ("PC1 + %1").
class MdiModelBiPlotBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelBiPlotBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelBiPlotBase() override;

    KVB::Interfaces::NodeModelBiplotBase* biplotNode() const;

public slots:
    void updatePlot() override;
    void markThisSlot(QStringList& guids, bool bRowOrCol) override;
    void markOneByOne(QPointF pos) override;
    void markWithRect(QPointF preMousePos, QPointF curMousePos) override;
    void unmarkWithRect(QPointF preMousePos, QPointF curMousePos) override;
    void reverseMark() override;
    void unmarkAll() override;
    virtual void addLineToOrigin();

protected:
    enum class Axes { Components, ModelSeries };
    MdiModelBiPlotBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, Axes axes);

    void createToolbar() override;
    // The variables (the frame's marking of the variable list).
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QAction* m_originAction = nullptr;
    ClassSymbolCurve* m_scoreCurve = nullptr;
    QwtPlotCurve* m_loadingCurve = nullptr;
    QwtPlotCurve* m_sampleMarkCurve = nullptr;
    QVector<QwtPlotCurve*> m_originLines;
    arma::vec m_scoreX, m_scoreY, m_loadingX, m_loadingY;

private:
    void createItems();
    QStringList sampleGUIDs() const;
    QStringList variableGUIDs() const;
    // Sends both lists, samples first.
    void emitBoth(QStringList& samples, QStringList& variables);
    // Indices of the points (x[i], y[i]) inside the pixel rectangle.
    QVector<int> inside(const arma::vec& x, const arma::vec& y, const QPointF& a, const QPointF& b);
    bool m_drawn = false;
    const Axes m_axes;
};
