#pragma once

#include "nodes/matrix/NodeMatrix.h"

#include <QColor>
#include <QList>
#include <QWidget>

#include <armadillo>
#include <array>

class QPushButton;
class QwtPlot;
class QwtPlotZoomer;

// The curve test window: a plot that draws every column of its data matrix
// as a curve, in four ways, one per re-plot button:
//  1. copies of the x vector and the column;
//  2. a VectorSeriesData over the x vector and the column's y vector;
//  3. a MatrixSeriesData over the matrix (x: the 1-based row number);
//  4. a MatrixSubSetSeriesData over the matrix's row set tagged "All".
// Colours go round the colour list. The caller fills the data matrix, the x
// vector and the y vectors; a curve takes only the points it has data for.
class OrvaneQT : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxCurves = 100000;

    explicit OrvaneQT(QWidget* parent = nullptr);
    ~OrvaneQT() override;

    // The data to draw, held by the window.
    KVB::Interfaces::NodeMatrix& dataMatrix() { return m_matrix; }
    void setXVector(const arma::vec& x) { m_x = x; }
    const arma::vec& xVector() const { return m_x; }
    // The y vector of curve index, not owned (it must outlive the curves
    // drawn from it); null clears the entry. Indexes outside
    // [0, kMaxCurves) are ignored.
    void setYVector(int index, const arma::vec* y);
    // An empty list is ignored: there is always at least one colour.
    void setColors(const QList<QColor>& colors);
    QList<QColor> colors() const { return m_colors; }

    QwtPlot* plot() const { return m_plot; }
    QwtPlotZoomer* zoomer() const { return m_zoomer; }

public slots:
    void on_pushButton_RePlot_cliced();
    void on_pushButton_RePlot_cliced2();
    void on_pushButton_RePlot_cliced3();
    void on_pushButton_RePlot_cliced4();

private:
    enum class Source { Copies, Vectors, Matrix, RowSet };
    void rePlot(Source source);

    QwtPlot* m_plot = nullptr;
    QwtPlotZoomer* m_zoomer = nullptr;
    KVB::Interfaces::NodeMatrix m_matrix;
    arma::vec m_x;
    std::array<const arma::vec*, kMaxCurves> m_y {};
    QList<QColor> m_colors;
};
