/*
 * Draws a node's matrix as a 3-D surface or as scattered points. A create method makes the view
 * and its panel; a plot method then reads the node, takes the real range of each axis, scales the
 * coordinates to [0, 1] and passes them through createMesh(), applyLook() and applyScales() in
 * that order. The geometry in the view is thus unit-sized, and the real ranges appear in the axis
 * scales, the legend limits and m_ranges3D. plotScatter() and plotSurface() do nothing while their
 * view or the node is null.
 */
#include "plot2d/view/Plot3DMode.h"

#include <QDialog>

#include "nodes/core/NodeText.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/Scatter3DProperty.h"
#include "nodes/props/Surface3DProperty.h"
#include "plot2d/colours/ColorTable3D.h"
#include "plot2d/view/LabelLinearScale.h"
#include "plot2d/view/PSurface.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot3d/Scatter3DPropertyWidget.h"
#include "plot3d/Surface3DPropertyWidget.h"
#include <armadillo>
#include <qwt3d_enrichment_std.h>
#include <qwt3d_surfaceplot.h>

using namespace KVB::Interfaces;

Plot3DMode::Plot3DMode(NodeMatrixSubSetPlot* node, QwtPlotEx* host) : m_host(host), m_node(node) {}

// The panels go here, in the destructor body, while the fallback records handed to them still
// exist: members are destroyed only after the body has run.
Plot3DMode::~Plot3DMode()
{
    delete m_scatterPanel;
    delete m_surfacePanel;
}

namespace {

// A 3-D view of the plot widget: no shared GL context.
Qwt3D::SurfacePlot* newView3D(QWidget* parent)
{
    auto* view = new Qwt3D::SurfacePlot(parent, static_cast<const QGLWidget*>(nullptr));
    view->setObjectName(QStringLiteral("m_plot3D"));
    return view;
}

// Keeps normalise() from dividing by zero when all values are equal: 3 and 3 become 2.5 and 3.5,
// so the value 3 lands at 0.5, mid-axis.
void widen(double& min, double& max)
{
    if (min == max) {
        min -= 0.5;
        max += 0.5;
    }
}

// (v - min) / (max - min) of every value.
void normalise(arma::vec& v, double min, double max)
{
    v = (v - min) / (max - min);
}

} // namespace

void Plot3DMode::createScatterView()
{
    m_scatterView = newView3D(m_host);
    Scatter3DProperty* p = m_node ? m_node->getScatter3DProperty() : nullptr;
    if (!p) {
        m_scatterFallback.reset(new Scatter3DProperty);
        p = m_scatterFallback.get();
    }
    m_scatterView->setPlotStyle(Qwt3D::Dot(static_cast<double>(p->pointSize), true));
    m_scatterPanel = new Scatter3DPropertyWidget(m_node, m_scatterView, p);
    m_host->setCentralView(m_scatterView);
    m_scatterView->show();
    m_scatterView->setTitle(KVB::Interfaces::NodeText::shown(p->tittle));
    m_scatterView->showColorLegend(true);
}

void Plot3DMode::createSurfaceView()
{
    m_surfaceView = newView3D(m_host);
    Surface3DProperty* p = m_node ? m_node->getSurface3DProperty() : nullptr;
    if (!p) {
        m_surfaceFallback.reset(new Surface3DProperty);
        p = m_surfaceFallback.get();
    }
    m_surfacePanel = new Surface3DPropertyWidget(m_node, m_surfaceView, p);
    m_host->setCentralView(m_surfaceView);
    m_surfaceView->show();
    m_surfaceView->showColorLegend(true);
}

void Plot3DMode::plotScatter()
{
    if (!m_scatterView || !m_node)
        return;
    const int exterior = m_node->getExteriorPlotType();
    // Type 1 draws points from the first three plotted columns or rows, type 0 draws the whole
    // matrix as a grid in the scatter view; other values draw nothing.
    if (exterior == 1) {
        const int R = m_node->getPlotRowColType();
        if (R == 1)
            plotPoints(true, 0, 1, 2);
        else if (R == 0)
            plotPoints(false, 0, 1, 2);
    } else if (exterior == 0) {
        plotGrid(m_scatterView);
    }
}

void Plot3DMode::plotSurface()
{
    if (m_surfaceView && m_node)
        plotGrid(m_surfaceView);
}

// Reads the axis values, then the z range, and builds the points last. Every early return comes
// before the list is allocated, so none of them has anything to free; keep new checks above that
// point as well. The view and m_node are used unchecked, so the caller must test both.
void Plot3DMode::plotGrid(Qwt3D::SurfacePlot* view)
{
    const int R = m_node->getMatRowNum();
    const int C = m_node->getMatColNum();
    if (R <= 0 || C <= 0)
        return;
    const NodeMatrix* parent = m_node->getParentMatrix();
    const QString running = QStringLiteral("theNumberFromOne");
    const QString xKey = m_node->getAxisXKey();
    const QString yKey = m_node->getAxisYKey();
    // A key naming a label line (numeric flag false) draws nothing.
    if ((xKey != running && !m_node->isAxisXNumeric()) || (yKey != running && !m_node->isAxisYNumeric()))
        return;

    arma::vec X(static_cast<arma::uword>(C));
    arma::vec Y(static_cast<arma::uword>(R));
    // Running numbers start at 1: five columns give 1 to 5, which normalise to 0, 0.25, 0.5, 0.75
    // and 1.
    if (xKey == running) {
        X = arma::linspace<arma::vec>(1, C, static_cast<arma::uword>(C));
    } else {
        const int xRow = parent ? parent->getXrowGUIDs().indexOf(xKey) : -1;
        if (xRow < 0)
            return;
        for (int j = 0; j < C; ++j)
            X(j) = m_node->getX(xRow, j);
    }
    if (yKey == running) {
        Y = arma::linspace<arma::vec>(1, R, static_cast<arma::uword>(R));
    } else {
        const int yCol = parent ? parent->getYcolGUIDs().indexOf(yKey) : -1;
        if (yCol < 0)
            return;
        for (int i = 0; i < R; ++i)
            Y(i) = m_node->getY(i, yCol);
    }
    double zmin = 0.0, zmax = 0.0;
    if (!m_node->getMatDataMinMax(zmin, zmax))
        return;
    double xmin = X.min(), xmax = X.max(), ymin = Y.min(), ymax = Y.max();
    widen(xmin, xmax);
    widen(ymin, ymax);
    widen(zmin, zmax);
    normalise(X, xmin, xmax);
    normalise(Y, ymin, ymax);

    auto* points = new QList<Qwt3D::Triple*>;
    points->reserve(R * C);
    // Rows outer and columns inner, to match the R x C mesh below; PSurface hands the points out
    // purely in list order, so another nesting would misplace them.
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j)
            points->append(new Qwt3D::Triple(X(j), Y(i), (m_node->getMatData(i, j) - zmin) / (zmax - zmin)));
    createMesh(view, points, R, C);
    delete points;
    applyLook(view);
    applyScales(view, xmin, xmax, ymin, ymax, zmin, zmax);
}

void Plot3DMode::plotPoints(bool byRows, int a, int b, int c)
{
    if (!m_scatterView || !m_node)
        return;
    const int R = m_node->getMatRowNum();
    const int C = m_node->getMatColNum();
    // With 100 rows and 3 columns by rows, lines is 3 and n is 100: a, b and c must lie in 0 to 2,
    // and the mesh gets 3 x 100 points. With fewer than three columns the default choice 0, 1, 2
    // draws nothing.
    const int lines = byRows ? C : R;     // where a, b and c point
    const int n = byRows ? R : C;         // the points
    if (n <= 0 || a < 0 || b < 0 || c < 0 || a >= lines || b >= lines || c >= lines)
        return;
    arma::vec X(static_cast<arma::uword>(n)), Y(static_cast<arma::uword>(n)), Z(static_cast<arma::uword>(n));
    for (int k = 0; k < n; ++k) {
        X(k) = byRows ? m_node->getMatData(k, a) : m_node->getMatData(a, k);
        Y(k) = byRows ? m_node->getMatData(k, b) : m_node->getMatData(b, k);
        Z(k) = byRows ? m_node->getMatData(k, c) : m_node->getMatData(c, k);
    }
    double xmin = X.min(), xmax = X.max(), ymin = Y.min(), ymax = Y.max(), zmin = Z.min(), zmax = Z.max();
    widen(xmin, xmax);
    widen(ymin, ymax);
    widen(zmin, zmax);
    normalise(X, xmin, xmax);
    normalise(Y, ymin, ymax);
    normalise(Z, zmin, zmax);
    // The points repeated once per other line: the mesh needs two dimensions
    // and every mesh line lies on the same points.
    auto* points = new QList<Qwt3D::Triple*>;
    points->reserve(R * C);
    for (int line = 0; line < lines; ++line)
        for (int k = 0; k < n; ++k)
            points->append(new Qwt3D::Triple(X(k), Y(k), Z(k)));
    createMesh(m_scatterView, points, lines, n);
    delete points;
    applyLook(m_scatterView);
    applyScales(m_scatterView, xmin, xmax, ymin, ymax, zmin, zmax);
}

// The surface is a local object, so the view must have taken over the data by the time create()
// returns. Its destructor then deletes the triples, which leaves the caller's list full of dead
// pointers; the caller may only delete the list itself.
void Plot3DMode::createMesh(Qwt3D::SurfacePlot* view, QList<Qwt3D::Triple*>* points, int outer, int inner)
{
    // The view's GL context has to be current, since building the data may issue GL calls.
    view->makeCurrent();
    PSurface surface(*view, points);     // deletes the points
    surface.setMesh(static_cast<unsigned>(outer), static_cast<unsigned>(inner));
    surface.setPeriodic(true, true);
    surface.setReadPosition(0);
    surface.create();
}

// Draws the chosen lines again in the node's row or column mode. A negative index leaves the
// picture as it is.
void Plot3DMode::indexXYZChanged(int xIndex, int yIndex, int zIndex)
{
    if (xIndex < 0 || yIndex < 0 || zIndex < 0 || !m_node)
        return;
    const int R = m_node->getPlotRowColType();
    if (R == 1)
        plotPoints(true, xIndex, yIndex, zIndex);
    else if (R == 0)
        plotPoints(false, xIndex, yIndex, zIndex);
    if (m_scatterView)
        m_scatterView->updateGL();
}

// Sets the viewpoint, colours and axis names, and turns axis autoscaling on for the update of the
// data; applyScales() turns it off again, so it has to run afterwards.
void Plot3DMode::applyLook(Qwt3D::SurfacePlot* view)
{
    view->setRotation(30, 0, 15);
    view->setViewportShift(0.05, 0);
    view->setScale(1, 1, 1);
    view->setZoom(0.95);
    Qwt3D::CoordinateSystem* coords = view->coordinates();
    for (Qwt3D::Axis& axis : coords->axes)
        axis.setAutoScale(true);

    auto* color = new Qwt3D::StandardColor(view, 100);
    Qwt3D::ColorVector table;
    // Qwt3D takes colour parts from 0 to 1, so a red of 51 becomes 0.2.
    for (const QColor& c : ColorTable3D::colors())
        table.push_back(Qwt3D::RGBA(c.red() / 255.0, c.green() / 255.0, c.blue() / 255.0, 1.0));
    color->setColorVector(table);
    view->setMeshColor(Qwt3D::RGBA(0, 0, 0, 0));
    view->setMeshLineWidth(0.0001);
    view->setDataColor(color);
    view->updateData();
    view->updateNormals();
    // A redraw keeps the legend as it was last toggled.
    view->showColorLegend(!m_colorLegendHidden);
    view->updateGL();
    view->legend()->setMajors(7);
    view->legend()->setMinors(5);

    coords->setStyle(Qwt3D::BOX, Qwt3D::X1, Qwt3D::Y1, Qwt3D::Z1);
    coords->axes[Qwt3D::Z1].setLabel(true);
    coords->setNumberColor(Qwt3D::RGBA(1, 0, 0, 1));
    static const struct
    {
        Qwt3D::AXIS axis;
        const char* name;
    } names[] = {{Qwt3D::X1, "X1"}, {Qwt3D::X2, "X2"}, {Qwt3D::X3, "X3"}, {Qwt3D::X4, "X4"},
                 {Qwt3D::Y1, "Y1"}, {Qwt3D::Y2, "Y2"}, {Qwt3D::Y3, "Y3"}, {Qwt3D::Y4, "Y4"},
                 {Qwt3D::Z1, "Z1"}, {Qwt3D::Z2, "Z2"}, {Qwt3D::Z3, "Z3"}, {Qwt3D::Z4, "Z4"}};
    for (const auto& n : names)
        coords->axes[n.axis].setLabelString(QLatin1String(n.name));
}

// Labels the unit-sized geometry with the real values: with xmin 10 and xmax 30, the point drawn
// at 0.5 stands for 20.
void Plot3DMode::applyScales(Qwt3D::SurfacePlot* view, double xmin, double xmax, double ymin, double ymax,
                             double zmin, double zmax)
{
    Qwt3D::CoordinateSystem* coords = view->coordinates();
    for (Qwt3D::Axis& axis : coords->axes) {
        axis.setAutoScale(false);
        axis.setMajors(5);
        axis.setMinors(4);
    }
    // Puts standard scales on every axis, so it must come before the setScale() calls, which it
    // would otherwise undo.
    coords->setStandardScale();
    for (Qwt3D::AXIS a : {Qwt3D::X1, Qwt3D::X2, Qwt3D::X3, Qwt3D::X4})
        coords->axes[a].setScale(new LabelLinearScale(xmin, xmax));
    for (Qwt3D::AXIS a : {Qwt3D::Y1, Qwt3D::Y2, Qwt3D::Y3, Qwt3D::Y4})
        coords->axes[a].setScale(new LabelLinearScale(ymin, ymax));
    for (Qwt3D::AXIS a : {Qwt3D::Z1, Qwt3D::Z2, Qwt3D::Z3, Qwt3D::Z4})
        coords->axes[a].setScale(new LabelLinearScale(zmin, zmax));
    view->legend()->setLimits(zmin, zmax);
    m_ranges3D.drawn = true;
    m_ranges3D.xmin = xmin;
    m_ranges3D.xmax = xmax;
    m_ranges3D.ymin = ymin;
    m_ranges3D.ymax = ymax;
    m_ranges3D.zmin = zmin;
    m_ranges3D.zmax = zmax;
    view->updateGL();
}

void Plot3DMode::toggleColorLegend()
{
    for (Qwt3D::SurfacePlot* view : {m_scatterView, m_surfaceView}) {
        if (!view)
            continue;
        // The flag still holds the old state here: true means the legend is hidden, so passing it
        // on as it stands shows the legend.
        view->showColorLegend(m_colorLegendHidden);
        m_colorLegendHidden = !m_colorLegendHidden;
        view->updateGL();
    }
}

void Plot3DMode::showPanel()
{
    QDialog* panel = m_scatterPanel ? static_cast<QDialog*>(m_scatterPanel) : m_surfacePanel;
    if (panel) {
        panel->show();
        panel->raise();
        panel->activateWindow();
    }
}

void Plot3DMode::hidePanels()
{
    if (m_scatterPanel)
        m_scatterPanel->hide();
    if (m_surfacePanel)
        m_surfacePanel->hide();
}
