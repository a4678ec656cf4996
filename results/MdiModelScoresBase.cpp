/*
 * Plots two chosen score columns against each other for calibration and validation samples, with
 * an ellipse when the columns are components. The node holds the view state: createToolbar sets
 * the controls from it, and updatePlot writes the controls back to it before drawing. A combo item
 * becomes a matrix column in scoreColumn, so the two column layouts share one drawing path. Each
 * redraw leaves the plotted values in member vectors and a drawn flag per set, and shownSets
 * reports from these. The curves must exist before the first redraw, which uses them without a
 * null check.
 */
#include "results/MdiModelScoresBase.h"

#include <QAction>
#include <QComboBox>
#include <QHash>

#include <qwt_plot.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/PlotCurve.h"
#include "results/ClassSymbolCurve.h"

using namespace KVB::Interfaces;

namespace {

// The sign is tested before the cast because arma::uword is unsigned. A column of -1, which
// scoreColumn returns for an empty selection, is therefore refused here and never reaches a matrix
// access.
bool hasColumn(const NodeMatrix* m, int c)
{
    return m && m->getMat() && c >= 0 && arma::uword(c) < m->getMat()->n_cols;
}

// The class of each row of m: column `classColumn` of its own Y when it has
// one for every row, else the class of the row with the same GUID in
// `reference` (the calibration scores), NaN where neither knows it.
arma::vec classesOf(const NodeMatrix* m, const NodeMatrix* reference, int classColumn)
{
    if (!m || !m->getMat())
        return arma::vec();
    const arma::uword n = m->getMat()->n_rows;
    const arma::mat& y = *m->getY();
    // A Y with a different number of rows cannot be matched to the samples by position, so it is
    // passed over and the GUID lookup below is used. With 20 samples, a 20 x 3 Y and classColumn
    // 1, the second Y column is returned as it is.
    if (classColumn >= 0 && arma::uword(classColumn) < y.n_cols && y.n_rows == n)
        return y.col(arma::uword(classColumn));
    arma::vec out(n);
    out.fill(arma::datum::nan);
    // When m is itself the reference, its own Y has just been found unusable, so a lookup would
    // read the same Y again. The result stays NaN for all rows.
    if (!reference || reference == m)
        return out;
    const arma::mat& ry = *reference->getY();
    if (classColumn < 0 || arma::uword(classColumn) >= ry.n_cols)
        return out;
    const QStringList& refGuids = reference->getRowGUIDs();
    QHash<QString, arma::uword> row;
    // Inserting a GUID that is already present replaces its row, so with duplicates the last
    // reference row wins. The bound on ry.n_rows keeps the map from holding a row that Y does not
    // have.
    for (int i = 0; i < refGuids.size() && arma::uword(i) < ry.n_rows; ++i)
        row.insert(refGuids.at(i), arma::uword(i));
    const QStringList& guids = m->getRowGUIDs();
    for (int i = 0; i < guids.size() && arma::uword(i) < n; ++i) {
        const auto it = row.constFind(guids.at(i));
        if (it != row.constEnd())
            out(arma::uword(i)) = ry(it.value(), arma::uword(classColumn));
    }
    return out;
}

} // namespace

MdiModelScoresBase::MdiModelScoresBase(Qtitan::RibbonPage* plotPage, NodeBase* node)
    : MdiModelScoresBase(plotPage, node, Columns::Components)
{
}

MdiModelScoresBase::MdiModelScoresBase(Qtitan::RibbonPage* plotPage, NodeBase* node, Columns columns)
    : MdiModelResultBase(plotPage, node, NodeModelScoresBase::staticMetaObject, MarkRows,
                         columns == Columns::ModelSeries
                             ? Titles{QStringLiteral("Scores"), QStringLiteral("PC1 + 1"), QStringLiteral("PC1 + 2")}
                             : Titles{QStringLiteral("Scores"), QStringLiteral("PC 1"), QStringLiteral("PC 2")},
                         true)
    , m_columns(columns)
{
    // Without a node there is nothing to plot: no curves are made, and updatePlot returns early on
    // the same condition.
    if (!scoresNode())
        return;
    scoresNode()->setCurrentPlotNodeMatrix(scoresNode()->getCalScores(), true);
    // The curves come before finishConstruction so that a redraw started from there finds them.
    createSampleCurves();
    finishConstruction();
}

MdiModelScoresBase::~MdiModelScoresBase()
{
    // Must run in this destructor: m_calX and the other vectors of this class are destroyed before
    // the base destructor starts, so releasing the plot items there would come after their data
    // has gone.
    releasePlotItems();
}

NodeModelScoresBase* MdiModelScoresBase::scoresNode() const
{
    // The cast checks nothing at run time. It relies on m_resultNode being null or of the type
    // whose meta-object the constructor passes to the base class.
    return static_cast<NodeModelScoresBase*>(m_resultNode);
}

void MdiModelScoresBase::createSampleCurves()
{
    NodeModelScoresBase* n = scoresNode();
    NodeMatrix* cal = n->getCalScores();
    // Done only while the node's first GUID property is empty, so one that is already filled is
    // kept. The count passed is the number of calibration samples.
    if (n->getGuid1Proprty().isEmpty() && cal)
        n->setGuid1Guid2Proprty(cal->getRowGUIDs().size());

    if (m_columns == Columns::Components) {
        m_ellipse = new PlotCurve(QString());
        m_ellipse->setStyle(PlotCurve::Ellipse);
        m_ellipse->setPen(QColor(Qt::red), 0, Qt::SolidLine);
        m_ellipse->setItemAttribute(QwtPlotItem::Legend, false);
        m_ellipse->setItemAttribute(QwtPlotItem::AutoScale, true);   // the whole ellipse in view
        ownPlotItem(m_ellipse);
    }

    // Builds one set's curve. The scatter property supplies the shapes, the colours' settings and
    // the class column; without a property the curve keeps its defaults and gets no class values.
    auto make = [&](const QString& title, const QString& guid, InternalScatterColProperty* property,
                    NodeMatrix* source) {
        auto* curve = new ClassSymbolCurve(title);
        curve->setGuid(guid);
        if (property) {
            curve->setDifferentShapes(property->differentShape);
            QwtPlotEx::applyScatterColProperty(property, curve);
            // The calibration matrix is the reference for both sets. A validation sample without a
            // usable Y of its own thus takes the class of the calibration row with the same GUID,
            // and NaN if there is none.
            curve->setClassValues(classesOf(source, cal, property->classColumn));
        }
        return curve;
    };
    m_calCurve = make(tr("Calibration Set"), n->getCurveGUID1(), n->getProperty1(), cal);
    ownPlotItem(m_calCurve);
    // Each validation point takes the class of its own sample.
    m_valCurve = make(tr("Validation Set"), n->getCurveGUID2(), n->getProperty2(), n->getValScores());
    ownPlotItem(m_valCurve);
    if (cal && !cal->getY()->is_empty() && m_plotWidget && m_plotWidget->getProperty())
        m_plotWidget->getProperty()->showDotPropertyWidget(n->getCurveGUID1());
}

void MdiModelScoresBase::createToolbar()
{
    NodeModelScoresBase* n = scoresNode();
    m_calAction = addToolAction("modelToolbarCalAction.png", tr("Calibration Set"), true, n->isCalShown());
    m_valAction = addToolAction("modelToolbarValAction.png", tr("Validation Set"), true, n->isValShown());
    const bool series = m_columns == Columns::ModelSeries;
    if (!series)
        m_ellipseAction = addToolAction("modelToolbarT2Action.png", tr("Hotelling's T2"), true, n->isEllipseShown());
    // Neither set shown (a damaged view state): the calibration set.
    if (!m_calAction->isChecked() && !m_valAction->isChecked())
        m_calAction->setChecked(true);
    Property* property = m_plotWidget ? m_plotWidget->getProperty() : nullptr;
    // The slots are connected after the fallback above, so checking the calibration action there
    // does not run them.
    connectChecked(m_calAction, &MdiModelScoresBase::calActionSlot);
    connectChecked(m_valAction, &MdiModelScoresBase::valActionSlot);
    if (m_ellipseAction)
        connectChecked(m_ellipseAction, &MdiModelScoresBase::hotellingT2EllipseActionSlot);
    // QAction emits triggered when the user activates it, not when code calls setChecked, and it
    // does so after the checked state has changed.
    if (property)
        for (QAction* a : {m_calAction, m_valAction})
            connect(a, &QAction::triggered, property, &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);

    addToolSeparator();
    // The model series' names ("PC1 + 3") need more room than "PC 3".
    m_xComponent = series ? addToolCombo(QStringLiteral("X"), 0, 70) : addToolCombo(QStringLiteral("X"), 55);
    m_yComponent = series ? addToolCombo(QStringLiteral("Y"), 0, 70) : addToolCombo(QStringLiteral("Y"), 55);
    if (!series) {
        m_significance = addToolCombo(tr("a"), 55);
        fillCombo(m_significance, {QStringLiteral("0.1%"), QStringLiteral("0.5%"), QStringLiteral("1%"),
                                   QStringLiteral("5%"), QStringLiteral("10%"), QStringLiteral("25%")},
                  n->getSignificanceIndex());
        m_significance->setEnabled(m_ellipseAction->isChecked());
    }
    NodeMatrix* cal = n->getCalScores();
    QStringList components = cal && !cal->getColNames().isEmpty() ? cal->getColNames().first() : QStringList();
    // A model series is offered from model 1 on.
    if (series)
        components = components.mid(1);
    fillCombo(m_xComponent, components, n->getXIndex());
    fillCombo(m_yComponent, components, n->getYIndex());

    // Connected after the combos are filled, so filling them does not start a redraw while one
    // selector is still empty. The significance combo is null for a model series and is skipped.
    for (QComboBox* c : {m_yComponent, m_xComponent, m_significance})
        if (c)
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &MdiModelScoresBase::updatePlot);
    // Qt calls slots in the order they were connected, so the new points are plotted before the
    // labels are updated. The significance combo is left out because it changes the ellipse and
    // moves no points.
    if (property)
        for (QComboBox* c : {m_xComponent, m_yComponent})
            connect(c, QOverload<int>::of(&QComboBox::currentIndexChanged), property,
                    &Property::scatterLabelChangedAlgorithmInteriorColCheckBox);
}

void MdiModelScoresBase::calActionSlot()
{
    keepAtLeastOne(m_calAction, m_valAction);
}

void MdiModelScoresBase::valActionSlot()
{
    keepAtLeastOne(m_valAction, m_calAction);
}

void MdiModelScoresBase::hotellingT2EllipseActionSlot()
{
    if (m_significance && m_ellipseAction)
        m_significance->setEnabled(m_ellipseAction->isChecked());
}

int MdiModelScoresBase::scoreColumn(int item) const
{
    // Without this test a model series would turn the empty selection, -1, into column 0, which is
    // a real column. Item 2 gives column 3 in a model series and column 2 otherwise.
    if (item < 0)
        return -1;
    return m_columns == Columns::ModelSeries ? item + 1 : item;
}

// Goes by what updatePlot drew, not by the checked actions: a checked set that lacks a chosen
// column is left out. The pointers lead to members, so their contents change with the next redraw.
QVector<MdiModelResultBase::ShownSet> MdiModelScoresBase::shownSets() const
{
    QVector<ShownSet> sets;
    if (m_calDrawn)
        sets.append({&m_calX, &m_calY, scoresNode()->getCalScores()});
    if (m_valDrawn)
        sets.append({&m_valX, &m_valY, scoresNode()->getValScores()});
    return sets;
}

void MdiModelScoresBase::updatePlot()
{
    NodeModelScoresBase* n = scoresNode();
    if (!n || !m_xComponent || !m_plotWidget)
        return;
    const int xItem = m_xComponent->currentIndex(), yItem = m_yComponent->currentIndex();
    const int x = scoreColumn(xItem), y = scoreColumn(yItem);
    const bool showCal = m_calAction->isChecked(), showVal = m_valAction->isChecked();
    // The node stores combo items, not matrix columns, because createToolbar passes them back to
    // fillCombo as items. In a model series item 2 is stored as 2, plots column 3 and is titled
    // "PC1 + 3".
    n->setXIndex(xItem);
    n->setYIndex(yItem);
    n->setCalShown(showCal);
    n->setValShown(showVal);

    if (m_columns == Columns::ModelSeries)
        setPlotTitles(QStringLiteral("Scores"), QStringLiteral("PC1 + %1").arg(xItem + 1),
                      QStringLiteral("PC1 + %1").arg(yItem + 1));
    else
        setPlotTitles(QStringLiteral("Scores"), storedText(m_xComponent), storedText(m_yComponent));

    // The ellipse, read only inside the matrix.
    if (m_ellipse && m_ellipseAction && m_significance) {
        // The combo index is used directly as the row of the ellipse matrix, so the list in
        // createToolbar must keep the order of the rows: index 2, "1%", reads row 2.
        const int s = m_significance->currentIndex();
        n->setEllipseShown(m_ellipseAction->isChecked());
        n->setSignificanceIndex(s);
        NodeMatrix* e = n->getEllipse();
        const arma::mat* em = e ? e->getMat() : nullptr;
        if (m_ellipseAction->isChecked() && em && s >= 0 && arma::uword(s) < em->n_rows && x >= 0 && y >= 0 &&
            arma::uword(x) < em->n_cols && arma::uword(y) < em->n_cols) {
            // The two values are the half-widths along x and y. The samples are opposite corners
            // of a box centred on the origin: a = 3 and b = 2 give (-3, 2) and (3, -2).
            const double a = (*em)(arma::uword(s), arma::uword(x)), b = (*em)(arma::uword(s), arma::uword(y));
            m_ellipse->setSamples({QPointF(-a, b), QPointF(a, -b)});
            m_ellipse->attach(m_plotWidget->getPlot());
        } else {
            m_ellipse->detach();
        }
    }

    NodeMatrix* cal = n->getCalScores();
    NodeMatrix* val = n->getValScores();
    auto draw = [&](ClassSymbolCurve* curve, NodeMatrix* m, arma::vec& vx, arma::vec& vy, bool show) {
        // Both columns must exist, or the set is not drawn at all.
        if (show && hasColumn(m, x) && hasColumn(m, y)) {
            vx = m->getMat()->col(arma::uword(x));
            vy = m->getMat()->col(arma::uword(y));
            m_plotWidget->plotThis(curve, vx, vy, QwtPlotCurve::Dots);
            n->setCurrentPlotNodeMatrix(m, true);
            return true;
        }
        // A set that is not drawn also gives up its old values and its series, so nothing from the
        // previous selection stays behind.
        vx.reset();
        vy.reset();
        curve->detach();
        forgetSeries(curve, 1);
        return false;
    };
    m_calDrawn = draw(m_calCurve, cal, m_calX, m_calY, showCal);
    m_valDrawn = draw(m_valCurve, val, m_valX, m_valY, showVal);

    if (m_calDrawn && m_valDrawn)
        setTableData(Qt::blue, Qt::red, cal, x, cal, y, val, x, val, y);
    else if (m_calDrawn)
        setTableData(Qt::blue, Qt::blue, cal, x, cal, y);
    else if (m_valDrawn)
        setTableData(Qt::red, Qt::red, val, x, val, y);
    else
        setTableData(Qt::blue, Qt::blue, nullptr, -1, nullptr, -1);
    // Comes after the vectors and drawn flags are updated, so that shownSets already describes the
    // new plot.
    refreshMarks();
    m_plotWidget->getPlot()->replot();
}
