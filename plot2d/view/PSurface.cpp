#include "plot2d/view/PSurface.h"

PSurface::PSurface(Qwt3D::SurfacePlot& plot, QList<Qwt3D::Triple*>* points)
    : Qwt3D::ParametricSurface(plot), m_points(points)
{
}

PSurface::~PSurface()
{
    if (m_points)
        qDeleteAll(*m_points);
}

Qwt3D::Triple PSurface::operator()(double, double)
{
    // The mesh asks for exactly as many points as the list holds; past its
    // end (a mesh set larger than the list) it gets the origin.
    if (!m_points || m_position < 0 || m_position >= m_points->size())
        return Qwt3D::Triple(0.0, 0.0, 0.0);
    return *m_points->at(m_position++);
}
