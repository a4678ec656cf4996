#pragma once

#include <QList>
#include <QPointer>
#include <memory>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

class QwtPlotEx;
class Scatter3DPropertyWidget;
class Surface3DPropertyWidget;

namespace Qwt3D {
class SurfacePlot;
struct Triple;
} // namespace Qwt3D

namespace KVB {
namespace Interfaces {
class Scatter3DProperty;
class Surface3DProperty;
} // namespace Interfaces
} // namespace KVB

// The 3-D modes of the plot widget (curve types 6 and 7): a QwtPlot3D view
// in place of the QwtPlot, with its property panel, drawn from the plot
// node's values normalised to [0, 1] and labelled with the real ranges. The
// plot widget owns it in those modes only and forwards its 3-D members here.
class Plot3DMode
{
public:
    // The real ranges the axes of a 3-D view were last labelled with; drawn
    // is false until something was drawn.
    struct Ranges3D
    {
        bool drawn = false;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
    };

    // The views are children of `host` and go into its layout.
    Plot3DMode(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotEx* host);
    ~Plot3DMode();

    Qwt3D::SurfacePlot* scatterView() const { return m_scatterView; }
    Qwt3D::SurfacePlot* surfaceView() const { return m_surfaceView; }
    Scatter3DPropertyWidget* scatterPanel() const { return m_scatterPanel; }
    Surface3DPropertyWidget* surfacePanel() const { return m_surfacePanel; }
    bool isColorLegendHidden() const { return m_colorLegendHidden; }
    const Ranges3D& ranges3D() const { return m_ranges3D; }

    void createScatterView();
    void createSurfaceView();
    void plotScatter();
    void plotSurface();
    // A surface over the plotted values: x along the columns, y along the
    // rows, as the node's axis keys choose.
    void plotGrid(Qwt3D::SurfacePlot* view);
    // Points whose coordinates are three plotted columns (byRows: the points
    // are the rows) or three plotted rows.
    void plotPoints(bool byRows, int a, int b, int c);
    // Hands the normalised points (first mesh dimension outer) to the view
    // as an outer x inner mesh; the points are deleted.
    void createMesh(Qwt3D::SurfacePlot* view, QList<Qwt3D::Triple*>* points, int outer, int inner);
    void applyLook(Qwt3D::SurfacePlot* view);
    void applyScales(Qwt3D::SurfacePlot* view, double xmin, double xmax, double ymin, double ymax, double zmin,
                     double zmax);
    // The scatter view's three plotted lines were chosen anew.
    void indexXYZChanged(int xIndex, int yIndex, int zIndex);
    // Shows or hides the colour legend of the views.
    void toggleColorLegend();
    // Shows and raises the panel of the view.
    void showPanel();
    void hidePanels();

private:
    QwtPlotEx* m_host;
    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
    Qwt3D::SurfacePlot* m_scatterView = nullptr;
    Qwt3D::SurfacePlot* m_surfaceView = nullptr;
    Scatter3DPropertyWidget* m_scatterPanel = nullptr;
    Surface3DPropertyWidget* m_surfacePanel = nullptr;
    bool m_colorLegendHidden = false;
    Ranges3D m_ranges3D;
    // A node without the style record (a 3-D plot node, an older file) gets
    // a default one of its own.
    std::unique_ptr<KVB::Interfaces::Scatter3DProperty> m_scatterFallback;
    std::unique_ptr<KVB::Interfaces::Surface3DProperty> m_surfaceFallback;
};
