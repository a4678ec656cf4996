/*
 * Draws X loading weights and Y loadings as two scatters over the same pair of components, one
 * component per axis. buildToolbar creates two series actions and two combos, and a change in
 * either combo leads to updatePlot. That method turns combo items into matrix rows through
 * componentRow, reads the rows of both matrices, and decides for each series whether it is drawn.
 * Titles and table follow from these two decisions. A derived window can change the numbering
 * through the virtual methods and the protected constructor.
 */
#include "results/MdiModelLoadingWeightsBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelLoadingWeightsBase.h"
#include "nodes/props/DotProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

namespace {

// The role strings are the keys under which the node is asked for each curve's GUID and dot style.
const QString kXRole = QStringLiteral("x");
const QString kYRole = QStringLiteral("y");

} // namespace

MdiModelLoadingWeightsBase::MdiModelLoadingWeightsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelLoadingWeightsBase(
          plotPage, node, Titles{QStringLiteral("X-Loading Weights"), QStringLiteral("PC 1"), QStringLiteral("PC 2")})
{
    // Called here and not in the delegated constructor: while a base constructor runs, virtual
    // calls do not reach a derived class, so a derived window has to call it from its own
    // constructor body.
    finishConstruction();
}

MdiModelLoadingWeightsBase::MdiModelLoadingWeightsBase(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                       const Titles& titles)
    : MdiModelXYSeriesBase(plotPage, node, NodeModelLoadingWeightsBase::staticMetaObject, MarkColumns, titles, true)
{
    NodeModelLoadingWeightsBase* n = weightsNode();
    if (!n)
        return;
    // A style made now draws the Y loadings in red, as the table does.
    auto make = [n](const QString& title, const QString& role, const QColor& freshColour) {
        auto* curve = new TaggedCurve(title);
        curve->setGuid(n->curveGUID(role));
        // Asked before dotProperty, which can make the style; asked afterwards, a new style would
        // look like an existing one. A style found here keeps its own colours.
        const bool fresh = !n->findProperty(n->curveGUID(role));
        if (DotProperty* p = n->dotProperty(role)) {
            if (fresh)
                p->symbolBrushColor = p->symbolPenColor = freshColour;
            QwtPlotEx::applyDotProperty(p, curve);
        }
        curve->setStyle(QwtPlotCurve::Dots);
        return curve;
    };
    m_xCurve = make(tr("Loading Weights"), kXRole, QColor(Qt::blue));
    ownPlotItem(m_xCurve);
    m_yCurve = make(tr("Y Loadings"), kYRole, QColor(Qt::red));
    ownPlotItem(m_yCurve);
}

MdiModelLoadingWeightsBase::~MdiModelLoadingWeightsBase()
{
    releasePlotItems();
}

NodeModelLoadingWeightsBase* MdiModelLoadingWeightsBase::weightsNode() const
{
    return static_cast<NodeModelLoadingWeightsBase*>(m_resultNode);
}

void MdiModelLoadingWeightsBase::createToolbar()
{
    NodeMatrix* w = weightsNode()->getXLoadingWeights();
    buildToolbar(QStringLiteral("X"), QStringLiteral("Y"),
                 w && !w->getRowNames().isEmpty() ? w->getRowNames().first() : QStringList());
}

// The component names are a parameter so that a derived window can offer another list;
// componentRow must then map its items to the right matrix rows.
void MdiModelLoadingWeightsBase::buildToolbar(const QString& xText, const QString& yText,
                                              const QStringList& components)
{
    NodeModelLoadingWeightsBase* n = weightsNode();
    m_xAction = addToolAction("modelToolbarXAction.png", xText, true, n->isXShown());
    m_yAction = addToolAction("modelToolbarYAction.png", yText, true, n->isYShown());
    // Neither series shown (a damaged view state): the loading weights.
    if (!m_xAction->isChecked() && !m_yAction->isChecked())
        m_xAction->setChecked(true);
    connectChecked(m_xAction, &MdiModelLoadingWeightsBase::xAction);
    connectChecked(m_yAction, &MdiModelLoadingWeightsBase::yAction);
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    if (property)
        for (QAction* a : {m_xAction, m_yAction})
            connect(a, &QAction::triggered, property, &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    addToolSeparator();
    m_xComponent = addToolCombo(QStringLiteral("X"), 55);
    m_yComponent = addToolCombo(QStringLiteral("Y"), 55);
    // Both combos are filled before either is connected, so updatePlot is not called through these
    // connections while one of them is still empty.
    fillCombo(m_xComponent, components, n->getXIndex());
    fillCombo(m_yComponent, components, n->getYIndex());
    for (QComboBox* c : {m_xComponent, m_yComponent}) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelLoadingWeightsBase::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
}

void MdiModelLoadingWeightsBase::xAction()
{
    // The action that was changed goes first and its partner second; yAction passes them the other
    // way round.
    keepAtLeastOne(m_xAction, m_yAction);
}

void MdiModelLoadingWeightsBase::yAction()
{
    keepAtLeastOne(m_yAction, m_xAction);
}

QString MdiModelLoadingWeightsBase::componentTitle(const QComboBox* combo) const
{
    return storedText(combo);
}

QVector<MdiModelResultBase::ShownSet> MdiModelLoadingWeightsBase::shownSets() const
{
    // The kept points of the X series, also while it is hidden (rectangles
    // mark them; a click needs the series shown).
    if (m_x.is_empty())
        return {};
    // Testing m_x alone is enough, because updatePlot empties m_x and m_y together if either is
    // missing.
    return {ShownSet{&m_x, &m_y, weightsNode()->getXLoadingWeights()}};
}

void MdiModelLoadingWeightsBase::updatePlot()
{
    NodeModelLoadingWeightsBase* n = weightsNode();
    // The X combo stands for the whole toolbar here: buildToolbar makes the two actions before it
    // and the Y combo right after it.
    if (!n || !m_xComponent || !m_plotWidget)
        return;
    const bool showX = m_xAction->isChecked(), showY = m_yAction->isChecked();
    // The node stores the combo items, not the rows from componentRow, since buildToolbar passes
    // these values back to fillCombo.
    n->setXIndex(m_xComponent->currentIndex());
    n->setYIndex(m_yComponent->currentIndex());
    n->setXShown(showX);
    n->setYShown(showY);
    const int a = componentRow(m_xComponent->currentIndex()), b = componentRow(m_yComponent->currentIndex());
    const QString xTitle = componentTitle(m_xComponent), yTitle = componentTitle(m_yComponent);

    NodeMatrix* w = n->getXLoadingWeights();
    NodeMatrix* q = n->getYLoadings();
    n->setCurrentPlotNodeMatrix(w, false);
    m_x = ResultLines::values(w, a, true);
    m_y = ResultLines::values(w, b, true);
    // A point needs both coordinates, so one missing row discards the other as well. This keeps
    // the vectors usable as a pair in shownSets.
    if (m_x.is_empty() || m_y.is_empty()) {
        m_x.reset();
        m_y.reset();
    }
    m_yLoadX = ResultLines::values(q, a, true);
    m_yLoadY = ResultLines::values(q, b, true);
    // A series is drawn only if its action is checked and its data exist. The X vectors are filled
    // regardless of showX, which keeps them available for marking while the series is hidden.
    const bool xDrawn = showX && !m_x.is_empty();
    const bool yDrawn = showY && !m_yLoadX.is_empty() && !m_yLoadY.is_empty();

    if (xDrawn) {
        m_plotWidget->plotThis(m_xCurve, m_x, m_y, QwtPlotCurve::Dots);
    } else {
        // A curve from the previous choice may still be on the plot, so a series that is not drawn
        // has to be detached explicitly.
        m_xCurve->detach();
        forgetSeries(m_xCurve, 1);
    }
    if (yDrawn) {
        m_plotWidget->plotThis(m_yCurve, m_yLoadX, m_yLoadY, QwtPlotCurve::Dots);
    } else {
        m_yCurve->detach();
        forgetSeries(m_yCurve, 1);
    }

    // Both series: the two X weight rows over the two Y loading rows. The
    // Y rows have one entry per response, not per variable; the table
    // leaves the cells beyond them empty.
    QString title = QStringLiteral("X-Loading Weights");
    if (xDrawn && yDrawn) {
        title = QStringLiteral("X-loadings Weights and Y-loadings");
        // With components 0 and 1 chosen, the table gets rows 0 and 1 of the weights, then rows 0
        // and 1 of the Y loadings, in blue and red to match the fresh curve colours.
        setTableData(Qt::blue, Qt::red, true, w, a, w, b, q, a, q, b);
    } else if (xDrawn) {
        setTableData(Qt::blue, Qt::blue, true, w, a, w, b);
    } else if (yDrawn) {
        title = QStringLiteral("Y-Loadings");
        setTableData(Qt::red, Qt::red, true, q, a, q, b);
    } else {
        // Reached when neither series could be drawn, for example with empty combos; the null
        // matrix and -1 leave the table without data.
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    setPlotTitles(title, xTitle, yTitle);
    // Marks are renewed after the vectors have been replaced, and a single replot at the end shows
    // curves, titles and marks together.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
