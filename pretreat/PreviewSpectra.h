#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

#include <armadillo>

class QPainter;
class QRectF;
class QwtScaleMap;

// The spectra a pretreatment preview shows, one line per row of a matrix
// over the running numbers 1 .. columns, each in its colour (the colours in
// turn), kept once for all the preview's curves: the values with each
// spectrum contiguous, and their bounds. On a raster painter it draws every
// spectrum at once into one image, column of pixels by column of pixels, in
// strips of columns on every allowed thread, writing the pieces of a line
// that fall on one column as one span: what makes thousands of long spectra
// cheap to redraw.
class PreviewSpectra
{
public:
    PreviewSpectra(const arma::mat& rows, const QVector<QColor>& colours);

    int count() const { return int(m_values.n_cols); }
    int points() const { return int(m_values.n_rows); }
    double value(int spectrum, int point) const { return m_values(arma::uword(point), arma::uword(spectrum)); }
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

    arma::mat m_values;     // points x spectra: spectrum s is column s
    arma::vec m_low;
    arma::vec m_high;
    QVector<QRgb> m_colours;
};
