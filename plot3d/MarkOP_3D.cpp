/*
 * Turns clicks in the scatter graph into changes of the plot node's mark lists, and draws those
 * lists as cubes in the marked series. The lists are the lasting record; the cubes are rebuilt
 * from them, or adjusted by one point after a click in an inner plot. The concrete plot type
 * decides which list counts and what a mark covers: a whole line for 0 and 1, a single point for 2
 * and 3. In type 3 a click finds its row through m_indexMap, which must be filled for that series
 * beforehand.
 */
#include "plot3d/MarkOP_3D.h"

#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot3d/About3DGraph_Scatter.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

// The library replaces @seriesName with the name of the series when it shows the label.
const char* const kMarkedLabel = "marked@seriesName";

// The complement of `old` in `all`, in the order of `all`.
QStringList complement(const QStringList& all, const QStringList& old)
{
    // With A, B, C, D in `all` and B, D in `old` the result is A, C. An entry of `old` that is not
    // in `all` has no effect.
    QStringList out;
    for (const QString& g : all)
        if (!old.contains(g))
            out << g;
    return out;
}

void removeAll(QStringList& list, const QStringList& gone)
{
    list.erase(std::remove_if(list.begin(), list.end(), [&gone](const QString& g) { return gone.contains(g); }),
               list.end());
}

} // namespace

MarkOP_3D::MarkOP_3D(NodeMatrixSubSetPlot_3D* node, QObject* graphHolder)
    : m_node(node), m_graph(qobject_cast<About3DGraph_Scatter*>(graphHolder))
{
    // Without a node the mode is samples. If graphHolder is of another class the cast gives null,
    // no click is connected, and showMarkedPoints returns at once.
    m_samplesMode = !m_node || m_node->getMarkKind() == 0;
    if (m_graph && m_graph->m_graph)
        connect(m_graph->m_graph.data(), &QAbstract3DGraph::selectedElementChanged, this,
                &MarkOP_3D::markOneNewItemSlot);
}

QStringList& MarkOP_3D::markedList(int concrete)
{
    // The result refers to the node's own list, so callers edit the marks directly through it. The
    // node must not be null here.
    switch (concrete) {
    case 2: return m_node->getMarkedColumnGUIDs();
    case 3: return m_node->getMarkedRowGUIDs();
    default: return m_samplesMode ? m_node->getMarkedSampleGUIDs() : m_node->getMarkedVariableGUIDs();
    }
}

void MarkOP_3D::addMarkedPoint(const QVector3D& position, double size, QColor colour, QString labelFormat)
{
    // Mesh, colour and size belong to the whole series, so the size passed with the newest point
    // applies to all cubes already there. Shape code 2 is the cube.
    QScatter3DSeries* s = m_graph->m_markedSeries;
    m_graph->m_markedProxy->addItem(QScatterDataItem(position));
    s->setMesh(About3DGraph_Scatter::shapeMesh(2));
    s->setBaseColor(colour);
    s->setItemSize(float(size));
    s->setItemLabelFormat(labelFormat);
    s->setSelectedItem(QScatter3DSeries::invalidSelectionIndex());
}

void MarkOP_3D::clearMarkedSeries()
{
    m_graph->m_markedProxy->resetArray(new QScatterDataArray);
}

double MarkOP_3D::currentMarkSize() const
{
    // The size counts only while cubes exist, so callers must read it before they clear the
    // series; afterwards the result is 0.16.
    return m_graph->m_markedProxy->itemCount() > 0 ? double(m_graph->m_markedSeries->itemSize()) : 0.16;
}

bool MarkOP_3D::exteriorPosition(int r, int c, double v, QVector3D* at) const
{
    // An axis without contents uses 1-based line numbers. For r = 2, c = 0, v = 7.5, type 0 gives
    // (1, 3, 7.5), while type 4 gives (1, m_y[2], 7.5).
    const int type = m_node->getExteriorPlotType3D();
    const bool xContents = type >= 12, yContents = type == 4 || type == 5 || type == 10 || type == 11 || type >= 16;
    // The cast turns a negative index into a huge one, so this test rejects it too. On false, *at
    // stays unchanged.
    if ((xContents && arma::uword(c) >= m_x.n_elem) || (yContents && arma::uword(r) >= m_y.n_elem))
        return false;
    *at = QVector3D(float(xContents ? m_x[c] : c + 1), float(yContents ? m_y[r] : r + 1), float(v));
    return true;
}

void MarkOP_3D::showMarkedLines(bool rows)
{
    clearMarkedSeries();
    const QStringList marked = rows ? m_node->getMarkedSampleGUIDs() : m_node->getMarkedVariableGUIDs();
    if (marked.isEmpty())
        return;
    // The axis contents are fetched anew for each drawing, and before the loop, because
    // exteriorPosition reads them from m_x and m_y.
    m_node->getSelectedAxisXContents(m_x);
    m_node->getSelectedAxisYContents(m_y);
    const QStringList lines = rows ? m_node->getRowGUIDs() : m_node->getColGUIDs();
    for (const QString& guid : marked) {
        // A marked GUID that is not in the current subset is skipped but keeps its place in the
        // list.
        const int line = lines.indexOf(guid);
        if (line < 0)
            continue;
        const arma::mat values = rows ? m_node->getMatDataRow(line) : m_node->getMatDataCol(line);
        for (arma::uword k = 0; k < values.n_elem; ++k) {
            QVector3D at;
            // The line is the row and k the column for samples; for variables the two change
            // places.
            if (!exteriorPosition(rows ? line : int(k), rows ? int(k) : line, values(k), &at))
                return;     // the axis contents the plot needs are missing
            addMarkedPoint(at, m_markSize, Qt::red, QLatin1String(kMarkedLabel));
        }
    }
}

void MarkOP_3D::showMarkedSamples() { showMarkedLines(true); }
void MarkOP_3D::showMarkedVariables() { showMarkedLines(false); }

void MarkOP_3D::showMarkedInner(bool rows, int xIndex, int yIndex, int zIndex, double size)
{
    clearMarkedSeries();
    const QStringList marked = rows ? m_node->getMarkedRowGUIDs() : m_node->getMarkedColumnGUIDs();
    const QStringList lines = rows ? m_node->getRowGUIDs() : m_node->getColGUIDs();
    for (const QString& guid : marked) {
        const int line = lines.indexOf(guid);
        if (line < 0)
            continue;
        // Each marked line gives one cube, whose coordinates are three of its own values. A row
        // holding 4, 5, 6 with indexes 0, 2, 1 is drawn at (4, 6, 5). For rows the indexes are
        // thus columns, and for columns they are rows.
        const arma::mat w = rows ? m_node->getMatDataRow(line) : m_node->getMatDataCol(line);
        const arma::uword n = w.n_elem;
        if (xIndex < 0 || yIndex < 0 || zIndex < 0 || arma::uword(xIndex) >= n || arma::uword(yIndex) >= n ||
            arma::uword(zIndex) >= n)
            continue;
        addMarkedPoint(QVector3D(float(w(xIndex)), float(w(yIndex)), float(w(zIndex))), size, Qt::red,
                       QLatin1String(kMarkedLabel));
    }
}

void MarkOP_3D::showMarkedColumnPoints()
{
    showMarkedInner(false, m_node->getIndexX(), m_node->getIndexY(), m_node->getIndexZ(), m_markSize);
}

void MarkOP_3D::showMarkedRowPoints()
{
    showMarkedInner(true, m_node->getIndexX(), m_node->getIndexY(), m_node->getIndexZ(), m_markSize);
}

void MarkOP_3D::redrawMarkedRows(int xIndex, int yIndex, int zIndex)
{
    // The size comes from the series because a click in an inner plot changes it there without
    // updating m_markSize.
    showMarkedInner(true, xIndex, yIndex, zIndex, double(m_graph->m_markedSeries->itemSize()));
}

void MarkOP_3D::redrawMarkedColumns(int xIndex, int yIndex, int zIndex)
{
    showMarkedInner(false, xIndex, yIndex, zIndex, double(m_graph->m_markedSeries->itemSize()));
}

void MarkOP_3D::showMarkedPoints()
{
    if (!m_node || !m_graph)
        return;
    switch (m_node->getConcretePlotType3D()) {
    // Types 0 and 1 differ in whether rows or columns form the data series, which does not affect
    // where the cubes lie.
    case 0:
    case 1: m_samplesMode ? showMarkedSamples() : showMarkedVariables(); break;
    case 2: showMarkedColumnPoints(); break;
    case 3: showMarkedRowPoints(); break;
    default: break;
    }
}

int MarkOP_3D::rowOfItem(int seriesIndex, int item) const
{
    // A series without an entry yields an empty vector, so the result is -1 and the caller finds
    // no GUID.
    const QVector<int> rows = m_indexMap.value(seriesIndex - About3DGraph_Scatter::FirstDataSeries);
    return item >= 0 && item < rows.size() ? rows.at(item) : -1;
}

void MarkOP_3D::markOneNewItemSlot(QAbstract3DGraph::ElementType type)
{
    if (!m_oneByOne || type != QAbstract3DGraph::ElementSeries || !m_node || !m_graph || !m_graph->m_graph)
        return;
    QScatter3DSeries* s = m_graph->m_graph->selectedSeries();
    if (!s || !s->dataProxy())
        return;
    const int selected = s->selectedItem();
    if (selected < 0 || selected >= s->dataProxy()->itemCount())
        return;
    const int concrete = m_node->getConcretePlotType3D();
    const QStringList rows = m_node->getRowGUIDs(), cols = m_node->getColGUIDs();
    const QList<QScatter3DSeries*> series = m_graph->m_graph->seriesList();

    // The line (row or column) a point of data series k, item i, marks.
    auto lineGuid = [&](int k, int i) -> QString {
        // Type 0 has one series per row and type 1 one per column. For type 0, series 4, item 7,
        // samples mode gives the row at 2 and variables mode the column at 7. value() returns an
        // empty string for an index out of range.
        switch (concrete) {
        case 0: return m_samplesMode ? rows.value(k - 2) : cols.value(i);
        case 1: return m_samplesMode ? rows.value(i) : cols.value(k - 2);
        case 2: return cols.value(i);
        case 3: return rows.value(rowOfItem(k, i));
        default: return QString();
        }
    };

    if (s == m_graph->m_markedSeries) {
        // Unmark: the cube's point, then the data point under it.
        const QVector3D p = s->dataProxy()->itemAt(selected)->position();
        int k = -1, i = -1;
        // The search starts past the marked series, or the cube would match itself. Positions are
        // compared exactly, and a match ends both loops.
        for (int sk = About3DGraph_Scatter::FirstDataSeries; sk < series.size() && k < 0; ++sk) {
            QScatterDataProxy* proxy = series.at(sk)->dataProxy();
            for (int si = 0; proxy && si < proxy->itemCount(); ++si)
                if (proxy->itemAt(si)->position() == p) {
                    k = sk;
                    i = si;
                    break;
                }
        }
        if (k < 0)
            return;
        markedList(concrete).removeOne(lineGuid(k, i));
        // In an inner plot one cube stands for one mark and can be removed alone. In an exterior
        // plot the mark covers a whole line, so everything is redrawn from the lists.
        if (concrete == 2 || concrete == 3) {
            for (int m = 0; m < s->dataProxy()->itemCount(); ++m)
                if (s->dataProxy()->itemAt(m)->position() == p) {
                    s->dataProxy()->removeItems(m, 1);
                    break;
                }
        } else {
            // showMarkedPoints draws with m_markSize, so the current size is saved there first.
            m_markSize = double(s->itemSize());
            showMarkedPoints();
        }
        return;
    }

    // The search from FirstDataSeries gives -1 for the spare series, so a click there marks
    // nothing.
    const int k = series.indexOf(s, About3DGraph_Scatter::FirstDataSeries);
    if (k < 0)
        return;
    const QString guid = lineGuid(k, selected);
    if (guid.isEmpty())
        return;
    markedList(concrete).append(guid);
    // The cube is slightly larger than the data point at the same position: an item size of 0.15
    // gives 0.16.
    const double size = double(s->itemSize()) + 0.01;
    if (concrete == 2 || concrete == 3) {
        addMarkedPoint(s->dataProxy()->itemAt(selected)->position(), size, Qt::red, QLatin1String(kMarkedLabel));
    } else {
        m_markSize = size;
        showMarkedPoints();
    }
}

void MarkOP_3D::markSamplesOrVariablesChangedSlot(int index)
{
    if (!m_node)
        return;
    m_node->setMarkKind(index);
    m_samplesMode = index == 0;
    // Read before the series is cleared, since an empty series would report the default size.
    const double size = currentMarkSize();
    clearMarkedSeries();
    m_markSize = size;
    showMarkedPoints();
}

void MarkOP_3D::reverseMarkSlot(bool)
{
    if (!m_node)
        return;
    const double size = currentMarkSize();
    clearMarkedSeries();
    const int concrete = m_node->getConcretePlotType3D();
    // This choice must agree with markedList, or the complement would mix row GUIDs with column
    // GUIDs.
    const bool rows = concrete == 3 || ((concrete == 0 || concrete == 1) && m_samplesMode);
    QStringList& list = markedList(concrete);
    // Assigning through the reference changes the node's list. With rows r1, r2, r3 and r2 marked,
    // r1 and r3 are marked afterwards.
    list = complement(rows ? m_node->getRowGUIDs() : m_node->getColGUIDs(), list);
    if (concrete == 2 || concrete == 3) {
        showMarkedInner(concrete == 3, m_node->getIndexX(), m_node->getIndexY(), m_node->getIndexZ(), size);
    } else {
        m_markSize = size;
        showMarkedPoints();
    }
}

void MarkOP_3D::unmarkAllActionSlot(bool)
{
    clearMarkedSeries();
    if (!m_node)
        return;
    // The lists of every plot kind are emptied, not just the one on show, so switching modes
    // brings no old marks back.
    m_node->getMarkedColumnGUIDs().clear();
    m_node->getMarkedRowGUIDs().clear();
    m_node->getMarkedVariableGUIDs().clear();
    m_node->getMarkedSampleGUIDs().clear();
}

void MarkOP_3D::fillContentsOfVecMapIn3DMarkOPSlot(const arma::uvec& rows, int seriesIndex)
{
    QVector<int> items(int(rows.n_elem));
    // Position i holds the subset row of item i. Rows 4 and 9 for series 3 are stored under key 1,
    // and rowOfItem(3, 1) then returns 9. A second call for the same series replaces the first.
    for (arma::uword i = 0; i < rows.n_elem; ++i)
        items[int(i)] = int(rows[i]);
    m_indexMap.insert(seriesIndex - About3DGraph_Scatter::FirstDataSeries, items);
}

void MarkOP_3D::removeDeletedMarks(const QStringList& deletedGUIDs, bool isRow)
{
    if (!m_node)
        return;
    // Inner and exterior plots keep separate lists of the same row GUIDs, so a deleted row must
    // leave both; the same holds for columns. The cubes are not redrawn here.
    if (isRow) {
        removeAll(m_node->getMarkedRowGUIDs(), deletedGUIDs);
        removeAll(m_node->getMarkedSampleGUIDs(), deletedGUIDs);
    } else {
        removeAll(m_node->getMarkedColumnGUIDs(), deletedGUIDs);
        removeAll(m_node->getMarkedVariableGUIDs(), deletedGUIDs);
    }
}

void MarkOP_3D::purgeStaleMarks()
{
    if (!m_node)
        return;
    auto keepOnly = [](QStringList& list, const QStringList& present) {
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [&present](const QString& g) { return !present.contains(g); }),
                   list.end());
    };
    const QStringList rows = m_node->getRowGUIDs(), cols = m_node->getColGUIDs();
    // These calls change the lists alone; cubes already drawn stay until showMarkedPoints runs.
    keepOnly(m_node->getMarkedRowGUIDs(), rows);
    keepOnly(m_node->getMarkedSampleGUIDs(), rows);
    keepOnly(m_node->getMarkedColumnGUIDs(), cols);
    keepOnly(m_node->getMarkedVariableGUIDs(), cols);
}
