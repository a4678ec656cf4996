#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QVector>

#include <armadillo>

#include <limits>
#include <vector>

class QPainter;
class QRectF;
class QwtScaleMap;

// The spectra a pretreatment preview shows, one line per row of a matrix
// over the running numbers 1 .. columns, each in its colour (the colours in
// turn), kept once for all the preview's curves: the values as the matrix
// holds them (rows are spectra, so the values of one point of every
// spectrum lie together), and each spectrum's bounds. New values of the same
// size go into the same storage; values a caller keeps (showValues) are read
// where they are, with no copy. On a raster painter it draws every spectrum
// at once into one image, one column of pixels at a time, in strips of
// columns on every allowed thread: each spectrum covers a column with the
// least to the greatest position of its line over that column (what the
// 1-pixel line would fill there), found for all spectra together, and the
// spectra are laid from the last down, each filling only the pixels not yet
// taken. What makes thousands of long spectra cheap to redraw.
class PreviewSpectra
{
public:
    // The values copied, or shown in place (see showValues).
    PreviewSpectra(const arma::mat& rows, const QVector<QColor>& colours, bool inPlace = false);

    // Takes new values (spectra in rows), reusing the storage when the size
    // is the same; the next paint draws them afresh.
    void setValues(const arma::mat& rows);
    // Shows rows where they are, with no copy: the caller keeps them
    // unchanged until it calls keepOwnCopy or forgetValues, or shows others.
    void showValues(const arma::mat& rows);
    // Whether rows are the values shown in place.
    bool shows(const arma::mat& rows) const { return m_shown == &rows; }
    // Values shown in place are copied here, for a caller about to change or
    // give away its own.
    void keepOwnCopy();
    // Values shown in place are no longer read: a paint for the same canvas
    // and scales repeats the last drawing, any other draws nothing, until
    // values come again. The count of spectra and points stays.
    void forgetValues();

    int count() const { return int(m_rows); }
    int points() const { return int(m_cols); }
    // NaN once the values are forgotten.
    double value(int spectrum, int point) const
    {
        return m_shown ? (*m_shown)(arma::uword(spectrum), arma::uword(point))
                       : std::numeric_limits<double>::quiet_NaN();
    }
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

    // The values read (spectra x points: spectrum s is row s): m_own, the
    // caller's, or none once forgotten.
    void findBounds();
    const arma::mat* m_shown = nullptr;
    arma::mat m_own;
    arma::uword m_rows = 0, m_cols = 0;
    arma::vec m_low;
    arma::vec m_high;
    std::vector<char> m_allFinite;     // per spectrum: no point breaks its line
    QVector<QRgb> m_colours;
};
