/*
 * Turns two vectors into curve points. The bounding rectangle is computed when setVectors is
 * called, so later changes to the values do not move it, while size and sample look at the vectors
 * afresh.
 */
#include "legacy/VectorSeriesData.h"

#include <algorithm>

VectorSeriesData::VectorSeriesData() = default;

VectorSeriesData::~VectorSeriesData() = default;

void VectorSeriesData::setVectors(const arma::vec* x, const arma::vec* y)
{
    if (!x || !y || x->n_elem != y->n_elem)
        return;
    m_x = x;
    m_y = y;
    // Empty vectors have no minimum or maximum, so the earlier rectangle stays.
    if (x->is_empty())
        return;
    d_boundingRect = QRectF(QPointF(x->min(), y->min()), QPointF(x->max(), y->max()));
}

size_t VectorSeriesData::size() const
{
    if (!m_x || !m_y)
        return 0;
    // The vectors are the caller's: one may have been resized since.
    return std::min<size_t>(m_x->n_elem, m_y->n_elem);
}

QPointF VectorSeriesData::sample(size_t i) const
{
    if (i >= size())
        return QPointF(0.0, 0.0);
    return QPointF((*m_x)[i], (*m_y)[i]);
}

QRectF VectorSeriesData::boundingRect() const
{
    return d_boundingRect;
}

void VectorSeriesData::setRectOfInterest(const QRectF& rect)
{
    d_boundingRect = rect;
}
