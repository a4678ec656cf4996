/*
 * Plots two loading matrices against each other, one dot per variable, with a row of the
 * predictive loadings as x and a row of the orthogonal loadings as y. The constructor makes the
 * single curve, the toolbar chooses the rows, and updatePlot copies them into m_x and m_y. Those
 * two vectors are also what shownSets hands out, so they must match what is on the plot.
 */
#include "results/MdiModelOrthOLoadingsBase.h"

#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelOLoadingBase.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

MdiModelOrthOLoadingsBase::MdiModelOrthOLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelResultBase(plotPage, node, NodeModelOLoadingBase::staticMetaObject, MarkColumns,
                         Titles{QStringLiteral("Orthogonal Loading"), QStringLiteral("PC1 + 1"),
                                QStringLiteral("PC1 + 2")},
                         true)
{
    // Without a node there is no curve and finishConstruction is not run.
    if (!oLoadingsNode())
        return;
    // The curve must exist before finishConstruction, because updatePlot uses it without a null
    // test.
    m_curve = dotCurve(tr("Orthogonal Loadings"), QStringLiteral("main"));
    ownPlotItem(m_curve);
    finishConstruction();
}

MdiModelOrthOLoadingsBase::~MdiModelOrthOLoadingsBase()
{
    releasePlotItems();
}

NodeModelOLoadingBase* MdiModelOrthOLoadingsBase::oLoadingsNode() const
{
    // The cast is not checked at run time: m_resultNode must be null or of the class whose
    // staticMetaObject the constructor passes on. Null stays null, which the constructor and
    // updatePlot test for.
    return static_cast<NodeModelOLoadingBase*>(m_resultNode);
}

void MdiModelOrthOLoadingsBase::createToolbar()
{
    NodeModelOLoadingBase* n = oLoadingsNode();
    m_xComponent = addToolCombo(QStringLiteral("X"), 0, 70);
    m_yComponent = addToolCombo(QStringLiteral("Y"), 0, 70);
    // "X": every predictive component; "Y": the orthogonal components, row
    // 0 (the predictive one) left out.
    fillCombo(m_xComponent, ResultLines::names(n->getPredictiveLoadings(), true), n->getXIndex());
    fillCombo(m_yComponent, ResultLines::names(n->getOrthogonalLoadings(), true).mid(1), n->getYIndex());
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    for (QComboBox* c : {m_yComponent, m_xComponent}) {
        // Slots run in the order they were connected, so the plot is redrawn before the property
        // panel reacts.
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelOrthOLoadingsBase::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
}

QVector<MdiModelResultBase::ShownSet> MdiModelOrthOLoadingsBase::shownSets() const
{
    // updatePlot clears both vectors when it draws nothing, so testing m_x alone is enough.
    if (m_x.is_empty())
        return {};
    return {ShownSet{&m_x, &m_y, oLoadingsNode()->getPredictiveLoadings()}};
}

void MdiModelOrthOLoadingsBase::updatePlot()
{
    NodeModelOLoadingBase* n = oLoadingsNode();
    if (!n || !m_xComponent || !m_yComponent || !m_plotWidget)
        return;
    const int xi = m_xComponent->currentIndex(), yi = m_yComponent->currentIndex();
    n->setXIndex(xi);
    n->setYIndex(yi);
    // With both combos at item 0 the titles read "PC 1" and "PC1 + 1", for rows 0 and 1 of their
    // matrices.
    setPlotTitles(QStringLiteral("Orthogonal Loading"), QStringLiteral("PC %1").arg(xi + 1),
                  QStringLiteral("PC1 + %1").arg(yi + 1));

    NodeMatrix* p = n->getPredictiveLoadings();
    NodeMatrix* o = n->getOrthogonalLoadings();
    n->setCurrentPlotNodeMatrix(p, false);
    // Point j is variable j on both axes: rows of different lengths (a
    // damaged file) draw nothing. An empty "Y" combo shows row 0.
    m_x = ResultLines::values(p, xi, true);
    m_y = ResultLines::values(o, yi + 1, true);
    if (m_x.is_empty() || m_x.n_elem != m_y.n_elem) {
        m_x.reset();
        m_y.reset();
        // Detaching takes the curve off the plot but does not delete it, so a later selection can
        // use it again.
        m_curve->detach();
        forgetSeries(m_curve, 1);
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    } else {
        m_plotWidget->plotThis(m_curve, m_x, m_y, QwtPlotCurve::Dots);
        setTableData(Qt::blue, Qt::blue, true, p, xi, o, yi + 1);
    }
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
