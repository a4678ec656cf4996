/*
 * Draws one matrix row of the X loadings as a line and the same row of the Y loadings as dots,
 * both against the variable number starting at 1. The toolbar decides which of the two appear and
 * which component is used; updatePlot reads it, stores the choice in the node and rebuilds m_x and
 * m_y. These two vectors hold X points alone and are what shownSets offers for marking. Derived
 * windows can change how a combo item maps to a row through componentRow and componentTitle.
 */
#include "results/MdiModelExteriorXYLoadingsBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelExteriorXYLoadingsBase.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;

namespace {

bool exteriorHasRow(const NodeMatrix* m, int k)
{
    // Rejects the -1 of an empty combo as well as missing matrices. The column test matters too:
    // regspace from 1 to 0 counts downwards and would give two x values instead of none.
    return m && m->getMat() && k >= 0 && arma::uword(k) < m->getMat()->n_rows && m->getMat()->n_cols > 0;
}

} // namespace

MdiModelExteriorXYLoadingsBase::MdiModelExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelExteriorXYLoadingsBase(
          plotPage, node, Titles{QStringLiteral("X-Loadings"), QStringLiteral("X-Variables"), QStringLiteral("PC-1")})
{
    // Called here and not in the delegated constructor, because virtual calls made during a
    // constructor do not reach a class derived from it. A derived window must call it from its own
    // constructor to get its own createToolbar and componentRow.
    finishConstruction();
}

MdiModelExteriorXYLoadingsBase::MdiModelExteriorXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node,
                                                               const Titles& titles)
    : MdiModelXYSeriesBase(plotPage, node, NodeModelExteriorXYLoadingsBase::staticMetaObject, MarkColumns, titles)
{
    if (!loadingsNode())
        return;
    m_xCurve = lineCurve(tr("X Loadings"), QStringLiteral("x"));
    ownPlotItem(m_xCurve);
    m_yCurve = dotCurve(tr("Y Loadings"), QStringLiteral("y"));
    ownPlotItem(m_yCurve);
}

MdiModelExteriorXYLoadingsBase::~MdiModelExteriorXYLoadingsBase()
{
    // Must run while m_xCurve and m_yCurve still exist, hence before the base destructor.
    releasePlotItems();
}

NodeModelExteriorXYLoadingsBase* MdiModelExteriorXYLoadingsBase::loadingsNode() const
{
    return static_cast<NodeModelExteriorXYLoadingsBase*>(m_resultNode);
}

void MdiModelExteriorXYLoadingsBase::createToolbar()
{
    NodeMatrix* l = loadingsNode()->getXLoadings();
    buildToolbar(tr("Dataset X"), tr("Dependent Variable y"),
                 l && !l->getRowNames().isEmpty() ? l->getRowNames().first() : QStringList());
}

void MdiModelExteriorXYLoadingsBase::buildToolbar(const QString& xText, const QString& yText,
                                                  const QStringList& components)
{
    NodeModelExteriorXYLoadingsBase* n = loadingsNode();
    m_xAction = addToolAction("modelToolbarXAction.png", xText, true, n->isXShown());
    m_yAction = addToolAction("modelToolbarYAction.png", yText, true, n->isYShown());
    // A node may have both parts stored as hidden; X is then switched on so that the window does
    // not open empty. The slots are not connected yet, so this change does not trigger them.
    if (!m_xAction->isChecked() && !m_yAction->isChecked())
        m_xAction->setChecked(true);
    connectChecked(m_xAction, &MdiModelExteriorXYLoadingsBase::xAction);
    connectChecked(m_yAction, &MdiModelExteriorXYLoadingsBase::yAction);
    addToolSeparator();

    // "Suggested PC" stands before the combo; it sets the combo.
    addSuggestedAction(nullptr);
    m_componentCombo = addToolCombo();
    fillCombo(m_componentCombo, components, n->getComponentIndex());
    // Runs after the combo is filled, since it selects an item in it, and before the signal is
    // connected, so the selection does not redraw.
    if (n->isAtSuggested())
        optimalActionSlot();
    connect(m_componentCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MdiModelExteriorXYLoadingsBase::updatePlot);
}

void MdiModelExteriorXYLoadingsBase::xAction()
{
    // The action that was just switched goes first, its partner second; yAction passes them the
    // other way round.
    keepExactlyOne(m_xAction, m_yAction);
}

void MdiModelExteriorXYLoadingsBase::yAction()
{
    keepExactlyOne(m_yAction, m_xAction);
}

QString MdiModelExteriorXYLoadingsBase::componentTitle(int) const
{
    // The row is ignored here because the combo text already names the component.
    return storedText(m_componentCombo);
}

QVector<MdiModelResultBase::ShownSet> MdiModelExteriorXYLoadingsBase::shownSets() const
{
    // Only the X loadings' points are marked; with X hidden nothing is,
    // unless the window keeps them for rectangles.
    if (m_x.is_empty())
        return {};
    return {ShownSet{&m_x, &m_y, loadingsNode()->getXLoadings()}};
}

void MdiModelExteriorXYLoadingsBase::updatePlot()
{
    NodeModelExteriorXYLoadingsBase* n = loadingsNode();
    if (!n || !m_componentCombo || !m_plotWidget)
        return;
    const bool showX = m_xAction->isChecked(), showY = m_yAction->isChecked();
    const int item = m_componentCombo->currentIndex();
    n->setXShown(showX);
    n->setYShown(showY);
    n->setComponentIndex(item);
    updateSuggested(item);
    // The node stores the combo item, while the matrices are read at row k. The two are equal here
    // but may differ in a derived window, so they must not be mixed.
    const int k = componentRow(item);

    NodeMatrix* xl = n->getXLoadings();
    NodeMatrix* yl = n->getYLoadings();
    n->setCurrentPlotNodeMatrix(xl, false);
    const QString component = componentTitle(k);

    m_x.reset();
    m_y.reset();
    if (exteriorHasRow(xl, k) && (showX || m_marksHiddenX)) {
        // With 5 X variables, x runs 1, 2, 3, 4, 5 and y is row k turned into a column vector. If
        // the row is missing, both vectors stay empty from the reset above.
        m_x = arma::regspace(1.0, double(xl->getMat()->n_cols));
        m_y = xl->getMat()->row(arma::uword(k)).t();
    }
    // Kept apart from m_x being filled, since with m_marksHiddenX the points can exist while no
    // line is drawn.
    m_xDrawn = showX && !m_x.is_empty();
    if (m_xDrawn) {
        m_plotWidget->plotThis(m_xCurve, m_x, m_y, QwtPlotCurve::Lines);
    } else {
        m_xCurve->detach();
        forgetSeries(m_xCurve, 0);
    }
    const bool yDrawn = showY && exteriorHasRow(yl, k);
    if (yDrawn) {
        // Y loading j at x = j + 1, over the Y variables (however many X
        // variables there are); copied by the curve, never marked.
        arma::vec yx = arma::regspace(1.0, double(yl->getMat()->n_cols));
        arma::vec yy = yl->getMat()->row(arma::uword(k)).t();
        m_plotWidget->plotThis(m_yCurve, yx, yy, QwtPlotCurve::Dots);
    } else {
        m_yCurve->detach();
        forgetSeries(m_yCurve, 1);
    }

    // When both are drawn, the axis takes the names of the X variables. The last branch covers X
    // alone and also an empty plot, which keeps the X titles but gets an empty table.
    if (m_xDrawn && yDrawn) {
        setAxisNames(ResultLines::names(xl, false));
        setPlotTitles(QStringLiteral("X- and Y-Loadings"), QStringLiteral("X- and Y-Variables"), component);
        setTableData(Qt::blue, Qt::red, true, xl, k, nullptr, 0, yl, k);
    } else if (yDrawn) {
        setAxisNames(ResultLines::names(yl, false));
        setPlotTitles(QStringLiteral("Y-Loadings"), QStringLiteral("Y-Variables"), component);
        setTableData(Qt::red, Qt::red, true, yl, k);
    } else {
        setAxisNames(ResultLines::names(xl, false));
        setPlotTitles(QStringLiteral("X-Loadings"), QStringLiteral("X-Variables"), component);
        if (m_xDrawn)
            setTableData(Qt::blue, Qt::blue, true, xl, k);
        else
            setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
