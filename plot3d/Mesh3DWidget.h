#pragma once

#include <QWidget>

namespace Qwt3D {
class SurfacePlot;
}

// A QwtPlot3D surface view with a standard view, a colour legend, labelled
// axes and a torus.
class Mesh3DWidget : public QWidget
{
    Q_OBJECT
public:
    explicit Mesh3DWidget(QWidget* parent = nullptr);

    Qwt3D::SurfacePlot* plot() const { return m_plot; }

public slots:
    // Colour legend and axis labels; `name` is not used.
    void createFunction(QString name);
    // A torus for "Torus"; axis intervals, colour legend and axis labels for
    // any name.
    void createPSurface(QString name);
    void setStandardView();
    void updateColorLegend(int majors, int minors);

private:
    void labelAxes();

    Qwt3D::SurfacePlot* m_plot;
};
