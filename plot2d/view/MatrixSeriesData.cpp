/*
 * Feeds a curve from one row or column of a matrix that stays in its node. The constructor checks
 * the request and works out the bounding rectangle once, while size and sample read the node at
 * every call, so later changes to the values show in the samples but not in the rectangle. The
 * node is borrowed and must outlive the adapter.
 */
#include "plot2d/view/MatrixSeriesData.h"
#include "plot2d/view/SeriesXAxis.h"

#include "nodes/matrix/NodeMatrix.h"
#include <cmath>

using KVB::Interfaces::NodeMatrix;

namespace {
// Smallest and largest finite entry; false when there is none.
bool finiteRange(const arma::vec& v, double& lo, double& hi)
{
    bool any = false;
    for (double d : v) {
        if (!std::isfinite(d))
            continue;
        if (!any || d < lo)
            lo = any ? std::min(lo, d) : d;
        if (!any || d > hi)
            hi = any ? std::max(hi, d) : d;
        any = true;
    }
    return any;
}
} // namespace

MatrixSeriesData::MatrixSeriesData(NodeMatrix* node, int direction, int index, int xSource)
{
    if (!node || index < 0 || !node->getMat())
        return;
    const arma::mat& m = *node->getMat();
    if (!SeriesXAxis::fits(node, direction, index, static_cast<int>(m.n_rows), static_cast<int>(m.n_cols), xSource))
        return;
    m_node = node;
    m_direction = direction;
    m_index = index;
    m_xSource = xSource;
    if (direction != 0 && direction != 1)
        return;
    double lo = 0, hi = 0;
    const arma::vec values = direction == 1 ? arma::vec(m.col(index)) : arma::vec(m.row(index).t());
    if (!finiteRange(values, lo, hi))
        return;
    const int n = static_cast<int>(values.n_elem);
    double xLo = 0, xHi = 0;
    // For 5 points x runs from 0 to 4 when xSource is negative and from 1 to 5 when it is 0; an
    // xSource of 3 takes the range of Y column or X row 2.
    if (xSource < 0) {
        xHi = n - 1;
    } else if (xSource == 0) {
        xLo = 1;
        xHi = n;
    } else {
        const arma::vec xs = direction == 1 ? arma::vec(node->getY()->col(xSource - 1))
                                            : arma::vec(node->getX()->row(xSource - 1).t());
        if (!finiteRange(xs, xLo, xHi))
            return;
    }
    d_boundingRect = QRectF(QPointF(xLo, lo), QPointF(xHi, hi));
}

MatrixSeriesData::~MatrixSeriesData() = default;

size_t MatrixSeriesData::size() const
{
    if (!m_node || !m_node->getMat())
        return 0;
    if (m_direction == 1)
        return m_node->getMat()->n_rows;
    if (m_direction == 0)
        return m_node->getMat()->n_cols;
    return 0;
}

QPointF MatrixSeriesData::sample(size_t i) const
{
    if (!m_node || (m_direction != 0 && m_direction != 1))
        return QPointF(0.0, 0.0);
    // The index is not checked here; callers must stay below size().
    const int p = static_cast<int>(i);
    const double x = SeriesXAxis::value(m_node, m_direction, m_xSource, p);
    const double y = m_direction == 1 ? m_node->getMat(p, m_index) : m_node->getMat(m_index, p);
    return QPointF(x, y);
}

QRectF MatrixSeriesData::boundingRect() const
{
    return d_boundingRect;
}

void MatrixSeriesData::setRectOfInterest(const QRectF&)
{
}
