/*
 * Computes surface points from two angles and counts the calls; u = v = 0 gives (2.9, 0, 1).
 */
#include "plot3d/Torus.h"

#include <cmath>

Torus::Torus(Qwt3D::SurfacePlot& plot) : Qwt3D::ParametricSurface(plot) {}

Qwt3D::Triple Torus::operator()(double u, double v)
{
    ++m_evaluations;
    const double c = std::cos(v);
    return Qwt3D::Triple((1.9 + c) * std::cos(u), (1.9 + c) * std::sin(u), std::sin(v) + c);
}
