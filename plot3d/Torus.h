#pragma once

#include <qwt3d_parametricsurface.h>

// A torus as a parametric surface of QwtPlot3D: at (u, v), with c = cos v,
// the point ((1.9 + c) cos u, (1.9 + c) sin u, sin v + c). Counts its
// evaluations.
class Torus : public Qwt3D::ParametricSurface
{
public:
    explicit Torus(Qwt3D::SurfacePlot& plot);

    Qwt3D::Triple operator()(double u, double v) override;
    int evaluations() const { return m_evaluations; }

private:
    int m_evaluations = 0;
};
