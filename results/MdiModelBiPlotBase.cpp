/*
 * Draws a model's samples and variables on one pair of axes and lets the user mark both. The
 * constructor makes the curves, then finishConstruction runs updatePlot, which takes two score
 * vectors and two loading vectors from the node's matrices and hands them to the curves. Those
 * four member vectors and m_drawn are the shared state: origin lines, click search, rectangle
 * tests and sample marks read them, so updatePlot sets them first. Gestures do not draw marks
 * themselves; they build two new GUID lists and emit them, and markThisSlot draws the list it is
 * given.
 */
#include "results/MdiModelBiPlotBase.h"

#include <QAction>
#include <QComboBox>
#include <QSet>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelBiplotBase.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/view/NearestPoint.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"
#include "results/ClassSymbolCurve.h"

using namespace KVB::Interfaces;

namespace {

// Both strings are keys handed to the node, so reading and writing must use the same spelling: the
// origin flag is read in createToolbar and written in updatePlot, and the loading role selects
// both the curve's GUID and its style.
const QString kLoadingRole = QStringLiteral("loadings");
const QString kOriginKey = QStringLiteral("origin");

// Row or column `index` of m as a column vector; empty when m has no such
// line.
arma::vec biplotLine(const NodeMatrix* m, int index, bool row)
{
    const arma::mat* v = m ? m->getMat() : nullptr;
    // An empty combo box reports index -1, which ends here as an empty vector; updatePlot relies
    // on that to decide that nothing can be drawn.
    if (!v || index < 0 || arma::uword(index) >= (row ? v->n_rows : v->n_cols))
        return arma::vec();
    // A row is transposed so that both cases give a column vector. The result is a copy,
    // independent of the node's matrix.
    return row ? arma::vec(v->row(arma::uword(index)).t()) : arma::vec(v->col(arma::uword(index)));
}

// Flips the marked state of each GUID in guids: list A, B with guids B, C gives A, C. Entries of
// list that are not in guids keep their place, and newly marked ones follow in the order of guids.
QStringList toggled(const QStringList& list, const QStringList& guids)
{
    // flip holds the GUIDs still to be handled. The first loop takes out those it finds in list
    // and drops them from the result, so what is left afterwards is what has to be appended.
    QSet<QString> flip(guids.begin(), guids.end());
    QStringList out;
    for (const QString& g : list)
        if (!flip.remove(g))
            out.append(g);
    for (const QString& g : guids)
        if (flip.contains(g)) {
            out.append(g);
            // Removing the GUID here keeps a duplicate in guids from being appended twice.
            flip.remove(g);
        }
    return out;
}

} // namespace

MdiModelBiPlotBase::MdiModelBiPlotBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelBiPlotBase(plotPage, node, Axes::Components)
{
}

MdiModelBiPlotBase::MdiModelBiPlotBase(Qtitan::RibbonPage* plotPage, NodeBase* node, Axes axes)
    : MdiModelResultBase(plotPage, node, NodeModelBiplotBase::staticMetaObject, MarkColumns,
                         axes == Axes::ModelSeries
                             ? Titles{QStringLiteral("BiPlot"), QStringLiteral("PC1 + 1"), QStringLiteral("PC1 + 2")}
                             : Titles{QStringLiteral("BiPlot"), QStringLiteral("PC-1"), QStringLiteral("PC-2")},
                         axes == Axes::Components)
    , m_axes(axes)
{
    // Without a node the curve and toolbar pointers stay null, and the slots below return early on
    // their own guards.
    if (!biplotNode())
        return;
    // The curves must exist before finishConstruction, because updatePlot uses the score and
    // loading curves without testing them for null.
    createItems();
    // updatePlot, run by finishConstruction, shows both kinds of mark.
    finishConstruction();
}

MdiModelBiPlotBase::~MdiModelBiPlotBase()
{
    // Done here rather than left to the base destructor: the frame may hold addresses of this
    // class's curve members, and these are gone once this destructor has finished.
    releasePlotItems();
}

NodeModelBiplotBase* MdiModelBiPlotBase::biplotNode() const
{
    // The cast checks nothing at run time. It relies on the meta-object that the constructor hands
    // to the base; a null node stays null, which callers test for.
    return static_cast<NodeModelBiplotBase*>(m_resultNode);
}

void MdiModelBiPlotBase::createItems()
{
    NodeModelBiplotBase* n = biplotNode();
    NodeMatrix* scores = n->getScores();
    NodeMatrix* loadings = n->getLoadings();
    QwtPlot* plot = m_plotWidget->getPlot();

    // This curve draws the marks on samples. It gets its symbol and points in markThisSlot, and
    // stays out of the legend because it repeats points of the score curve.
    auto* sampleMarks = new QwtPlotCurve(QString());
    sampleMarks->setItemAttribute(QwtPlotItem::Legend, false);
    sampleMarks->setStyle(QwtPlotCurve::Dots);
    m_sampleMarkCurve = sampleMarks;
    ownPlotItem(m_sampleMarkCurve);

    // One origin line per variable; the vector never grows after this, so
    // the frame may hold the address of each slot.
    const arma::uword variables = loadings && loadings->getMat() ? loadings->getMat()->n_cols : 0;
    m_originLines.reserve(int(variables));
    for (arma::uword i = 0; i < variables; ++i) {
        auto* line = new QwtPlotCurve(QString());
        line->setPen(QPen(Qt::black, 1));
        line->setItemAttribute(QwtPlotItem::Legend, false);
        line->attach(plot);
        m_originLines.append(line);
    }
    // A second loop, so that slot addresses are handed out after the vector has been filled
    // completely.
    for (QwtPlotCurve*& line : m_originLines)
        ownPlotItem(line);

    if (scores) {
        n->setCurrentPlotNodeMatrix(scores, true);
        // GUIDs are set up for the score rows when the node has none yet; existing ones are left
        // as they are.
        if (n->getGuid1Proprty().isEmpty())
            n->setGuid1Guid2Proprty(scores->getRowGUIDs().size());
    }
    auto* scoreCurve = new ClassSymbolCurve(QStringLiteral("X Scores"));
    scoreCurve->setGuid(n->getCurveGUID1());
    if (InternalScatterColProperty* p = n->getProperty1()) {
        scoreCurve->setDifferentShapes(p->differentShape);
        QwtPlotEx::applyScatterColProperty(p, scoreCurve);
        const arma::mat* y = scores ? scores->getY() : nullptr;
        // Class values are matched to samples by position, so the chosen Y column must exist and Y
        // must have as many rows as the scores. Otherwise the curve is left without class values.
        if (y && p->classColumn >= 0 && arma::uword(p->classColumn) < y->n_cols && scores->getMat() &&
            y->n_rows == scores->getMat()->n_rows)
            scoreCurve->setClassValues(y->col(arma::uword(p->classColumn)));
    }
    m_scoreCurve = scoreCurve;
    ownPlotItem(m_scoreCurve);

    auto* loadingCurve = new TaggedCurve(QStringLiteral("X Loadings"));
    loadingCurve->setGuid(n->curveGUID(kLoadingRole));
    // A style made now draws the variables in red, apart from the samples.
    const bool fresh = !n->findProperty(n->curveGUID(kLoadingRole));
    // The test for an existing style has to come before this call, since the call can create one.
    // A style that was already there keeps its colours.
    if (DotProperty* p = n->dotProperty(kLoadingRole)) {
        if (fresh)
            p->symbolBrushColor = p->symbolPenColor = QColor(Qt::red);
        QwtPlotEx::applyDotProperty(p, loadingCurve);
    }
    m_loadingCurve = loadingCurve;
    ownPlotItem(m_loadingCurve);

    if (scores && !scores->getY()->is_empty() && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->showDotPropertyWidget(n->getCurveGUID1());
}

void MdiModelBiPlotBase::createToolbar()
{
    NodeModelBiplotBase* n = biplotNode();
    const bool series = m_axes == Axes::ModelSeries;
    // The selectors are filled further down, before their signals are connected, so filling them
    // cannot start updatePlot while the toolbar is half built.
    m_xComponent = series ? addToolCombo(QStringLiteral("X"), 0, 70) : addToolCombo(QStringLiteral("X"), 55);
    m_yComponent = series ? addToolCombo(QStringLiteral("Y"), 0, 70) : addToolCombo(QStringLiteral("Y"), 55);
    addToolSeparator();
    m_originAction = addToolAction("modelToolbarXAction.png", tr("Loadings to Origin"), true,
                                   n->viewFlag(kOriginKey, false));
    // The row names are a list of name lists; the first one supplies the combo texts. A missing
    // matrix or missing names give an empty combo, and updatePlot then draws nothing.
    auto firstRowNames = [](const NodeMatrix* m) -> QStringList {
        return m && !m->getRowNames().isEmpty() ? m->getRowNames().first() : QStringList();
    };
    const QStringList components = firstRowNames(n->getLoadings());
    // A model series: x offers the predictive components, y the models
    // from model 1 on.
    fillCombo(m_xComponent, series ? firstRowNames(n->getLoadings2()) : components, n->getXIndex());
    // In a series the first name is dropped, so combo item 0 stands for loading row 1. updatePlot
    // adds the 1 back when it picks the line.
    fillCombo(m_yComponent, series ? QStringList(components.mid(1)) : components, n->getYIndex());
    Property* property = m_plotWidget && !series ? m_plotWidget->getProperty() : nullptr;
    for (QComboBox* c : {m_xComponent, m_yComponent}) {
        connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelBiPlotBase::updatePlot);
        // Connected after updatePlot on purpose of order: Qt calls directly connected slots in the
        // order of connection, so the property panel reacts once the new points are in place.
        if (property)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
    }
    connect(m_originAction, &QAction::triggered, this, &MdiModelBiPlotBase::addLineToOrigin);
}

// Reports the loading points alone, since the sample marks have their own curve in markThisSlot.
// The set carries addresses of member vectors, so updatePlot must refill those vectors in place.
QVector<MdiModelResultBase::ShownSet> MdiModelBiPlotBase::shownSets() const
{
    if (!m_drawn)
        return {};
    return {ShownSet{&m_loadingX, &m_loadingY, biplotNode()->getLoadings()}};
}

void MdiModelBiPlotBase::updatePlot()
{
    NodeModelBiplotBase* n = biplotNode();
    // The combo pointer is null until the toolbar exists, so a call that comes earlier does
    // nothing.
    if (!n || !m_xComponent || !m_plotWidget)
        return;
    const int a = m_xComponent->currentIndex(), b = m_yComponent->currentIndex();
    // The view state goes to the node before anything is drawn, so it is kept even when the chosen
    // components give no plot.
    n->setViewFlag(kOriginKey, m_originAction->isChecked());
    n->setXIndex(a);
    n->setYIndex(b);

    NodeMatrix* scores = n->getScores();
    NodeMatrix* loadings = n->getLoadings();
    // For an ordinary model both axes read the same two matrices. A series replaces just the
    // x-axis sources, while y stays with the first pair.
    NodeMatrix* xScores = scores;
    NodeMatrix* xLoadings = loadings;
    int xLine = a, yLine = b;
    if (m_axes == Axes::ModelSeries) {
        setPlotTitles(QStringLiteral("BiPlot"), QStringLiteral("PC %1").arg(a + 1),
                      QStringLiteral("PC1 + %1").arg(b + 1));
        xScores = n->getScores2();
        xLoadings = n->getLoadings2();
        yLine = b < 0 ? -1 : b + 1;
    } else {
        setPlotTitles(QStringLiteral("BiPlot"), storedText(m_xComponent), storedText(m_yComponent));
    }
    // Samples are rows of the score matrices, so one component is a column there; variables are
    // columns of the loading matrices, so one component is a row.
    m_scoreX = biplotLine(xScores, xLine, false);
    m_scoreY = biplotLine(scores, yLine, false);
    m_loadingX = biplotLine(xLoadings, xLine, true);
    m_loadingY = biplotLine(loadings, yLine, true);
    // A component missing from either matrix (an empty selector, a damaged
    // node): nothing drawn.
    // Scores and loadings of each axis must describe the same points.
    m_drawn = !m_scoreX.is_empty() && m_scoreX.n_elem == m_scoreY.n_elem && !m_loadingX.is_empty() &&
              m_loadingX.n_elem == m_loadingY.n_elem;
    if (m_drawn) {
        m_plotWidget->plotThis(m_scoreCurve, m_scoreX, m_scoreY, QwtPlotCurve::Dots);
        m_plotWidget->plotThis(m_loadingCurve, m_loadingX, m_loadingY, QwtPlotCurve::Dots);
        const QColor scoreColour = m_scoreCurve->symbol() ? m_scoreCurve->symbol()->brush().color() : QColor(Qt::blue);
        // The flag before each matrix repeats the row choice made above: false for score columns,
        // true for loading rows. The table therefore shows the same numbers as the plot.
        setTableData(scoreColour, m_loadingCurve->pen().color(), false, xScores, xLine, false, scores, yLine, true,
                     xLoadings, xLine, true, loadings, yLine);
    } else {
        // All four vectors are emptied, even if just one was missing, so that rectangle tests and
        // sample marks find no points that are not on screen.
        m_scoreX.reset();
        m_scoreY.reset();
        m_loadingX.reset();
        m_loadingY.reset();
        m_scoreCurve->detach();
        m_loadingCurve->detach();
        forgetSeries(m_scoreCurve, 1);
        forgetSeries(m_loadingCurve, 1);
        setTableData(Qt::blue, Qt::red, false, nullptr, -1, false, nullptr, -1, true, nullptr, -1, true, nullptr, -1);
    }
    refreshMarks();
    // A local copy is needed because markThisSlot takes a non-const reference. The call places the
    // stored sample marks at the new score positions.
    QStringList samples = n->getMarkedGUIDs2();
    markThisSlot(samples, true);
    // Comes last because it reads the new loading vectors and m_drawn; it also replots.
    addLineToOrigin();
}

void MdiModelBiPlotBase::addLineToOrigin()
{
    if (!m_plotWidget || !m_originAction)
        return;
    // Both conditions are needed: with nothing drawn the lines are cleared although the action may
    // still be checked.
    const bool on = m_originAction->isChecked() && m_drawn;
    const arma::uword n = std::min(m_loadingX.n_elem, m_loadingY.n_elem);
    for (int i = 0; i < m_originLines.size(); ++i) {
        QwtPlotCurve* line = m_originLines.at(i);
        if (!line)
            continue;
        // Line i belongs to variable i. With loadings 0.4 and -0.2 it runs from (0, 0) to (0.4,
        // -0.2). A line that is switched off or has no point gets empty samples and stays attached
        // for later use.
        if (on && arma::uword(i) < n)
            line->setSamples(QVector<QPointF>{QPointF(0.0, 0.0),
                                              QPointF(m_loadingX(arma::uword(i)), m_loadingY(arma::uword(i)))});
        else
            line->setSamples(QVector<QPointF>());
    }
    m_plotWidget->getPlot()->replot();
}

// ---------------------------------------------------------------- marking

QStringList MdiModelBiPlotBase::sampleGUIDs() const
{
    // Entry i names point i of the score vectors. This also holds for a series, whose x scores
    // come from another matrix, so both score matrices must list the samples in the same order.
    NodeMatrix* scores = biplotNode() ? biplotNode()->getScores() : nullptr;
    return scores ? scores->getRowGUIDs() : QStringList();
}

QStringList MdiModelBiPlotBase::variableGUIDs() const
{
    NodeMatrix* loadings = biplotNode() ? biplotNode()->getLoadings() : nullptr;
    return loadings ? loadings->getColGUIDs() : QStringList();
}

void MdiModelBiPlotBase::emitBoth(QStringList& samples, QStringList& variables)
{
    // The flag has the same meaning as in markThisSlot: true for samples, false for variables.
    emit markedDataGUIDsChangedSignal(samples, true);
    emit markedDataGUIDsChangedSignal(variables, false);
}

QVector<int> MdiModelBiPlotBase::inside(const arma::vec& x, const arma::vec& y, const QPointF& a, const QPointF& b)
{
    // A drag may go in any direction. Corners (200, 150) and (100, 50) are normalized to left 100,
    // right 200, top 50 and bottom 150; the edges count as inside.
    const QRectF r = QRectF(a, b).normalized();
    QVector<int> out;
    const arma::uword n = std::min(x.n_elem, y.n_elem);
    for (arma::uword i = 0; i < n; ++i) {
        // Points are compared in pixels, as the rectangle is given, so the result follows the
        // current zoom and scales.
        const QPointF p = transformToPixel(QPointF(x(i), y(i)));
        if (p.x() >= r.left() && p.x() <= r.right() && p.y() >= r.top() && p.y() <= r.bottom())
            out.append(int(i));
    }
    return out;
}

void MdiModelBiPlotBase::markOneByOne(QPointF pos)
{
    NodeModelBiplotBase* n = biplotNode();
    if (!n || !m_markOneByOneAction || !m_markOneByOneAction->isChecked() || !m_plotWidget || !m_drawn)
        return;
    QStringList samples = n->getMarkedGUIDs2();
    // If the node's own list holds rows, it is no variable list, so the variables start out
    // unmarked. The other gestures apply the same rule.
    QStringList variables = n->isMarkedRows() ? QStringList() : n->getMarkedGUIDs();
    bool changed = false;
    int index = -1;
    const QStringList vars = variableGUIDs();
    // Variables and samples are searched separately, so one click can flip one of each. index is
    // read only after a successful search and is checked against the GUID list.
    if (PlotSearch::findNearestSampleIndex(m_plotWidget->getPlot(), m_loadingX, m_loadingY, pos.x(), pos.y(), &index) &&
        index < vars.size()) {
        variables = toggled(variables, {vars.at(index)});
        changed = true;
    }
    const QStringList rows = sampleGUIDs();
    if (PlotSearch::findNearestSampleIndex(m_plotWidget->getPlot(), m_scoreX, m_scoreY, pos.x(), pos.y(), &index) &&
        index < rows.size()) {
        samples = toggled(samples, {rows.at(index)});
        changed = true;
    }
    if (changed)
        emitBoth(samples, variables);
}

void MdiModelBiPlotBase::markWithRect(QPointF preMousePos, QPointF curMousePos)
{
    NodeModelBiplotBase* n = biplotNode();
    if (!n || !m_markRectAction || !m_markRectAction->isChecked())
        return;
    auto add = [&](QStringList list, const arma::vec& x, const arma::vec& y, const QStringList& guids) {
        // The set makes the duplicate test fast, while the list keeps the marking order. With A
        // marked and A, B inside the rectangle, the result is A, B.
        QSet<QString> have(list.begin(), list.end());
        for (int i : inside(x, y, preMousePos, curMousePos))
            if (i < guids.size() && !have.contains(guids.at(i))) {
                have.insert(guids.at(i));
                list.append(guids.at(i));
            }
        return list;
    };
    QStringList samples = add(n->getMarkedGUIDs2(), m_scoreX, m_scoreY, sampleGUIDs());
    QStringList variables =
        add(n->isMarkedRows() ? QStringList() : n->getMarkedGUIDs(), m_loadingX, m_loadingY, variableGUIDs());
    emitBoth(samples, variables);
}

void MdiModelBiPlotBase::unmarkWithRect(QPointF preMousePos, QPointF curMousePos)
{
    NodeModelBiplotBase* n = biplotNode();
    if (!n || !m_unmarkRectAction || !m_unmarkRectAction->isChecked())
        return;
    auto remove = [&](const QStringList& list, const arma::vec& x, const arma::vec& y, const QStringList& guids) {
        QSet<QString> gone;
        // value() is used because, unlike at(), it tolerates an index beyond the GUID list.
        for (int i : inside(x, y, preMousePos, curMousePos))
            gone.insert(guids.value(i));
        QStringList out;
        for (const QString& g : list)
            if (!gone.contains(g))
                out.append(g);
        return out;
    };
    QStringList samples = remove(n->getMarkedGUIDs2(), m_scoreX, m_scoreY, sampleGUIDs());
    QStringList variables =
        remove(n->isMarkedRows() ? QStringList() : n->getMarkedGUIDs(), m_loadingX, m_loadingY, variableGUIDs());
    emitBoth(samples, variables);
}

void MdiModelBiPlotBase::reverseMark()
{
    NodeModelBiplotBase* n = biplotNode();
    if (!n)
        return;
    // Flipping the complete GUID list inverts the marks: with samples A, B, C and B marked, A and
    // C remain. It works on the GUID lists and not on the drawn points.
    QStringList samples = toggled(n->getMarkedGUIDs2(), sampleGUIDs());
    QStringList variables = toggled(n->isMarkedRows() ? QStringList() : n->getMarkedGUIDs(), variableGUIDs());
    emitBoth(samples, variables);
}

void MdiModelBiPlotBase::unmarkAll()
{
    if (!biplotNode())
        return;
    // Named lists are needed because emitBoth takes non-const references.
    QStringList samples, variables;
    emitBoth(samples, variables);
}

void MdiModelBiPlotBase::markThisSlot(QStringList& guids, bool bRowOrCol)
{
    NodeModelBiplotBase* n = biplotNode();
    if (!n)
        return;
    // Variable marks are left to the base class, which works with the points from shownSets.
    // Sample marks are handled below.
    if (!bRowOrCol) {
        MdiModelResultBase::markThisSlot(guids, false);
        return;
    }
    // Stored before the curve is tested, so the marks survive in the node even if they cannot be
    // drawn now.
    n->setMarkedGUIDs2(guids);
    if (!m_sampleMarkCurve || !m_plotWidget)
        return;
    const QSet<QString> wanted(guids.begin(), guids.end());
    const QStringList rows = sampleGUIDs();
    QVector<QPointF> points;
    // Points are looked up by position, bounded by both vectors and the GUID list. When nothing is
    // drawn the vectors are empty, and so the mark curve is cleared.
    const arma::uword count = std::min(m_scoreX.n_elem, m_scoreY.n_elem);
    if (!wanted.isEmpty())
        for (arma::uword i = 0; i < count && int(i) < rows.size(); ++i)
            if (wanted.contains(rows.at(int(i))))
                points.append(QPointF(m_scoreX(i), m_scoreY(i)));
    // The curve takes ownership of the new symbol and deletes the one it had, so calling this
    // repeatedly does not leak.
    m_sampleMarkCurve->setSymbol(
        new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::blue, Qt::BDiagPattern), QPen(Qt::red), QSize(10, 10)));
    m_sampleMarkCurve->setSamples(points);
    m_sampleMarkCurve->attach(m_plotWidget->getPlot());
    m_plotWidget->getPlot()->replot();
}
