#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

#include <armadillo>

#include <vector>

class QPainter;
class QRectF;
class QwtScaleMap;

// The spectra a pretreatment preview shows, one line per row of a matrix
// over the running numbers 1 .. columns, each in its colour (the colours in
// turn), kept once for all the preview's curves: the values as the matrix
// holds them (rows are spectra, so the values of one point of every
// spectrum lie together), and each spectrum's bounds. New values of the same
// size go into the same storage. On a raster painter it draws every spectrum
// at once into one image, one column of pixels at a time, in strips of
// columns on every allowed thread: each spectrum covers a column with the
// least to the greatest position of its line over that column (what the
// 1-pixel line would fill there), found for all spectra together, and the
// spectra are laid from the last down, each filling only the pixels not yet
// taken. What makes thousands of long spectra cheap to redraw.
class PreviewSpectra
{
public:
    PreviewSpectra(const arma::mat& rows, const QVector<QColor>& colours);

    // Takes new values (spectra in rows), reusing the storage when the size
    // is the same; the next paint draws them afresh.
    void setValues(const arma::mat& rows);

    int count() const { return int(m_values.n_rows); }
    int points() const { return int(m_values.n_cols); }
    double value(int spectrum, int point) const { return m_values(arma::uword(spectrum), arma::uword(point)); }
    QColor colour(int spectrum) const;
    // The least and greatest finite value of a spectrum; false when it has none.
    bool bounds(int spectrum, double& low, double& high) const;

    // True when paint() can draw for this painter: a raster engine, no
    // scaling or rotation, one device pixel per pixel.
    static bool canPaint(const QPainter* painter);
    // Draws every spectrum (the first below the last) into canvasRect as
    // 1-pixel lines without antialiasing; a point that is not finite breaks
    // its line.
    void paint(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect) const;

private:
    // The last drawing and what it was drawn for: the canvas is often
    // painted twice for one change (the replot, then its widget's paint).
    struct Drawn
    {
        QImage image;
        QRect area;
        double map[8] = {};
    };
    mutable Drawn m_drawn;

    arma::mat m_values;     // spectra x points: spectrum s is row s
    arma::vec m_low;
    arma::vec m_high;
    std::vector<char> m_allFinite;     // per spectrum: no point breaks its line
    QVector<QRgb> m_colours;
};
