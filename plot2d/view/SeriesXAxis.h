#pragma once

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// Where a matrix series takes its x values from, shared by the whole-matrix
// and the subset series. xSource < 0: the point's index from 0; 0: the point's
// number from 1; > 0: Y column xSource - 1 (column series, direction 1) or
// X row xSource - 1 (row series, direction 0).
class SeriesXAxis
{
public:
    // Whether series index (a column for direction 1, a row for 0) lies in
    // a matrix of rows x cols, and matrix holds the x source the series asks
    // for; without a matrix only the plain numbering fits.
    static bool fits(const KVB::Interfaces::NodeMatrix* matrix, int direction, int index, int rows, int cols,
                     int xSource);

    // The x value of point p; Node is NodeMatrix or NodeMatrixSubSet.
    template <class Node>
    static double value(const Node* node, int direction, int xSource, int p)
    {
        if (xSource < 0)
            return p;
        if (xSource == 0)
            return p + 1;
        return direction == 1 ? node->getY(p, xSource - 1) : node->getX(xSource - 1, p);
    }
};
