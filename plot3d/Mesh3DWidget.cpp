/*
 * Wraps a QwtPlot3D surface plot in a widget and prepares its view, axes and colour legend.
 * createPSurface builds the surface first and the legend afterwards, because the legend takes its
 * limits from the plot's Z1 axis.
 */
#include "plot3d/Mesh3DWidget.h"

#include <QHBoxLayout>
#include <cmath>
#include <qwt3d_surfaceplot.h>

#include "plot3d/Torus.h"

Mesh3DWidget::Mesh3DWidget(QWidget* parent) : QWidget(parent), m_plot(new Qwt3D::SurfacePlot(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_plot);
}

void Mesh3DWidget::setStandardView()
{
    m_plot->setRotation(30, 0, 15);
    m_plot->setViewportShift(0.05, 0);
    m_plot->setScale(1, 1, 1);
    m_plot->setZoom(0.95);
}

void Mesh3DWidget::updateColorLegend(int majors, int minors)
{
    m_plot->legend()->setMajors(majors);
    m_plot->legend()->setMinors(minors);
    double start = 0, stop = 0;
    // The legend copies the range Z1 has at this moment, so call this again after the data
    // changes.
    m_plot->coordinates()->axes[Qwt3D::Z1].limits(start, stop);
    m_plot->legend()->setLimits(start, stop);
}

void Mesh3DWidget::labelAxes()
{
    const struct {
        Qwt3D::AXIS axis;
        const char* name;
    } axes[] = {{Qwt3D::X1, "X1"}, {Qwt3D::X2, "X2"}, {Qwt3D::X3, "X3"}, {Qwt3D::X4, "X4"},
                {Qwt3D::Y1, "Y1"}, {Qwt3D::Y2, "Y2"}, {Qwt3D::Y3, "Y3"}, {Qwt3D::Y4, "Y4"},
                {Qwt3D::Z1, "Z1"}, {Qwt3D::Z2, "Z2"}, {Qwt3D::Z3, "Z3"}, {Qwt3D::Z4, "Z4"}};
    for (const auto& a : axes)
        m_plot->coordinates()->axes[a.axis].setLabelString(QLatin1String(a.name));
}

void Mesh3DWidget::createFunction(QString)
{
    updateColorLegend(7, 5);
    labelAxes();
}

void Mesh3DWidget::createPSurface(QString name)
{
    // The plot's OpenGL context must be current before the surface is built.
    m_plot->makeCurrent();
    if (name == QLatin1String("Torus")) {
        Torus torus(*m_plot);
        torus.setMesh(41, 31);
        // Both parameters span 2π, one full turn, so the opposite edges meet as setPeriodic
        // expects.
        torus.setDomain(-2 * M_PI, 0, -2 * M_PI, 0);
        torus.setPeriodic(true, true);
        torus.create();
    }
    // This covers all the axes of the coordinate system, whether or not a torus was made.
    for (Qwt3D::Axis& axis : m_plot->coordinates()->axes) {
        axis.setMajors(7);
        axis.setMinors(5);
    }
    updateColorLegend(7, 5);
    labelAxes();
}
