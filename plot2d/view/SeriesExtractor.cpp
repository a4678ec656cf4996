/*
 * Answers queries about a plot node's data from the node and, for names and axis lines, its parent
 * matrix. Keys are looked up in the parent's GUID lists to get a line number, and subset positions
 * go through parentRow or parentCol before they index the parent's names, so results follow the
 * subset's order. The only state is the node pointer, so a temporary extractor per query is
 * enough. barSamples, columnPair and rowPair use that pointer unchecked and need a node; the other
 * readers cope without one.
 */
#include "plot2d/view/SeriesExtractor.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/plot/PlotInterface.h"
#include "nodes/props/LineRootProperty.h"
#include <cmath>
#include <map>

#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/SeriesXAxis.h"

using namespace KVB::Interfaces;

namespace {
// Orders class values ascending with NaN as its own, last class.
struct ClassValueLess
{
    // A plain less-than makes NaN equivalent to every number, which breaks the strict weak
    // ordering std::map needs. Here every number is less than NaN and NaN is less than nothing, so
    // all NaNs share one key.
    bool operator()(double a, double b) const
    {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return a < b;
    }
};
} // namespace

SeriesExtractor::SeriesExtractor(NodeMatrixSubSetPlot* node) : m_node(node)
{
}

SeriesExtractor::XMode SeriesExtractor::xMode() const
{
    // A missing node counts as running numbers, so xSource, which asks this first, returns 0
    // before it would use the pointer.
    if (!m_node || m_node->getAxisXKey() == PlotInterface::numberFromOneKey())
        return XRunning;
    return m_node->isAxisXNumeric() ? XNumeric : XLabel;
}

int SeriesExtractor::xSource(int R) const
{
    if (xMode() != XNumeric)
        return 0;
    const NodeMatrix* parent = m_node->getParentMatrix();
    const QString key = m_node->getAxisXKey();
    // With R 1 the points are rows, so their x values are a Y column, otherwise an X row. A key at
    // position 2 gives 3; an unknown key gives -1 + 1 = 0.
    const int pos = parent ? (R == 1 ? parent->getYcolGUIDs() : parent->getXrowGUIDs()).indexOf(key) : -1;
    return pos + 1;
}

MatrixSubSetSeriesData* SeriesExtractor::seriesData(int R, int index, int count, int xSource,
                                                    const LineRootProperty* lineRoot) const
{
    double ySign = 1, xOff = 0, yOff = 0;
    if (lineRoot) {
        // The flip needs exactly two curves and touches only the second.
        if (count == 2 && index == 1 && lineRoot->opposite)
            ySign = -1;
        // Curve 0 stays in place. With xPercent 5 and xSpan 200, curve 3 moves by 5 * 200 * 0.01 *
        // 3 = 30.
        xOff = lineRoot->xPercent * lineRoot->xSpan * 0.01 * index;
        yOff = lineRoot->yPercent * lineRoot->ySpan * 0.01 * index;
    }
    return new MatrixSubSetSeriesData(m_node, R, index, xSource, xOff, yOff, static_cast<int>(ySign));
}

void SeriesExtractor::columnLabels(QStringList& labels, int n) const
{
    labels.clear();
    if (!m_node)
        return;
    const int cols = m_node->getMatColNum();
    const NodeMatrix* parent = m_node->getParentMatrix();
    const int nameLines = parent ? parent->getColNames().size() : 0;
    for (int j = 0; j < cols; ++j) {
        // n counts the name lines first, then the data lines: with 2 name lines, n = 1 is the
        // second name line and n = 3 is X row 1, counted from 0.
        if (n < 0 || !parent) {
            labels << QString::number(j + 1);
            continue;
        }
        const int pc = m_node->parentCol(j);
        if (n < nameLines) {
            const QStringList& names = parent->getColNames().at(n);
            // A column without a name still adds an empty text, so label j stays with plotted
            // column j.
            labels << (pc >= 0 && pc < names.size() ? names.at(pc) : QString());
        } else {
            labels << QStringLiteral("%1").arg(m_node->getX(n - nameLines, j));
        }
    }
}

void SeriesExtractor::rowLabels(QStringList& labels, int n) const
{
    labels.clear();
    if (!m_node)
        return;
    const int rows = m_node->getMatRowNum();
    const NodeMatrix* parent = m_node->getParentMatrix();
    const int nameLines = parent ? parent->getRowNames().size() : 0;
    for (int i = 0; i < rows; ++i) {
        if (n < 0 || !parent) {
            labels << QString::number(i + 1);
            continue;
        }
        const int pr = m_node->parentRow(i);
        if (n < nameLines) {
            const QStringList& names = parent->getRowNames().at(n);
            labels << (pr >= 0 && pr < names.size() ? names.at(pr) : QString());
        } else {
            // getY takes the subset's row i, while the names above need the parent's row pr.
            labels << QStringLiteral("%1").arg(m_node->getY(i, n - nameLines));
        }
    }
}

void SeriesExtractor::titles(int choice, int R, QStringList& titles) const
{
    if (R == 1)
        columnLabels(titles, choice - 1);
    else
        rowLabels(titles, choice - 1);
}

void SeriesExtractor::axisXLabels(QStringList& labels) const
{
    labels.clear();
    const NodeMatrix* parent = m_node ? m_node->getParentMatrix() : nullptr;
    if (!parent)
        return;
    const QString key = m_node->getAxisXKey();
    const int R = m_node->getPlotRowColType();
    if (R == 1) {
        // A key that matches no name line leaves the list empty rather than filled with blanks.
        const int c = parent->getRowNamesGUIDs().indexOf(key);
        if (c < 0 || c >= parent->getRowNames().size())
            return;
        const QStringList& names = parent->getRowNames().at(c);
        for (int i = 0; i < m_node->getMatRowNum(); ++i) {
            const int j = m_node->parentRow(i);
            labels << (j >= 0 && j < names.size() ? names.at(j) : QString());
        }
    } else {
        const int c = parent->getColNamesGUIDs().indexOf(key);
        if (c < 0 || c >= parent->getColNames().size())
            return;
        const QStringList& names = parent->getColNames().at(c);
        for (int i = 0; i < m_node->getMatColNum(); ++i) {
            const int j = m_node->parentCol(i);
            labels << (j >= 0 && j < names.size() ? names.at(j) : QString());
        }
    }
}

void SeriesExtractor::axisXValues(arma::vec& values) const
{
    const NodeMatrix* parent = m_node ? m_node->getParentMatrix() : nullptr;
    values.reset();
    if (!parent)
        return;
    const QString key = m_node->getAxisXKey();
    const int direction = m_node->getPlotRowColType() == 1 ? 1 : 0;
    // The line's values are the x values a series of the plot takes from it.
    const int c = (direction == 1 ? parent->getYcolGUIDs() : parent->getXrowGUIDs()).indexOf(key);
    if (c < 0)
        return;
    const int n = direction == 1 ? m_node->getMatRowNum() : m_node->getMatColNum();
    std::vector<double> out;
    out.reserve(static_cast<size_t>(std::max(n, 0)));
    // c + 1 is the source number xSource gives for this key on a numeric axis, so both read the
    // same line.
    for (int p = 0; p < n; ++p)
        out.push_back(SeriesXAxis::value(m_node, direction, c + 1, p));
    values = arma::vec(out);
}

QVector<QVector<double>> SeriesExtractor::barSamples(int R) const
{
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    const int S = R == 1 ? cols : rows;
    const int G = R == 1 ? rows : cols;
    QVector<QVector<double>> samples(G, QVector<double>(S));
    // R 0 reads the matrix transposed: 3 rows and 2 columns then give 2 groups of 3 bars.
    for (int g = 0; g < G; ++g)
        for (int k = 0; k < S; ++k)
            samples[g][k] = R == 1 ? m_node->getMatData(g, k) : m_node->getMatData(k, g);
    return samples;
}

void SeriesExtractor::columnPair(int xCol, int yCol, QVector<double>& x, QVector<double>& y) const
{
    const int rows = m_node->getMatRowNum();
    x.resize(rows);
    y.resize(rows);
    for (int r = 0; r < rows; ++r) {
        x[r] = m_node->getMatData(r, xCol);
        y[r] = m_node->getMatData(r, yCol);
    }
}

void SeriesExtractor::rowPair(int xRow, int yRow, QVector<double>& x, QVector<double>& y) const
{
    const int cols = m_node->getMatColNum();
    x.resize(cols);
    y.resize(cols);
    for (int j = 0; j < cols; ++j) {
        x[j] = m_node->getMatData(xRow, j);
        y[j] = m_node->getMatData(yRow, j);
    }
}

bool SeriesExtractor::symbolColumnValues(arma::vec& values) const
{
    values.reset();
    const NodeMatrix* parent = m_node ? m_node->getParentMatrix() : nullptr;
    if (!parent)
        return false;
    const int c = parent->getYcolGUIDs().indexOf(m_node->getSymbolColumnKey());
    if (c < 0)
        return false;
    // The points follow the subset's row order, so the class values do too.
    const int n = m_node->getMatRowNum();
    values.set_size(n);
    // c counts the parent's Y columns, while i is the subset's row.
    for (int i = 0; i < n; ++i)
        values(i) = m_node->getY(i, c);
    return true;
}

bool SeriesExtractor::classPairs(int xCol, int yCol, QVector<ClassPoints>& classes) const
{
    classes.clear();
    arma::vec c;
    if (!symbolColumnValues(c) || static_cast<int>(c.n_elem) != m_node->getMatRowNum())
        return false;
    std::map<double, QVector<int>, ClassValueLess> byValue;
    // Rows are visited in order, so each class lists its rows ascending. Class values 2, 1, 2 give
    // 1 -> {1} and 2 -> {0, 2}.
    for (arma::uword r = 0; r < c.n_elem; ++r)
        byValue[c(r)].append(static_cast<int>(r));
    for (const auto& cls : byValue) {
        ClassPoints points;
        points.value = cls.first;
        points.rows = cls.second;
        // Point i of a class belongs to rows.at(i); SeriesPlotter uses this to find the sample of
        // a row.
        for (int r : cls.second) {
            points.x << m_node->getMatData(r, xCol);
            points.y << m_node->getMatData(r, yCol);
        }
        classes << points;
    }
    return true;
}
