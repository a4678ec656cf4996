#include "pretreat/PreviewSpectra.h"

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QtAlgorithms>

#include <qwt_scale_map.h>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/ParallelFor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <vector>

PreviewSpectra::PreviewSpectra(const arma::mat& rows, const QVector<QColor>& colours, bool inPlace)
{
    for (const QColor& c : colours)
        m_colours << c.rgba();
    if (m_colours.isEmpty())
        m_colours << QColor(Qt::blue).rgba();
    if (inPlace)
        showValues(rows);
    else
        setValues(rows);
}

void PreviewSpectra::setValues(const arma::mat& rows)
{
    if (&rows == &m_own)
        return;
    if (m_own.n_rows != rows.n_rows || m_own.n_cols != rows.n_cols)
        m_own.set_size(rows.n_rows, rows.n_cols);
    KVB::copyDoubles(rows.memptr(), m_own.memptr(), rows.n_elem, KVB::allowedThreadCount());
    m_shown = &m_own;
    findBounds();
}

void PreviewSpectra::showValues(const arma::mat& rows)
{
    m_shown = &rows;
    findBounds();
}

void PreviewSpectra::keepOwnCopy()
{
    if (m_shown && m_shown != &m_own)
        setValues(*m_shown);
}

void PreviewSpectra::forgetValues()
{
    if (m_shown != &m_own)
        m_shown = nullptr;
}

void PreviewSpectra::findBounds()
{
    const arma::mat& rows = *m_shown;
    const arma::uword m = rows.n_rows, n = rows.n_cols;
    m_rows = m;
    m_cols = n;
    m_low.set_size(m);
    m_high.set_size(m);
    m_drawn = Drawn();
    // One pass finds each spectrum's bounds, point by point for all spectra
    // together; a value that is not finite turns the sum of v - v into NaN,
    // and only such spectra are walked again for their finite bounds.
    const double inf = std::numeric_limits<double>::infinity();
    m_low.fill(inf);
    m_high.fill(-inf);
    std::vector<double> check(m, 0.0);
    double* low = m_low.memptr();
    double* high = m_high.memptr();
    double* sum = check.data();
    // In runs of points on every allowed thread, each reading one stretch
    // of memory with bounds of its own, joined after.
    std::mutex joining;
    const double work = double(m) * double(n);
    const int minPoints = std::max(1, int(std::ceil(250000.0 * double(n) / std::max(1.0, work))));
    KVB::parallelFor(int(n), KVB::allowedThreadCount(), minPoints, [&](int k0, int k1) {
        std::vector<double> runLow(m, inf), runHigh(m, -inf), runSum(m, 0.0);
        double* __restrict lo = runLow.data();
        double* __restrict hi = runHigh.data();
        double* __restrict su = runSum.data();
        for (arma::uword k = arma::uword(k0); k < arma::uword(k1); ++k) {
            const double* __restrict from = rows.colptr(k);
            for (arma::uword s = 0; s < m; ++s) {
                const double v = from[s];
                lo[s] = v < lo[s] ? v : lo[s];
                hi[s] = v > hi[s] ? v : hi[s];
                su[s] += v - v;
            }
        }
        const std::lock_guard<std::mutex> lock(joining);
        for (arma::uword s = 0; s < m; ++s) {
            low[s] = std::min(low[s], lo[s]);
            high[s] = std::max(high[s], hi[s]);
            sum[s] += su[s];
        }
    });
    m_allFinite.assign(m, 1);
    for (arma::uword s = 0; s < m; ++s) {
        if (check[s] == 0.0)
            continue;
        m_allFinite[s] = 0;
        double lo = inf, hi = -inf;
        for (arma::uword k = 0; k < n; ++k) {
            const double v = rows(s, k);
            if (std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
        low[s] = lo;
        high[s] = hi;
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
    if (area.isEmpty() || m_rows == 0 || m_cols == 0)
        return;
    const double key[8] = {xMap.p1(), xMap.p2(), xMap.s1(), xMap.s2(), yMap.p1(), yMap.p2(), yMap.s1(), yMap.s2()};
    if (!m_drawn.image.isNull() && m_drawn.area == area && std::equal(key, key + 8, m_drawn.map)) {
        painter->drawImage(area.topLeft(), m_drawn.image);
        return;
    }
    if (!m_shown)
        return;     // values forgotten: nothing to draw anew
    const arma::mat& values = *m_shown;
    const int width = area.width(), height = area.height();
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    auto* bits = reinterpret_cast<QRgb*>(image.bits());
    const int stride = image.bytesPerLine() / int(sizeof(QRgb));

    // Far outside the image a position is only clamped: the line still
    // crosses the image where it should.
    const double limit = 4.0 * (width + height) + 16.0;
    auto clampPixel = [limit](double v) { return std::max(-limit, std::min(limit, v)); };
    const double top = area.top();
    // A linear y map is applied here as the map does it, so that whole
    // columns of values are converted at once; any other goes through the map.
    const double s1 = yMap.s1(), s2 = yMap.s2(), p1 = yMap.p1(), p2 = yMap.p2();
    const double factor = s1 != s2 ? (p2 - p1) / (s2 - s1) : 1.0;
    bool linear = !yMap.transformation();
    for (const double v : {s1, s2, 0.5 * (s1 + s2), 0.0, 1.0})
        linear = linear && p1 + (v - s1) * factor == yMap.transform(v);
    auto toPixel = [&](double v) {
        return clampPixel((linear ? p1 + (v - s1) * factor : yMap.transform(v)) - top);
    };
    // toPixel over m values.
    auto toPixels = [&](const double* __restrict from, double* __restrict to, int m) {
        if (!linear) {
            for (int s = 0; s < m; ++s)
                to[s] = toPixel(from[s]);
            return;
        }
        for (int s = 0; s < m; ++s) {
            const double y = p1 + (from[s] - s1) * factor - top;
            to[s] = y < -limit ? -limit : (y > limit ? limit : y);
        }
    };

    // Pixel positions of the points along x, shared by every spectrum, and
    // the columns that point k and its segment to point k + 1 may touch.
    const int n = points(), m = count();
    std::vector<double> px(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        px[std::size_t(k)] = clampPixel(xMap.transform(double(k + 1)) - area.left());
    std::vector<int> firstColumn(static_cast<std::size_t>(n)), lastColumn(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double x0 = px[std::size_t(k)], x1 = px[std::size_t(std::min(k + 1, n - 1))];
        firstColumn[std::size_t(k)] = int(std::floor(std::min(x0, x1)));
        lastColumn[std::size_t(k)] = int(std::floor(std::max(x0, x1)));
    }
    // The points whose segments touch each column of the image: one run of
    // points, as the positions go one way.
    std::vector<int> kLow(static_cast<std::size_t>(width), n), kHigh(static_cast<std::size_t>(width), -1);
    for (int k = 0; k < n; ++k) {
        const int from = std::max(firstColumn[std::size_t(k)], 0);
        const int to = std::min(lastColumn[std::size_t(k)], width - 1);
        for (int c = from; c <= to; ++c) {
            kLow[std::size_t(c)] = std::min(kLow[std::size_t(c)], k);
            kHigh[std::size_t(c)] = std::max(kHigh[std::size_t(c)], k);
        }
    }
    // The part over column c of the segment from point k (at x0, y0) to the
    // next (x1, y1) that crosses columns: its ends where it enters and
    // leaves the column.
    auto partOver = [](int c, double x0, double y0, double x1, double y1, double& ya, double& yb) {
        const double slope = (y1 - y0) / (x1 - x0);
        const double a = std::max(double(c), std::min(x0, x1));
        const double b = std::min(double(c + 1), std::max(x0, x1));
        ya = y0 + slope * (a - x0);
        yb = y0 + slope * (b - x0);
    };

    // Columns are independent, so the image is drawn in strips of columns,
    // each on its own thread.
    auto drawStrip = [&](int left, int right) {     // columns [left, right)
        const double inf = std::numeric_limits<double>::infinity();
        const std::size_t size = static_cast<std::size_t>(m);
        // Per spectrum: bounds of the values over the column (the points
        // that lie on it), of the pixel positions of the parts of segments
        // that cross it, and the pixel positions of their bounds.
        std::vector<double> lowValue(size), highValue(size), lowPixel(size), highPixel(size);
        std::vector<double> y0Pixel(size), y1Pixel(size);
        // The last segment that crossed columns: its first point and its
        // slope per spectrum, in pixels.
        std::vector<double> segmentStart(size), segmentSlope(size);
        int segment = -1;
        // The rows of the column a later spectrum has taken already.
        const int words = (height + 63) / 64;
        std::vector<quint64> taken(static_cast<std::size_t>(words));
        for (int c = left; c < right; ++c) {
            const int kFrom = kLow[std::size_t(c)], kTo = kHigh[std::size_t(c)];
            if (kTo < kFrom)
                continue;
            std::fill(lowValue.begin(), lowValue.end(), inf);
            std::fill(highValue.begin(), highValue.end(), -inf);
            std::fill(lowPixel.begin(), lowPixel.end(), inf);
            std::fill(highPixel.begin(), highPixel.end(), -inf);
            double* __restrict lo = lowValue.data();
            double* __restrict hi = highValue.data();
            int lastTaken = -1;
            auto takePoint = [&](int k) {
                if (k == lastTaken)
                    return;
                lastTaken = k;
                const double* __restrict v = values.colptr(arma::uword(k));
                for (int s = 0; s < m; ++s) {
                    lo[s] = v[s] < lo[s] ? v[s] : lo[s];
                    hi[s] = v[s] > hi[s] ? v[s] : hi[s];
                }
            };
            for (int k = kFrom; k <= kTo; ++k) {
                if (k + 1 >= n) {
                    takePoint(k);     // the end of the lines
                    continue;
                }
                if (firstColumn[std::size_t(k)] == lastColumn[std::size_t(k)]) {
                    takePoint(k);
                    takePoint(k + 1);
                    continue;
                }
                // A segment that crosses columns: the part of it over this
                // column, in pixels as the lines are drawn. It crosses the
                // next column too, so its start and slope are kept.
                const double x0 = px[std::size_t(k)], x1 = px[std::size_t(k + 1)];
                if (k != segment) {
                    segment = k;
                    toPixels(values.colptr(arma::uword(k)), segmentStart.data(), m);
                    toPixels(values.colptr(arma::uword(k + 1)), segmentSlope.data(), m);
                    const double dx = x1 - x0;
                    const double* __restrict y0 = segmentStart.data();
                    double* __restrict slope = segmentSlope.data();
                    for (int s = 0; s < m; ++s)
                        slope[s] = (slope[s] - y0[s]) / dx;
                }
                const double a = std::max(double(c), std::min(x0, x1)) - x0;
                const double b = std::min(double(c + 1), std::max(x0, x1)) - x0;
                const double* __restrict y0 = segmentStart.data();
                const double* __restrict slope = segmentSlope.data();
                double* __restrict pl = lowPixel.data();
                double* __restrict ph = highPixel.data();
                for (int s = 0; s < m; ++s) {
                    const double ya = y0[s] + slope[s] * a, yb = y0[s] + slope[s] * b;
                    const double l = ya < yb ? ya : yb, h = ya < yb ? yb : ya;
                    pl[s] = l < pl[s] ? l : pl[s];
                    ph[s] = h > ph[s] ? h : ph[s];
                }
            }
            // The pixel bounds of the points over the column, joined to
            // those of the crossing parts (one way or the other, as the map
            // may turn values upside down).
            toPixels(lo, y0Pixel.data(), m);
            toPixels(hi, y1Pixel.data(), m);
            for (int s = 0; s < m; ++s) {
                if (!(lo[s] <= hi[s]))
                    continue;
                const double ya = y0Pixel[std::size_t(s)], yb = y1Pixel[std::size_t(s)];
                const double l = ya < yb ? ya : yb, h = ya < yb ? yb : ya;
                lowPixel[std::size_t(s)] = std::min(lowPixel[std::size_t(s)], l);
                highPixel[std::size_t(s)] = std::max(highPixel[std::size_t(s)], h);
            }

            std::fill(taken.begin(), taken.end(), quint64(0));
            int freeRows = height;
            // Positions are clamped near the image: rounding by an offset floor.
            auto fillSpan = [&](double y0, double y1, QRgb colour) {
                int first = int(std::min(y0, y1) + 0.5 + limit) - int(limit);
                int last = int(std::max(y0, y1) + 0.5 + limit) - int(limit);
                first = std::max(first, 0);
                last = std::min(last, height - 1);
                if (first > last)
                    return;
                // Word by word of the rows: only the rows still free are written.
                const int lastWord = last >> 6;
                for (int w = first >> 6; w <= lastWord; ++w) {
                    quint64 mask = ~quint64(0);
                    if (w == first >> 6)
                        mask &= ~quint64(0) << (first & 63);
                    if (w == lastWord)
                        mask &= ~quint64(0) >> (63 - (last & 63));
                    quint64 fresh = mask & ~taken[std::size_t(w)];
                    if (!fresh)
                        continue;
                    taken[std::size_t(w)] |= fresh;
                    freeRows -= int(qPopulationCount(fresh));
                    for (; fresh; fresh &= fresh - 1) {
                        const int row = w * 64 + int(qCountTrailingZeroBits(fresh));
                        bits[std::ptrdiff_t(row) * stride + c] = colour;
                    }
                }
            };
            // The last spectrum lies on top: it fills first, and an earlier
            // one only the rows left free.
            for (int s = m - 1; s >= 0 && freeRows > 0; --s) {
                const QRgb colour = m_colours.at(s % m_colours.size()) | 0xff000000u;
                if (m_allFinite[std::size_t(s)]) {
                    const double low = lowPixel[std::size_t(s)], high = highPixel[std::size_t(s)];
                    if (low <= high)
                        fillSpan(low, high, colour);
                    continue;
                }
                // A broken line: each piece of it over the column is a span
                // of its own; a point that is not finite ends a piece, and a
                // point followed by one ends its piece there.
                double low = inf, high = -inf;
                auto take = [&](double a, double b) {
                    low = std::min(low, std::min(a, b));
                    high = std::max(high, std::max(a, b));
                };
                auto flush = [&] {
                    if (low <= high)
                        fillSpan(low, high, colour);
                    low = inf;
                    high = -inf;
                };
                for (int k = kFrom; k <= kTo; ++k) {
                    const double v0 = values(arma::uword(s), arma::uword(k));
                    if (!std::isfinite(v0)) {
                        flush();
                        continue;
                    }
                    const double x0 = px[std::size_t(k)], y0 = toPixel(v0);
                    if (k + 1 >= n || !std::isfinite(values(arma::uword(s), arma::uword(k + 1)))) {
                        if (int(std::floor(x0)) == c)
                            take(y0, y0);     // the end of a line, or a lone point
                        flush();
                        continue;
                    }
                    const double y1 = toPixel(values(arma::uword(s), arma::uword(k + 1)));
                    if (firstColumn[std::size_t(k)] == lastColumn[std::size_t(k)]) {
                        take(y0, y1);
                        continue;
                    }
                    double ya, yb;
                    partOver(c, x0, y0, px[std::size_t(k + 1)], y1, ya, yb);
                    take(ya, yb);
                }
                flush();
            }
        }
    };
    // Strips of whole 16-pixel blocks, so that no two threads share a cache
    // line of a row; small drawings stay on this thread.
    const int blocks = (width + 15) / 16;
    const double work = double(n) * double(m);
    const int minBlocks = std::max(1, int(std::ceil(250000.0 * blocks / std::max(1.0, work))));
    KVB::parallelFor(blocks, KVB::allowedThreadCount(), minBlocks, [&](int b0, int b1) {
        drawStrip(b0 * 16, std::min(width, b1 * 16));
    });
    painter->drawImage(area.topLeft(), image);
    m_drawn.image = image;
    m_drawn.area = area;
    std::copy(key, key + 8, m_drawn.map);
}
