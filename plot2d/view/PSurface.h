#pragma once

#include <QList>
#include <qwt3d_parametricsurface.h>

// A surface whose points are known in advance: the mesh takes them in list
// order (first mesh dimension outer, second inner), whatever (u, v) it asks
// for. The points are deleted with the surface; the list is the caller's.
class PSurface : public Qwt3D::ParametricSurface
{
public:
    PSurface(Qwt3D::SurfacePlot& plot, QList<Qwt3D::Triple*>* points);
    ~PSurface() override;

    Qwt3D::Triple operator()(double u, double v) override;

    void setReadPosition(int position) { m_position = position; }
    int readPosition() const { return m_position; }

private:
    QList<Qwt3D::Triple*>* m_points;
    int m_position = 0;
};
