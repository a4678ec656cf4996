#pragma once

#include <qwt_series_data.h>

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// One row or column of a plotted subset as the samples of a curve, read
// from the node on demand (nothing is copied).
//  direction 1: the series is column `index`, its points run over the rows;
//  direction 0: the series is row `index`, its points run over the columns.
//  xSource < 0: x is the 0-based point number; 0: the 1-based number;
//  > 0: x comes from the subset's Y column (direction 1) or X row
//  (direction 0) xSource - 1.
// y = (value + yOffset) * ySign, x = x + xOffset.
// An adapter whose arguments do not fit the node stays unbound: no samples.
class MatrixSubSetSeriesData : public QwtSeriesData<QPointF>
{
public:
    MatrixSubSetSeriesData(KVB::Interfaces::NodeMatrixSubSet* node, int direction, int index, int xSource,
                           double xOffset, double yOffset, int ySign);
    ~MatrixSubSetSeriesData() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // Always the data's own rectangle, computed at binding; the visible area
    // a plot passes to setRectOfInterest does not replace it (otherwise
    // auto-scaling would keep the last zoomed area).
    QRectF boundingRect() const override;
    void setRectOfInterest(const QRectF& rect) override;

    bool isBound() const { return m_node != nullptr; }
    // A second adapter over the same line (a curve owns its adapter).
    MatrixSubSetSeriesData* clone() const;

private:
    KVB::Interfaces::NodeMatrixSubSet* m_node = nullptr;
    int m_direction = 1;
    int m_index = 0;
    int m_xSource = 0;
    double m_xOffset = 0.0;
    double m_yOffset = 0.0;
    int m_ySign = 1;
};
