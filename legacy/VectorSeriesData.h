#pragma once

#include <armadillo>
#include <qwt_series_data.h>

// The points (x[i], y[i]) of two vectors as the samples of a curve, read on
// demand. The vectors are not owned and must outlive the adapter (and the
// curve that owns it).
class VectorSeriesData : public QwtSeriesData<QPointF>
{
public:
    VectorSeriesData();
    ~VectorSeriesData() override;

    // Points the adapter at x and y. Null vectors or vectors of different
    // lengths change nothing. Non-empty vectors set the bounding rectangle to
    // the span of their values.
    void setVectors(const arma::vec* x, const arma::vec* y);

    // Points shared by both vectors: 0 without vectors.
    size_t size() const override;
    // (x[i], y[i]); (0, 0) without vectors or past the last point.
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;
    // The area the plot shows becomes the bounding rectangle, so that
    // automatic scaling keeps it.
    void setRectOfInterest(const QRectF& rect) override;

private:
    const arma::vec* m_x = nullptr;
    const arma::vec* m_y = nullptr;
};
