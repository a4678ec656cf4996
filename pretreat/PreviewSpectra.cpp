#include "pretreat/PreviewSpectra.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <qwt_scale_map.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

PreviewSpectra::PreviewSpectra(const arma::mat& rows, const QVector<QColor>& colours)
    : m_values(rows.t()), m_low(rows.n_rows), m_high(rows.n_rows)
{
    for (const QColor& c : colours)
        m_colours << c.rgba();
    if (m_colours.isEmpty())
        m_colours << QColor(Qt::blue).rgba();
    for (arma::uword s = 0; s < m_values.n_cols; ++s) {
        double low = std::numeric_limits<double>::infinity(), high = -low;
        const double* v = m_values.colptr(s);
        for (arma::uword k = 0; k < m_values.n_rows; ++k)
            if (std::isfinite(v[k])) {
                low = std::min(low, v[k]);
                high = std::max(high, v[k]);
            }
        m_low[s] = low;
        m_high[s] = high;
    }
}

QColor PreviewSpectra::colour(int spectrum) const
{
    return QColor::fromRgba(m_colours.at(spectrum % m_colours.size()));
}

bool PreviewSpectra::bounds(int spectrum, double& low, double& high) const
{
    low = m_low[arma::uword(spectrum)];
    high = m_high[arma::uword(spectrum)];
    return low <= high;
}

bool PreviewSpectra::canPaint(const QPainter* painter)
{
    if (!painter || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    if (painter->deviceTransform().type() > QTransform::TxTranslate)
        return false;
    const QPaintDevice* device = painter->device();
    return device && device->devicePixelRatioF() == 1.0;
}

void PreviewSpectra::paint(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                           const QRectF& canvasRect) const
{
    const QRect area = canvasRect.toAlignedRect();
    if (area.isEmpty() || m_values.is_empty())
        return;
    const double key[8] = {xMap.p1(), xMap.p2(), xMap.s1(), xMap.s2(), yMap.p1(), yMap.p2(), yMap.s1(), yMap.s2()};
    if (!m_drawn.image.isNull() && m_drawn.area == area && std::equal(key, key + 8, m_drawn.map)) {
        painter->drawImage(area.topLeft(), m_drawn.image);
        return;
    }
    const int width = area.width(), height = area.height();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const int stride = image.bytesPerLine() / int(sizeof(QRgb));

    // Pixel positions of the points along x, shared by every spectrum.
    const int n = points();
    std::vector<double> px(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        px[std::size_t(k)] = xMap.transform(double(k + 1)) - area.left();
    // Far outside the image a position is only clamped: the line still
    // crosses the image where it should.
    const double limit = 4.0 * (width + height) + 16.0;
    auto clampPixel = [limit](double v) { return std::max(-limit, std::min(limit, v)); };

    auto fillSpan = [&](int column, double y0, double y1, QRgb colour) {
        if (column < 0 || column >= width)
            return;
        // Positions are clamped near the image: rounding by an offset floor.
        int top = int(std::min(y0, y1) + 0.5 + limit) - int(limit);
        int bottom = int(std::max(y0, y1) + 0.5 + limit) - int(limit);
        top = std::max(top, 0);
        bottom = std::min(bottom, height - 1);
        for (int row = top; row <= bottom; ++row)
            bits[std::ptrdiff_t(row) * stride + column] = colour;
    };

    std::vector<double> py(static_cast<std::size_t>(n));
    for (int s = 0; s < count(); ++s) {
        const QRgb colour = m_colours.at(s % m_colours.size()) | 0xff000000u;
        const double* v = m_values.colptr(arma::uword(s));
        for (int k = 0; k < n; ++k)
            py[std::size_t(k)] = std::isfinite(v[k]) ? clampPixel(yMap.transform(v[k]) - area.top())
                                                     : std::numeric_limits<double>::quiet_NaN();
        for (int k = 0; k < n; ++k) {
            const double y0 = py[std::size_t(k)];
            if (std::isnan(y0))
                continue;
            const double x0 = clampPixel(px[std::size_t(k)]);
            if (k + 1 >= n || std::isnan(py[std::size_t(k + 1)])) {
                fillSpan(int(std::floor(x0)), y0, y0, colour);     // a lone point
                continue;
            }
            const double x1 = clampPixel(px[std::size_t(k + 1)]), y1 = py[std::size_t(k + 1)];
            const int c0 = int(std::floor(std::min(x0, x1))), c1 = int(std::floor(std::max(x0, x1)));
            if (c0 == c1) {
                fillSpan(c0, y0, y1, colour);
                continue;
            }
            // Each column the segment crosses gets the part of it that lies
            // over that column.
            const double slope = (y1 - y0) / (x1 - x0);
            const int from = std::max(c0, 0), to = std::min(c1, width - 1);
            for (int c = from; c <= to; ++c) {
                const double a = std::max(double(c), std::min(x0, x1));
                const double b = std::min(double(c + 1), std::max(x0, x1));
                fillSpan(c, y0 + slope * (a - x0), y0 + slope * (b - x0), colour);
            }
        }
    }
    painter->drawImage(area.topLeft(), image);
    m_drawn.image = image;
    m_drawn.area = area;
    std::copy(key, key + 8, m_drawn.map);
}
