#pragma once

#include <qwt_series_data.h>

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// One row or column of a whole data matrix as the samples of a curve, read
// on demand. direction, index and xSource as for MatrixSubSetSeriesData
// (x from the matrix's Y columns or X rows); no offsets, no sign.
class MatrixSeriesData : public QwtSeriesData<QPointF>
{
public:
    MatrixSeriesData(KVB::Interfaces::NodeMatrix* node, int direction, int index, int xSource);
    ~MatrixSeriesData() override;

    size_t size() const override;
    QPointF sample(size_t i) const override;
    // The data's rectangle; the visible area does not replace it.
    QRectF boundingRect() const override;
    void setRectOfInterest(const QRectF& rect) override;

private:
    KVB::Interfaces::NodeMatrix* m_node = nullptr;
    int m_direction = 1;
    int m_index = 0;
    int m_xSource = 0;
};
