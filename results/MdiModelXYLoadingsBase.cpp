/*
 * Plots the loadings of one component against those of another, taking two rows from the X matrix
 * and two from the Y matrix, so that each matrix column becomes a dot. The toolbar is filled from
 * the choices stored in the node, and updatePlot writes the current choices back before it draws.
 * The vectors m_x and m_y link drawing with marking: updatePlot refills them and shownSets hands
 * them out. The curves have to be made before finishConstruction is called, which is left to the
 * outermost constructor.
 */
#include "results/MdiModelXYLoadingsBase.h"

#include <QAction>
#include <QComboBox>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelXYLoadingsBase.h"
#include "nodes/props/DotProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// Tells whether rows i and j can both be read. The sign is tested before the cast, because -1, the
// index of a combo without a choice, would become a huge unsigned number. With 3 rows, the pair 0
// and 2 passes and 0 and 3 fails.
bool xyLoadingsHaveRows(const NodeMatrix* m, int i, int j)
{
    if (!m || !m->getMat() || m->getMat()->n_cols == 0)
        return false;
    const arma::uword rows = m->getMat()->n_rows;
    return i >= 0 && j >= 0 && arma::uword(i) < rows && arma::uword(j) < rows;
}

} // namespace

MdiModelXYLoadingsBase::MdiModelXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelXYLoadingsBase(plotPage, node,
                             Titles{QStringLiteral("X-Loadings"), QStringLiteral("PC 1"), QStringLiteral("PC 2")})
{
    // Runs after the delegated constructor has made the curves. Virtual calls from here stop at
    // this class, so a derived class with its own overrides uses the protected constructor and
    // makes this call itself.
    finishConstruction();
}

MdiModelXYLoadingsBase::MdiModelXYLoadingsBase(Qtitan::RibbonPage* plotPage, NodeBase* node, const Titles& titles)
    : MdiModelXYSeriesBase(plotPage, node, NodeModelXYLoadingsBase::staticMetaObject, MarkColumns, titles, true)
{
    // Without a node both curves stay null; updatePlot returns early on the same condition.
    if (!loadingsNode())
        return;
    m_xCurve = dotCurve(tr("X Loadings"), QStringLiteral("x"));
    ownPlotItem(m_xCurve);
    m_yCurve = dotCurve(tr("Y Loadings"), QStringLiteral("y"));
    ownPlotItem(m_yCurve);
}

MdiModelXYLoadingsBase::~MdiModelXYLoadingsBase()
{
    releasePlotItems();
}

NodeModelXYLoadingsBase* MdiModelXYLoadingsBase::loadingsNode() const
{
    // The cast is not checked at run time: m_resultNode must be null or of this type, the one
    // whose meta-object the constructor passes to the base.
    return static_cast<NodeModelXYLoadingsBase*>(m_resultNode);
}

void MdiModelXYLoadingsBase::createToolbar()
{
    // Needs a node. Without X loadings or row names the combos are given an empty list.
    NodeMatrix* l = loadingsNode()->getXLoadings();
    buildToolbar(tr("Dataset X"), tr("Dependent Variable y"),
                 l && !l->getRowNames().isEmpty() ? l->getRowNames().first() : QStringList());
}

void MdiModelXYLoadingsBase::buildToolbar(const QString& xText, const QString& yText, const QStringList& components)
{
    NodeModelXYLoadingsBase* n = loadingsNode();
    m_xAction = addToolAction("modelToolbarXAction.png", xText, true, n->isXShown());
    m_yAction = addToolAction("modelToolbarYAction.png", yText, true, n->isYShown());
    // The node may have both series stored as hidden. X is switched on before the slots are
    // connected, so this correction does not run xActionSlot.
    if (!m_xAction->isChecked() && !m_yAction->isChecked())
        m_xAction->setChecked(true);
    connectChecked(m_xAction, &MdiModelXYLoadingsBase::xActionSlot);
    connectChecked(m_yAction, &MdiModelXYLoadingsBase::yActionSlot);
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    if (property)
        for (QAction* a : {m_xAction, m_yAction})
            connect(a, &QAction::triggered, property, &Property::scatterLabelChangedCheckBox);
    addToolSeparator();

    m_xComponent = addToolCombo(QStringLiteral("X"));
    m_yComponent = addToolCombo(QStringLiteral("Y"));
    fillCombo(m_xComponent, components, n->getXIndex());
    fillCombo(m_yComponent, components, n->getYIndex());
    // Connected only after both combos are filled, so filling them does not trigger updatePlot
    // through these connections. Qt calls directly connected slots in the order of connection, so
    // the window is updated before the property panel hears of the change.
    for (QComboBox* c : {m_xComponent, m_yComponent}) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelXYLoadingsBase::updatePlot);
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedCheckBox);
    }
}

void MdiModelXYLoadingsBase::xActionSlot()
{
    // The clicked action goes first and its partner second; yActionSlot passes them the other way
    // round.
    keepAtLeastOne(m_xAction, m_yAction);
}

void MdiModelXYLoadingsBase::yActionSlot()
{
    keepAtLeastOne(m_yAction, m_xAction);
}

QString MdiModelXYLoadingsBase::componentTitle(const QComboBox* combo, bool xAlone) const
{
    // With X alone the title is counted from the combo position, so item 2 gives "PC 3"; otherwise
    // the text stored with the combo is used.
    return xAlone ? QStringLiteral("PC %1").arg(combo->currentIndex() + 1) : storedText(combo);
}

QVector<MdiModelResultBase::ShownSet> MdiModelXYLoadingsBase::shownSets() const
{
    // Only the X loadings' points are marked; with X hidden nothing is,
    // unless the window keeps them for rectangles.
    if (m_x.is_empty())
        return {};
    // The set holds the addresses of the members, not copies, so its points change with each
    // updatePlot.
    return {ShownSet{&m_x, &m_y, loadingsNode()->getXLoadings()}};
}

void MdiModelXYLoadingsBase::updatePlot()
{
    NodeModelXYLoadingsBase* n = loadingsNode();
    // The actions need no test of their own: buildToolbar creates them before the combos.
    if (!n || !m_xComponent || !m_yComponent || !m_plotWidget)
        return;
    const bool showX = m_xAction->isChecked(), showY = m_yAction->isChecked();
    // The node stores combo items, not matrix rows. The two differ where a derived class overrides
    // componentRow, and buildToolbar needs the items to restore the choice.
    n->setXIndex(m_xComponent->currentIndex());
    n->setYIndex(m_yComponent->currentIndex());
    n->setXShown(showX);
    n->setYShown(showY);
    const int i = componentRow(m_xComponent->currentIndex()), j = componentRow(m_yComponent->currentIndex());

    NodeMatrix* xl = n->getXLoadings();
    NodeMatrix* yl = n->getYLoadings();
    // Emptied first, so that a missing matrix or a row out of range leaves no old points for
    // shownSets to offer.
    m_x.reset();
    m_y.reset();
    if (xyLoadingsHaveRows(xl, i, j) && (showX || m_marksHiddenX)) {
        // A matrix row is 1 x n and is transposed into a column vector: a 2 x 50 matrix gives 50
        // points, and point k belongs to column k.
        m_x = xl->getMat()->row(arma::uword(i)).t();
        m_y = xl->getMat()->row(arma::uword(j)).t();
        n->setCurrentPlotNodeMatrix(xl, false);
    }
    // With m_marksHiddenX set, m_x can be filled although X is hidden, so both conditions are
    // needed.
    m_xDrawn = showX && !m_x.is_empty();
    if (m_xDrawn) {
        m_plotWidget->plotThis(m_xCurve, m_x, m_y, QwtPlotCurve::Dots);
    } else {
        // Detaching takes the curve off the plot without deleting it, so a later call can plot it
        // again.
        m_xCurve->detach();
        forgetSeries(m_xCurve, 1);
    }
    // Y is checked against its own matrix: if that has too few rows, only the Y dots are dropped.
    const bool yDrawn = showY && xyLoadingsHaveRows(yl, i, j);
    if (yDrawn) {
        // Copied by the curve; only the X points take part in marking.
        arma::vec yx = yl->getMat()->row(arma::uword(i)).t();
        arma::vec yy = yl->getMat()->row(arma::uword(j)).t();
        m_plotWidget->plotThis(m_yCurve, yx, yy, QwtPlotCurve::Dots);
    } else {
        m_yCurve->detach();
        forgetSeries(m_yCurve, 1);
    }

    // Depends on what was really drawn, not on the actions alone: if Y is checked but has no
    // usable rows, X still counts as alone.
    const bool xAlone = m_xDrawn && !yDrawn;
    const QString xTitle = componentTitle(m_xComponent, xAlone), yTitle = componentTitle(m_yComponent, xAlone);
    if (m_xDrawn && yDrawn) {
        setPlotTitles(QStringLiteral("X- and Y-Loadings"), xTitle, yTitle);
        // Each matrix is followed by the row taken from it, the horizontal component before the
        // vertical one. These are the mapped rows i and j, not the combo items.
        setTableData(Qt::blue, Qt::red, true, xl, i, xl, j, yl, i, yl, j);
    } else if (yDrawn) {
        setPlotTitles(QStringLiteral("Y-Loadings"), xTitle, yTitle);
        setTableData(Qt::red, Qt::red, true, yl, i, yl, j);
    } else if (m_xDrawn) {
        setPlotTitles(QStringLiteral("X-Loadings"), xTitle, yTitle);
        setTableData(Qt::blue, Qt::blue, true, xl, i, xl, j);
    } else {
        setPlotTitles(QStringLiteral("X-Loadings"), xTitle, yTitle);
        setTableData(Qt::blue, Qt::blue, true, nullptr, -1);
    }
    // Has to follow the refilling of m_x and m_y, since shownSets points to them; the replot then
    // shows curves, titles and marks together.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
