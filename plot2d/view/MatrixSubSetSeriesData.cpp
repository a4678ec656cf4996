/*
 * Feeds a curve from one row or column of a subset, shifted by the offsets and mirrored if asked.
 * The constructor binds the node only after the arguments were checked, and then computes the
 * rectangle with the same formula that sample applies to each point. The rectangle is fixed from
 * then on, while the samples follow the node, which is borrowed and must outlive the adapter.
 */
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/SeriesXAxis.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeMatrixSubSet;

MatrixSubSetSeriesData::MatrixSubSetSeriesData(NodeMatrixSubSet* node, int direction, int index, int xSource,
                                               double xOffset, double yOffset, int ySign)
    : m_xOffset(xOffset), m_yOffset(yOffset), m_ySign(ySign < 0 ? -1 : 1)
{
    if (!node || index < 0)
        return;
    const NodeMatrix* parent = node->getParentMatrix();
    if (!SeriesXAxis::fits(parent, direction, index, node->getMatRowNum(), node->getMatColNum(), xSource))
        return;
    m_node = node;
    m_direction = direction;
    m_index = index;
    m_xSource = xSource;
    if (direction != 0 && direction != 1)
        return;

    double lo = 0.0, hi = 0.0;
    const bool hasValues = direction == 1 ? node->getMatDataColMinMax(index, lo, hi)
                                          : node->getMatDataRowMinMax(index, lo, hi);
    if (!hasValues)
        return;     // nothing finite to draw: the rectangle stays invalid
    // Mirroring turns the largest value into the smallest, so the ends change places first. For
    // values 2 to 5, offset 1 and sign -1, yLo is -(1 + 5) = -6 and yHi is -(1 + 2) = -3.
    if (m_ySign < 0)
        std::swap(lo, hi);
    const int n = direction == 1 ? node->getMatRowNum() : node->getMatColNum();
    double xLo = 0.0, xHi = 0.0;
    if (xSource < 0) {
        xLo = 0.0;
        xHi = n - 1;
    } else if (xSource == 0) {
        xLo = 1.0;
        xHi = n;
    } else if (!(direction == 1 ? node->getY_MinMax(xSource - 1, xLo, xHi)
                                : node->getX_MinMax(xSource - 1, xLo, xHi))) {
        return;
    }
    const double yLo = (m_yOffset + lo) * m_ySign;
    const double yHi = (m_yOffset + hi) * m_ySign;
    d_boundingRect = QRectF(QPointF(xLo + m_xOffset, yLo), QPointF(xHi + m_xOffset, yHi));
}

MatrixSubSetSeriesData::~MatrixSubSetSeriesData() = default;

size_t MatrixSubSetSeriesData::size() const
{
    if (!m_node)
        return 0;
    // A negative count would become a huge size_t, so it is raised to 0.
    if (m_direction == 1)
        return static_cast<size_t>(std::max(0, m_node->getMatRowNum()));
    if (m_direction == 0)
        return static_cast<size_t>(std::max(0, m_node->getMatColNum()));
    return 0;
}

QPointF MatrixSubSetSeriesData::sample(size_t i) const
{
    if (!m_node || (m_direction != 0 && m_direction != 1))
        return QPointF(0.0, 0.0);
    const int p = static_cast<int>(i);
    const double x = SeriesXAxis::value(m_node, m_direction, m_xSource, p);
    const double v = m_direction == 1 ? m_node->getMatData(p, m_index) : m_node->getMatData(m_index, p);
    return QPointF(x + m_xOffset, (v + m_yOffset) * m_ySign);
}

// The copy goes through the constructor and so computes its rectangle afresh from the node's
// present values. An unbound adapter yields an unbound copy. The caller owns the result.
MatrixSubSetSeriesData* MatrixSubSetSeriesData::clone() const
{
    return new MatrixSubSetSeriesData(m_node, m_direction, m_index, m_xSource, m_xOffset, m_yOffset, m_ySign);
}

QRectF MatrixSubSetSeriesData::boundingRect() const
{
    return d_boundingRect;
}

void MatrixSubSetSeriesData::setRectOfInterest(const QRectF&)
{
}
