#pragma once

#include <QPointer>
#include <memory>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/Plot3DMode.h"
#include "plot2d/view/SeriesPlotter.h"

#include <QStringList>
#include <QVector>
#include <QWidget>
#include <armadillo>
#include <qwt_plot_curve.h>

class PlotPicker;
class PlotState;
class Property;
class QAction;
class QMenu;
class QwtPlot;
class QwtColumnSymbol;
class QwtPlotCanvas;
class QwtPlotGrid;
class QwtPlotMultiBarChart;
class QwtPlotSpectrogram;
class QwtPlotZoomerEx;
class SymbolCurve;
class Scatter3DPropertyWidget;
class Surface3DPropertyWidget;

namespace Qwt3D {
class SurfacePlot;
struct Triple;
} // namespace Qwt3D

namespace KVB {
namespace Interfaces {
class AreaProperty;
class BarProperty;
class DotProperty;
class InternalScatterColProperty;
class LineProperty;
class NodeMatrixSubSetPlot;
class StickProperty;
} // namespace Interfaces
} // namespace KVB

// The widget that shows one plot node: a QwtPlot styled from the node's
// style records, with picker, zoomer, panner, magnifier, the plot's state
// (series, marks; PlotState), property editor and legend, arranging the
// node's curves by its curve type from the series SeriesExtractor reads out
// of the node. Result windows draw their own curves through plotThis.
class QwtPlotEx : public QWidget
{
    Q_OBJECT
public:
    QwtPlotEx(KVB::Interfaces::NodeMatrixSubSetPlot* node, QWidget* parent);
    ~QwtPlotEx() override;

    QwtPlot* getPlot() const { return m_plot; }
    Property* getProperty() const { return m_property; }
    // The plot's series, marks and registries (null in the 3-D modes).
    PlotState* plotState() const { return m_plotState; }
    PlotPicker* getPlotPicker() const { return m_picker; }
    QwtPlotZoomerEx* getZoomer() const { return m_zoomer; }
    QwtPlotMultiBarChart* getBarChart() const;
    QwtPlotSpectrogram* getSpectrogram() const { return m_spectrogram; }
    QAction* legendAction() const { return m_legendAction; }
    // The context menu's "Switch to Data" (null in the 3-D modes).
    QAction* getSwitchToDataAction() const { return m_showDataAction; }
    QMenu* menu2D() const { return m_menu2D; }
    const QVector<QwtPlotCurve*>& internalScatterCurves() const;
    KVB::Interfaces::NodeMatrixSubSetPlot* node() const { return m_node; }

    // The 3-D modes (curve types 6 and 7, Plot3DMode): a QwtPlot3D view in
    // place of the QwtPlot, with its panel and a short menu; null in the 2-D
    // modes.
    Qwt3D::SurfacePlot* scatterView() const { return m_mode3D ? m_mode3D->scatterView() : nullptr; }
    Qwt3D::SurfacePlot* surfaceView() const { return m_mode3D ? m_mode3D->surfaceView() : nullptr; }
    Scatter3DPropertyWidget* scatterPanel() const { return m_mode3D ? m_mode3D->scatterPanel() : nullptr; }
    Surface3DPropertyWidget* surfacePanel() const { return m_mode3D ? m_mode3D->surfacePanel() : nullptr; }
    QMenu* menu3D() const { return m_menu3D; }
    bool isColorLegendHidden() const { return m_mode3D && m_mode3D->isColorLegendHidden(); }
    // The real ranges the axes of a 3-D view were last labelled with (the
    // data are drawn normalised to [0, 1]); drawn is false until something
    // was drawn.
    using Ranges3D = Plot3DMode::Ranges3D;
    const Ranges3D& ranges3D() const;

    void plotByCurveType();
    void resetNameSelections(bool isRow);
    // Puts the plot or a 3-D view into the widget (a box layout, margin 0).
    void setCentralView(QWidget* view);
    void setupCanvasAndGrid();
    void applyTitleProperty();
    void applyAxisXProperty();
    void applyAxisYProperty();
    void setupAxesAndNavigation(QwtPlot* plot);
    void setupLegend();

    static void applyLineProperty(const KVB::Interfaces::LineProperty* p, QwtPlotCurve* curve);
    static void applyStickProperty(const KVB::Interfaces::StickProperty* p, QwtPlotCurve* curve);
    static void applyAreaProperty(const KVB::Interfaces::AreaProperty* p, QwtPlotCurve* curve);
    static void applyDotProperty(const KVB::Interfaces::DotProperty* p, QwtPlotCurve* curve);
    static void applyScatterColProperty(const KVB::Interfaces::InternalScatterColProperty* p, QwtPlotCurve* curve);
    // The same on the curve a symbol curve wraps.
    static void applyScatterColProperty(const KVB::Interfaces::InternalScatterColProperty* p, SymbolCurve* curve);
    void applyBarProperty(const KVB::Interfaces::BarProperty* p, int series);
    // The column symbol of a bar series in the given style (caller owns it).
    static QwtColumnSymbol* barSymbol(const KVB::Interfaces::BarProperty* p);

    // Class value of every point of a "Column First" internal scatter, in
    // the subset's row order. False when the symbol column key names no Y
    // column of the parent matrix.
    bool symbolColumnValues(arma::vec& values) const;
    // Texts of the chosen name line / values of the chosen data line, one
    // per point, in the subset's order.
    void axisXLabels(QStringList& labels) const;
    void axisXValues(arma::vec& values) const;

    // Writes the plot to file (PDF by its suffix); false when the file
    // cannot be written.
    bool exportPdfTo(const QString& file, const QSizeF& sizeMM, int dpi);
    // The same for any plot: written beside the target and renamed over it
    // only when complete, so a failed export keeps an earlier file.
    static bool writePdf(QwtPlot* plot, const QString& file, const QSizeF& sizeMM, int dpi);
    // The plot on an A4 page at screen resolution (the tree's "Save as PDF
    // File"), as safely: false when the file cannot be written.
    static bool writeA4Pdf(QwtPlot* plot, const QString& file);

public slots:
    void zoomStateOff();
    void zoomRange();
    void emitShowDataSignal();
    void plotThis(QwtPlotCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style);
    // Draws the curve the symbol curve wraps.
    void plotThis(SymbolCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style);
    void slot_deletedGUIDs(QStringList deletedGUIDs, bool isRow);
    void slot_deletedFixRowGUIDs(QStringList deletedGUIDs);
    void slot_deletedFixColGUIDs(QStringList deletedGUIDs);

signals:
    void addLineSignal(QwtPlotCurve* curve);
    void addAreaSignal(QwtPlotCurve* curve);
    void addDotSignal(QwtPlotCurve* curve);
    void addStickSignal(QwtPlotCurve* curve);
    void addBarSignal(int count, QwtPlotMultiBarChart* chart);
    void addSpectrogramSignal();
    void zoomStateOffSignal();
    void showSelectedMatrixSignal();
    void letPropertyTreeEmitSignal(QString key);
    void updata_project(QString guid);
    void update_project();
    void createRangeActionSignal(KVB::Interfaces::NodeMatrixSubSetPlot* node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private slots:
    void propertyDialog();
    void showSpectrogram();
    void showHideLegend();
    void indexXYChangedSlot(int xIndex, int yIndex);
    void indexXYZChangedSlot(int xIndex, int yIndex, int zIndex);
    void exportPdf();
    void slot_addToFavorites();
    // Makes a row or column set of the marked samples or variables (a
    // result plot asks the main window instead). No menu entry runs it.
    void createRangeAction();

private:
    using SeriesKind = SeriesPlotter::SeriesKind;
    void build2DMenu();
    void build3DMenu();
    // The 3-D members: Plot3DMode does the work.
    void createScatter3DView();
    void createSurface3DView();
    void plot3DScatter();
    void plot3DSurface();
    // A surface over the plotted values: x along the columns, y along the
    // rows, as the node's axis keys choose.
    void plotGrid3D(Qwt3D::SurfacePlot* view);
    // Points whose coordinates are three plotted columns (byRows: the points
    // are the rows) or three plotted rows.
    void plotPoints3D(bool byRows, int a, int b, int c);
    void apply3DLook(Qwt3D::SurfacePlot* view);
    void apply3DScales(Qwt3D::SurfacePlot* view, double xmin, double xmax, double ymin, double ymax, double zmin,
                       double zmax);
    // The drawing routines: SeriesPlotter does the work.
    void plotLine();
    void plotScatter();
    void plotArea();
    void plotStick();
    void plotBar();
    void plotSeries(SeriesKind kind, int rowColType);
    void plotBarSeries(int rowColType);
    void plotInternalScatter();
    void plotInternalScatterByClass();
    void plotInternalScatterRows();
    void setupSpectrogram();
    void applyAntialiasing();

    QwtPlotZoomerEx* m_zoomer = nullptr;
    QwtPlotZoomerEx* m_zoomer2 = nullptr;
    QAction* m_showDataAction = nullptr;
    QwtPlot* m_plot = nullptr;
    QAction* m_legendAction = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_propertyAction = nullptr;
    QAction* m_zoomRangeMenuAction = nullptr;
    QAction* m_selectMenuAction = nullptr;
    QAction* m_lineMenuAction = nullptr;
    QAction* m_arrowMenuAction = nullptr;
    QAction* m_rectMenuAction = nullptr;
    QAction* m_ovalMenuAction = nullptr;
    QAction* m_textMenuAction = nullptr;
    QwtPlotCanvas* m_canvas = nullptr;
    QwtPlotGrid* m_grid = nullptr;
    PlotState* m_plotState = nullptr;
    Property* m_property = nullptr;
    PlotPicker* m_picker = nullptr;
    QMenu* m_menu2D = nullptr;
    QwtPlotSpectrogram* m_spectrogram = nullptr;
    QMenu* m_menu3D = nullptr;
    // Set in the 2-D modes only.
    std::unique_ptr<SeriesPlotter> m_plotter;
    // Set in the 3-D modes only.
    std::unique_ptr<Plot3DMode> m_mode3D;
    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
};
