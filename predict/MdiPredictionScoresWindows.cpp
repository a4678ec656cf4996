/*
 * Draws the scores of a calibration set and a second sample set in the plane of two chosen
 * components, once with a Hotelling T² ellipse and once with the model's loadings. Each
 * constructor stops early without a result node; otherwise it creates the extra curve, then the
 * two series, then finishes construction. The toolbar code fills the combos from the node and
 * connects them last. From then on a changed combo calls updatePlot, which copies the toolbar
 * state into the node and redraws from the node's matrices, so the node keeps the latest choice.
 */
#include "predict/MdiPredictionScoresWindows.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/predict/PredictionResultPlots.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// Takes the first list of column names. A null matrix or one without names gives an empty list,
// because first() must not be called on an empty container.
QStringList componentNamesOf(const NodeMatrix* m)
{
    return m && !m->getColNames().isEmpty() ? m->getColNames().first() : QStringList();
}

} // namespace

// ---------------------------------------------------------------- scores

MdiPredictionBaseScores::MdiPredictionBaseScores(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseScores::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("Scores"), QStringLiteral("PC 1"), QStringLiteral("PC 2")}, Scatter)
{
    // Without a node no curve is created and m_ellipse stays null; updatePlot tests the node again
    // for the same reason.
    if (!scoresNode())
        return;
    m_ellipse = new PlotCurve(QString());
    m_ellipse->setStyle(PlotCurve::Ellipse);
    m_ellipse->setPen(QColor(Qt::red), 0, Qt::SolidLine);
    m_ellipse->setItemAttribute(QwtPlotItem::Legend, false);
    // Lets the ellipse's bounding rectangle count in axis autoscaling, so an ellipse wider than
    // the score cloud is not cut off.
    m_ellipse->setItemAttribute(QwtPlotItem::AutoScale, true);
    ownPlotItem(m_ellipse);
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
    createLabelPanel(tr("Calibration Set"), secondSetName());
}

MdiPredictionBaseScores::~MdiPredictionBaseScores()
{
    // Runs before the base destructor, while this class's part of the object still exists.
    releasePlotItems();
}

NodePredictionBaseScores* MdiPredictionBaseScores::scoresNode() const
{
    // The cast does no run-time check; it relies on the node being of the class whose meta-object
    // the constructor hands to the base. A null node stays null.
    return static_cast<NodePredictionBaseScores*>(m_resultNode);
}

void MdiPredictionBaseScores::createToolbar()
{
    NodePredictionBaseScores* n = scoresNode();
    addSetToggles(tr("Calibration Set"));
    m_ellipseAction = addToolAction("modelToolbarT2Action.png", tr("Hotelling's T2"), true, n->isEllipseShown());
    connectChecked(m_ellipseAction, &MdiPredictionBaseScores::hotellingT2EllipseActionSlot);
    addToolSeparator();
    m_xCombo = addToolCombo(QStringLiteral("X"), 55);
    m_yCombo = addToolCombo(QStringLiteral("Y"), 55);
    m_levelCombo = addToolCombo(tr("a"), 55);
    const QStringList components = componentNamesOf(n->getNodeMatrix1());
    fillCombo(m_xCombo, components, n->getXIndex());
    fillCombo(m_yCombo, components, n->getYIndex());
    fillCombo(m_levelCombo,
              {QStringLiteral("0.1%"), QStringLiteral("0.5%"), QStringLiteral("1%"), QStringLiteral("5%"),
               QStringLiteral("10%"), QStringLiteral("25%")},
              n->getLevelIndex());
    // Called once by hand so that the level combo's enabled state matches the stored toggle from
    // the start.
    hotellingT2EllipseActionSlot();
    // Connected only after all three combos are filled. Otherwise setting X could run updatePlot
    // while Y is still empty and write its index -1 over the stored one.
    for (QComboBox* c : {m_xCombo, m_yCombo, m_levelCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiPredictionBaseScores::updatePlot);
}

void MdiPredictionBaseScores::hotellingT2EllipseActionSlot()
{
    if (m_levelCombo && m_ellipseAction)
        m_levelCombo->setEnabled(m_ellipseAction->isChecked());
}

void MdiPredictionBaseScores::updatePlot()
{
    NodePredictionBaseScores* n = scoresNode();
    // The X combo stands for the whole toolbar here: it is null until createToolbar has run.
    if (!n || !m_xCombo || !m_plotWidget)
        return;
    const int x = m_xCombo->currentIndex(), y = m_yCombo->currentIndex(), level = m_levelCombo->currentIndex();
    n->setXIndex(x);
    n->setYIndex(y);
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());
    n->setEllipseShown(m_ellipseAction->isChecked());
    n->setLevelIndex(level);
    setPlotTitles(QString(), storedText(m_xCombo), storedText(m_yCombo));

    // The ellipse, read only inside the matrix.
    const NodeMatrix* e = n->getEllipse();
    const arma::mat* em = e ? e->getMat() : nullptr;
    // Rows of the ellipse matrix are levels and columns are components. An empty combo has index
    // -1, so the signs are tested along with the bounds.
    if (m_ellipseAction->isChecked() && em && level >= 0 && arma::uword(level) < em->n_rows && x >= 0 && y >= 0 &&
        arma::uword(x) < em->n_cols && arma::uword(y) < em->n_cols) {
        // a and b are the half-widths along X and Y. The two samples are opposite corners of a
        // rectangle centred on the origin: a = 3 and b = 2 give (-3, 2) and (3, -2), 6 wide and 4
        // high.
        const double a = (*em)(arma::uword(level), arma::uword(x)), b = (*em)(arma::uword(level), arma::uword(y));
        m_ellipse->setSamples({QPointF(-a, b), QPointF(a, -b)});
        m_ellipse->attach(m_plotWidget->getPlot());
    } else {
        // Removes an ellipse left from an earlier selection that no longer applies.
        m_ellipse->detach();
    }

    // Each set takes X and Y from separate matrices, but both sets use the same two indices and so
    // share one plane. The table and marks follow once both sets are drawn.
    drawScatter(Second, n->getNodeMatrix2(), x, n->getNodeMatrix2y(), y);
    drawScatter(Calibration, n->getNodeMatrix1(), x, n->getNodeMatrix1y(), y);
    fillScatterTable();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- biplot

MdiPredictionBaseBiplot::MdiPredictionBaseBiplot(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiPredictionWindowBase(plotPage, node, NodePredictionBaseBiplot::staticMetaObject, MarkRows,
                              Titles{QStringLiteral("BiPlot"), QStringLiteral("PC 1"), QStringLiteral("PC 2")}, Scatter)
{
    NodePredictionBaseBiplot* n = biplotNode();
    if (!n)
        return;
    m_loadings = new TaggedCurve(tr("Loadings"));
    m_loadings->setGuid(n->getLoadingsCurveGUID());
    // The dot style is optional; without one the curve keeps its default look.
    if (DotProperty* p = n->getLoadingsDotProperty())
        QwtPlotEx::applyDotProperty(p, m_loadings);
    ownPlotItem(m_loadings);
    createSeries(tr("Calibration Set"), secondSetName());
    finishConstruction();
    createLabelPanel(tr("Calibration Set"), secondSetName());
}

MdiPredictionBaseBiplot::~MdiPredictionBaseBiplot()
{
    // Must stay in this destructor: m_loadX and m_loadY are destroyed before the base destructor
    // runs.
    releasePlotItems();
}

NodePredictionBaseBiplot* MdiPredictionBaseBiplot::biplotNode() const
{
    return static_cast<NodePredictionBaseBiplot*>(m_resultNode);
}

void MdiPredictionBaseBiplot::createToolbar()
{
    NodePredictionBaseBiplot* n = biplotNode();
    addSetToggles(tr("Calibration Set"));
    addToolSeparator();
    m_xCombo = addToolCombo(QStringLiteral("X"));
    m_yCombo = addToolCombo(QStringLiteral("Y"));
    const QStringList components = componentNamesOf(n->getNodeMatrix1());
    fillCombo(m_xCombo, components, n->getXIndex());
    fillCombo(m_yCombo, components, n->getYIndex());
    // Connected after filling, so that restoring the stored indices does not start a redraw with
    // only one combo set.
    for (QComboBox* c : {m_xCombo, m_yCombo})
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiPredictionBaseBiplot::updatePlot);
}

void MdiPredictionBaseBiplot::updatePlot()
{
    NodePredictionBaseBiplot* n = biplotNode();
    if (!n || !m_xCombo || !m_plotWidget)
        return;
    const int x = m_xCombo->currentIndex(), y = m_yCombo->currentIndex();
    n->setXIndex(x);
    n->setYIndex(y);
    n->setCalShown(m_calAction->isChecked());
    n->setSecondShown(m_secondAction->isChecked());

    // Loadings: row x against row y; a component the matrix lacks leaves
    // the curve as it was.
    const NodeMatrix* l = n->getLoadings();
    const arma::mat* lm = l ? l->getMat() : nullptr;
    // Components are rows here, so both indices are checked against n_rows, unlike the ellipse
    // matrix, where they are columns.
    if (lm && x >= 0 && y >= 0 && arma::uword(x) < lm->n_rows && arma::uword(y) < lm->n_rows) {
        // row() yields a row vector and the members are column vectors, hence the transpose. With
        // a 3 by 200 matrix, x = 0 and y = 1 give 200 points, point j at (value(0, j), value(1,
        // j)).
        m_loadX = lm->row(arma::uword(x)).t();
        m_loadY = lm->row(arma::uword(y)).t();
        m_plotWidget->plotThis(m_loadings, m_loadX, m_loadY, QwtPlotCurve::Dots);
    }
    setPlotTitles(QStringLiteral("BiPlot"), storedText(m_xCombo), storedText(m_yCombo));

    drawScatter(Second, n->getNodeMatrix2(), x, n->getNodeMatrix2y(), y);
    drawScatter(Calibration, n->getNodeMatrix1(), x, n->getNodeMatrix1y(), y);
    fillScatterTable();
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
