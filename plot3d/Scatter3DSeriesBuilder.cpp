/*
 * Reads a plot node's matrix subset and turns it into the series of a scatter graph.
 * plotKindsOf3DScatter picks a plot method from the node's type codes, while the public plot
 * methods start the same work directly. Inner plots collect three coordinate lines through
 * innerLines and exterior plots compute their points in plotExterior. Both pass them to addSeries,
 * which enters the series in the graph holder's maps, fills it and announces it. Inner plots of
 * rows then report which subset rows their items stand for.
 */
#include "plot3d/Scatter3DSeriesBuilder.h"

#include <QLocale>
#include <QtDataVisualization/QValue3DAxis>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

Scatter3DSeriesBuilder::Scatter3DSeriesBuilder(NodeMatrixSubSetPlot_3D* node, About3DGraph_Scatter* graph,
                                               QObject* parent)
    : QObject(parent), m_node(node), m_graph(graph)
{
}

void Scatter3DSeriesBuilder::plotKindsOf3DScatter()
{
    // The plot methods use the node and the graph unchecked, so a missing one has to be stopped
    // here.
    if (!m_node || !m_graph || !m_graph->m_graph)
        return;
    if (m_node->getExteriorPlotType() == 1) {
        // Inner: lines of the subset.
        if (m_node->getPlotRowColType() == 0)
            plotInnerColumns();
        else if (m_node->getPlotRowColType() == 1)
            m_node->getSymbolColumnKey().isEmpty() ? plotInnerRows() : plotInnerRowsByGroup();
        return;
    }
    if (m_node->getExteriorPlotType() != 0)
        return;
    const int type = m_node->getExteriorPlotType3D();
    if (type < 0 || type > 17)
        return;
    // The type packs three choices: type / 6 is the X kind, (type % 6) / 2 the Y kind, and an even
    // number means one series per row. Type 16 gives 2, 2 and even: series of rows with contents
    // on both axes. Type 9 gives 1, 1 and odd: series of columns with running numbers on both,
    // since only kind 2 selects contents.
    const int xKind = type / 6, yKind = (type % 6) / 2;
    const bool perRow = type % 2 == 0;
    plotExterior(perRow, xKind == 2 ? Axis::Contents : Axis::Running, yKind == 2 ? Axis::Contents : Axis::Running);
}

void Scatter3DSeriesBuilder::plotRowSeries() { plotExterior(true, Axis::Running, Axis::Running); }
void Scatter3DSeriesBuilder::plotColumnSeries() { plotExterior(false, Axis::Running, Axis::Running); }
void Scatter3DSeriesBuilder::plotRowSeriesY() { plotExterior(true, Axis::Running, Axis::Contents); }
void Scatter3DSeriesBuilder::plotColumnSeriesY() { plotExterior(false, Axis::Running, Axis::Contents); }
void Scatter3DSeriesBuilder::plotRowSeriesX() { plotExterior(true, Axis::Contents, Axis::Running); }
void Scatter3DSeriesBuilder::plotColumnSeriesX() { plotExterior(false, Axis::Contents, Axis::Running); }
void Scatter3DSeriesBuilder::plotRowSeriesXY() { plotExterior(true, Axis::Contents, Axis::Contents); }
void Scatter3DSeriesBuilder::plotColumnSeriesXY() { plotExterior(false, Axis::Contents, Axis::Contents); }

// Builds each series by holding one matrix index fixed and running over the other. The early
// returns come before the first addSeries, so an empty subset or an empty contents list adds no
// series and leaves the axes alone.
void Scatter3DSeriesBuilder::plotExterior(bool rows, Axis xAxis, Axis yAxis)
{
    const int R = m_node->getMatRowNum(), C = m_node->getMatColNum();
    if (R <= 0 || C <= 0)
        return;
    arma::Row<double> X;
    arma::Col<double> Y;
    if (xAxis == Axis::Contents) {
        m_node->getSelectedAxisXContents(X);
        if (X.is_empty())
            return;
    }
    if (yAxis == Axis::Contents) {
        m_node->getSelectedAxisYContents(Y);
        if (Y.is_empty())
            return;
    }
    // Contents are read by position: a list shorter than the subset bounds
    // the points it places.
    const arma::uword cols = xAxis == Axis::Contents ? std::min<arma::uword>(X.n_elem, C) : C;
    // With 5 rows and a Y list of 3 values, rowCount is 3: plotting by row gives 3 series,
    // plotting by column gives series of 3 points. The limit also keeps yAt from reading past the
    // end of Y.
    const arma::uword rowCount = yAxis == Axis::Contents ? std::min<arma::uword>(Y.n_elem, R) : R;
    // Matrix indices start at 0 but running numbers at 1, so column 0 is placed at X = 1.
    auto xAt = [&](arma::uword c) { return xAxis == Axis::Contents ? X[c] : double(c + 1); };
    auto yAt = [&](arma::uword r) { return yAxis == Axis::Contents ? Y[r] : double(r + 1); };
    const int seriesCount = rows ? int(rowCount) : int(cols);
    for (int i = 0; i < seriesCount; ++i) {
        const arma::uword n = rows ? cols : rowCount;
        arma::vec x(n), y(n), z(n);
        for (arma::uword k = 0; k < n; ++k) {
            // The series number i fixes the row or the column, and k runs along the other one.
            const arma::uword r = rows ? arma::uword(i) : k, c = rows ? k : arma::uword(i);
            x[k] = xAt(c);
            y[k] = yAt(r);
            z[k] = m_node->getMatData(int(r), int(c));
        }
        addSeries(About3DGraph_Scatter::FirstDataSeries + i, x, y, z, QString::number(i + 1));
    }
    // One segment per column, with whole-number labels set below. C is at least 1 here because of
    // the return at the top.
    if (xAxis == Axis::Running)
        m_graph->m_graph->axisX()->setSegmentCount(C);
    if (yAxis == Axis::Running)
        m_graph->m_graph->axisY()->setSegmentCount(R);
    if (xAxis == Axis::Running)
        m_graph->m_graph->axisX()->setLabelFormat(QStringLiteral("%.0f"));
    if (yAxis == Axis::Running)
        m_graph->m_graph->axisY()->setLabelFormat(QStringLiteral("%.0f"));
}

// Gives one coordinate triple per point. On false the three vectors are left as the caller passed
// them.
bool Scatter3DSeriesBuilder::innerLines(bool pointsAreRows, arma::vec& x, arma::vec& y, arma::vec& z) const
{
    const int R = m_node->getMatRowNum(), C = m_node->getMatColNum();
    const int points = pointsAreRows ? R : C;
    const int lines = pointsAreRows ? C : R;
    if (points <= 0 || lines <= 0)
        return false;
    // Lines 0, 1 and 2 give x, y and z; line 0 stands in for a missing one.
    auto line = [lines](int k) { return k < lines ? k : 0; };
    x.set_size(points);
    y.set_size(points);
    z.set_size(points);
    for (int p = 0; p < points; ++p) {
        // With rows as points and only 2 columns, x comes from column 0, y from column 1 and z
        // from column 0 again.
        x[p] = pointsAreRows ? m_node->getMatData(p, line(0)) : m_node->getMatData(line(0), p);
        y[p] = pointsAreRows ? m_node->getMatData(p, line(1)) : m_node->getMatData(line(1), p);
        z[p] = pointsAreRows ? m_node->getMatData(p, line(2)) : m_node->getMatData(line(2), p);
    }
    return true;
}

// For rowCount 5 and values 2, 1, NaN, 2 the classes become 2, 1, NaN, 2, NaN. The groups are then
// rows {1}, {0, 3} and {2, 4}, named "1", "2" and "NaN". Groups and names stay parallel, and each
// row lands in exactly one group.
QVector<arma::uvec> Scatter3DSeriesBuilder::rowGroups(arma::uword rowCount, QStringList* names) const
{
    arma::Col<double> v;
    m_node->getSelectedYsValue(v);
    // Rows without a value of the dependent variable (a short column, or a
    // missing value) form one last group "NaN".
    arma::vec classes(rowCount);
    // Starting from NaN marks the rows beyond the end of a short column as missing. Values beyond
    // rowCount are ignored by the loop's limit.
    classes.fill(arma::datum::nan);
    for (arma::uword i = 0; i < std::min<arma::uword>(v.n_elem, rowCount); ++i)
        classes[i] = v[i];
    // Only finite values form classes, so an infinite value ends up in the "NaN" group too.
    const arma::uvec known = arma::find_finite(classes);
    const arma::vec distinct = known.is_empty() ? arma::vec() : arma::vec(arma::unique(classes(known)));
    QVector<arma::uvec> groups;
    QStringList texts;
    for (arma::uword g = 0; g < distinct.n_elem; ++g) {
        // Exact comparison is enough because the distinct values were taken from this same vector.
        // NaN equals nothing, so missing rows match no class.
        groups << arma::uvec(arma::find(classes == distinct[g]));
        texts << QString::number(distinct[g]);
    }
    // Classes so close that six digits print them alike get all the digits
    // they need; the others keep the short name their records are stored
    // under.
    const QStringList shortNames = texts;
    // Classes 1.0000001 and 1.0000002 both print as "1" and are renamed in full, while a class 2
    // stays "2". The count uses the untouched shortNames: in texts the second of a pair would look
    // unique once the first had been renamed.
    for (int i = 0; i < texts.size(); ++i)
        if (shortNames.count(shortNames.at(i)) > 1)
            texts[i] = QString::number(distinct[arma::uword(i)], 'g', QLocale::FloatingPointShortest);
    const arma::uvec missing = arma::find_nonfinite(classes);
    if (!missing.is_empty()) {
        groups << missing;
        texts << QStringLiteral("NaN");
    }
    if (names)
        *names = texts;
    return groups;
}

// Here each column is a point and the subset's rows give the coordinates, so no row list is
// emitted.
void Scatter3DSeriesBuilder::plotInnerColumns()
{
    arma::vec x, y, z;
    if (innerLines(false, x, y, z))
        addSeries(About3DGraph_Scatter::FirstDataSeries, x, y, z, QStringLiteral("1"));
}

void Scatter3DSeriesBuilder::plotInnerRows()
{
    arma::vec x, y, z;
    if (!innerLines(true, x, y, z))
        return;
    addSeries(About3DGraph_Scatter::FirstDataSeries, x, y, z, QStringLiteral("1"));
    // Item i is subset row i. innerLines returned true, so there is at least one point and the
    // unsigned n_elem - 1 cannot wrap around.
    emit fillContentsOfVecMapIn3DMarkOPSignal(arma::regspace<arma::uvec>(0, x.n_elem - 1),
                                              About3DGraph_Scatter::FirstDataSeries);
}

void Scatter3DSeriesBuilder::plotInnerRowsByGroup()
{
    arma::vec x, y, z;
    if (!innerLines(true, x, y, z))
        return;
    QStringList names;
    const QVector<arma::uvec> groups = rowGroups(x.n_elem, &names);
    for (int g = 0; g < groups.size(); ++g) {
        const int index = About3DGraph_Scatter::FirstDataSeries + g;
        const arma::uvec& rows = groups.at(g);
        // Picking x, y and z with the same row list keeps the order: item k of this series is
        // subset row rows[k], which is what the signal below reports.
        addSeries(index, x(rows), y(rows), z(rows), names.at(g));
        emit fillContentsOfVecMapIn3DMarkOPSignal(rows, index);
    }
}

void Scatter3DSeriesBuilder::addSeries(int index, const arma::vec& x, const arma::vec& y, const arma::vec& z,
                                       const QString& name)
{
    // A series this one replaces was taken out of the graph: it goes.
    if (QScatter3DSeries* old = m_graph->m_dataSeries.value(index))
        if (!m_graph->m_graph->seriesList().contains(old))
            delete old;
    // The series takes ownership of its proxy, which is why the cleanup above deletes only the
    // series.
    auto* proxy = new QScatterDataProxy;
    auto* series = new QScatter3DSeries(proxy);
    m_graph->m_dataProxies.insert(index, proxy);
    m_graph->m_dataSeries.insert(index, series);
    m_graph->m_graph->addSeries(series);
    // The data call names the series only by its index, so the maps and the graph are set up
    // first.
    m_graph->setSeriesData(x.memptr(), y.memptr(), z.memptr(), int(x.n_elem), index);
    // Announced last, so that a receiver looking the series up by its index finds it registered
    // and filled.
    emit add3DScatterNodeToPropertyTreeViewSignal(name, index);
}
