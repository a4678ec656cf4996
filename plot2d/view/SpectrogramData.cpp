/*
 * Answers Qwt's position queries from the node's matrix by rounding to the nearest cell, with rows
 * and columns counted from 1 on the axes.
 */
#include "plot2d/view/SpectrogramData.h"

#include "nodes/matrix/NodeMatrixSubSet.h"
#include <QtGlobal>

SpectrogramData::SpectrogramData(KVB::Interfaces::NodeMatrixSubSet* node) : m_node(node)
{
    const int rows = node ? node->getMatRowNum() : 0;
    const int cols = node ? node->getMatColNum() : 0;
    // With 3 columns, x runs from 0.5 to 3.5.
    setInterval(Qt::XAxis, QwtInterval(0.5, cols + 0.5));
    setInterval(Qt::YAxis, QwtInterval(0.5, rows + 0.5));
    setInterval(Qt::ZAxis, QwtInterval(0.0, 1.0));
}

SpectrogramData::~SpectrogramData() = default;

double SpectrogramData::value(double x, double y) const
{
    if (!m_node)
        return 0.0;
    const int rows = m_node->getMatRowNum();
    const int cols = m_node->getMatColNum();
    if (rows <= 0 || cols <= 0)
        return 0.0;
    // Rounded positions outside the matrix take its first or last line.
    const double cx = qBound(-1e9, x, 1e9), cy = qBound(-1e9, y, 1e9);
    // y = 2.4 gives row 1; y = 0.2 gives -1, raised to 0.
    const int r = qBound(0, qRound(cy) - 1, rows - 1);
    const int c = qBound(0, qRound(cx) - 1, cols - 1);
    return m_node->getMatData(r, c);
}
