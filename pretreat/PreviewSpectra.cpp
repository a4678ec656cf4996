#include "pretreat/PreviewSpectra.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <qwt_scale_map.h>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/ParallelFor.h"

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

    // Far outside the image a position is only clamped: the line still
    // crosses the image where it should.
    const double limit = 4.0 * (width + height) + 16.0;
    auto clampPixel = [limit](double v) { return std::max(-limit, std::min(limit, v)); };

    // Pixel positions of the points along x, shared by every spectrum, and
    // the columns that point k and its segment to point k + 1 may touch.
    const int n = points();
    std::vector<double> px(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        px[std::size_t(k)] = clampPixel(xMap.transform(double(k + 1)) - area.left());
    std::vector<int> firstColumn(static_cast<std::size_t>(n)), lastColumn(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double x0 = px[std::size_t(k)], x1 = px[std::size_t(std::min(k + 1, n - 1))];
        firstColumn[std::size_t(k)] = int(std::floor(std::min(x0, x1)));
        lastColumn[std::size_t(k)] = int(std::floor(std::max(x0, x1)));
    }

    // The image is drawn in strips of columns, each on its own thread: a
    // strip takes every spectrum in turn, so the last spectrum stays on top
    // exactly as if they were drawn one after another.
    auto drawStrip = [&](int left, int right) {     // columns [left, right)
        int kFrom = n, kTo = -1;
        for (int k = 0; k < n; ++k)
            if (lastColumn[std::size_t(k)] >= left && firstColumn[std::size_t(k)] < right) {
                kFrom = std::min(kFrom, k);
                kTo = k;
            }
        if (kTo < kFrom)
            return;
        const int kEnd = std::min(kTo + 1, n - 1);     // the last point a segment of the strip ends at
        auto fillSpan = [&](int column, double y0, double y1, QRgb colour) {
            if (column < left || column >= right)
                return;
            // Positions are clamped near the image: rounding by an offset floor.
            int top = int(std::min(y0, y1) + 0.5 + limit) - int(limit);
            int bottom = int(std::max(y0, y1) + 0.5 + limit) - int(limit);
            top = std::max(top, 0);
            bottom = std::min(bottom, height - 1);
            if (top > bottom)
                return;
            QRgb* pixel = bits + std::ptrdiff_t(top) * stride + column;
            for (int row = top; row <= bottom; ++row, pixel += stride)
                *pixel = colour;
        };
        std::vector<double> buffer(static_cast<std::size_t>(kEnd - kFrom + 1));
        double* py = buffer.data() - kFrom;     // py[k] for k in [kFrom, kEnd]
        for (int s = 0; s < count(); ++s) {
            const QRgb colour = m_colours.at(s % m_colours.size()) | 0xff000000u;
            const double* v = m_values.colptr(arma::uword(s));
            for (int k = kFrom; k <= kEnd; ++k)
                py[k] = std::isfinite(v[k]) ? clampPixel(yMap.transform(v[k]) - area.top())
                                            : std::numeric_limits<double>::quiet_NaN();
            // The pieces of a line that fall one after another on the same
            // column join up, so they are written as one span from their
            // least to their greatest position; a break in the line ends it.
            int spanColumn = left - 1;
            double spanLow = 0, spanHigh = 0;
            auto flush = [&] {
                if (spanColumn >= left)
                    fillSpan(spanColumn, spanLow, spanHigh, colour);
                spanColumn = left - 1;
            };
            auto add = [&](int column, double ya, double yb) {
                if (column < left || column >= right)
                    return;
                const double low = std::min(ya, yb), high = std::max(ya, yb);
                if (column != spanColumn) {
                    flush();
                    spanColumn = column;
                    spanLow = low;
                    spanHigh = high;
                } else {
                    spanLow = std::min(spanLow, low);
                    spanHigh = std::max(spanHigh, high);
                }
            };
            for (int k = kFrom; k <= kTo; ++k) {
                const double y0 = py[k];
                if (std::isnan(y0)) {
                    flush();
                    continue;
                }
                const double x0 = px[std::size_t(k)];
                if (k + 1 >= n || std::isnan(py[k + 1])) {
                    add(int(std::floor(x0)), y0, y0);     // the end of a line, or a lone point
                    flush();
                    continue;
                }
                const double x1 = px[std::size_t(k + 1)], y1 = py[k + 1];
                const int c0 = firstColumn[std::size_t(k)], c1 = lastColumn[std::size_t(k)];
                if (c0 == c1) {
                    add(c0, y0, y1);
                    continue;
                }
                // Each column the segment crosses gets the part of it that
                // lies over that column.
                const double slope = (y1 - y0) / (x1 - x0);
                const int from = std::max(c0, left), to = std::min(c1, right - 1);
                for (int c = from; c <= to; ++c) {
                    const double a = std::max(double(c), std::min(x0, x1));
                    const double b = std::min(double(c + 1), std::max(x0, x1));
                    add(c, y0 + slope * (a - x0), y0 + slope * (b - x0));
                }
            }
            flush();
        }
    };
    // Strips of whole 16-pixel blocks, so that no two threads share a cache
    // line of a row; small drawings stay on this thread.
    const int blocks = (width + 15) / 16;
    const double work = double(n) * double(count());
    const int minBlocks = std::max(1, int(std::ceil(250000.0 * blocks / std::max(1.0, work))));
    KVB::parallelFor(blocks, KVB::allowedThreadCount(), minBlocks, [&](int b0, int b1) {
        drawStrip(b0 * 16, std::min(width, b1 * 16));
    });
    painter->drawImage(area.topLeft(), image);
    m_drawn.image = image;
    m_drawn.area = area;
    std::copy(key, key + 8, m_drawn.map);
}
