/*
 * Bounds tests to make before x values are read, so that a series index or x source past the
 * matrix's end is refused.
 */
#include "plot2d/view/SeriesXAxis.h"

#include "nodes/matrix/NodeMatrix.h"

bool SeriesXAxis::fits(const KVB::Interfaces::NodeMatrix* matrix, int direction, int index, int rows, int cols,
                       int xSource)
{
    if ((direction == 1 && index >= cols) || (direction == 0 && index >= rows))
        return false;
    if (xSource == 0 || (direction != 0 && direction != 1))
        return true;
    if (!matrix)
        return false;
    if (direction == 1) {
        if (xSource > 0)
            return xSource <= static_cast<int>(matrix->getY()->n_cols);
        // Negative sources count names from 1: -3 needs at least three row names.
        return -xSource <= matrix->getRowNames().size();
    }
    if (xSource > 0)
        return xSource <= static_cast<int>(matrix->getX()->n_rows);
    return -xSource <= matrix->getColNames().size();
}
