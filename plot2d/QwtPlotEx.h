#pragma once

#include <QPointer>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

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
    QwtPlotMultiBarChart* getBarChart() const { return m_barChart; }
    QwtPlotSpectrogram* getSpectrogram() const { return m_spectrogram; }
    QAction* legendAction() const { return m_legendAction; }
    // The context menu's "Switch to Data" (null in the 3-D modes).
    QAction* getSwitchToDataAction() const { return m_showDataAction; }
    QMenu* menu2D() const { return m_menu2D; }
    const QVector<QwtPlotCurve*>& internalScatterCurves() const { return m_scatterCurves; }
    KVB::Interfaces::NodeMatrixSubSetPlot* node() const { return m_node; }

    void plotByCurveType();
    void resetNameSelections(bool isRow);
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

public slots:
    void zoomStateOff();
    void zoomRange();
    void emitShowDataSignal();
    void plotThis(QwtPlotCurve* curve, arma::vec& x, arma::vec& y, QwtPlotCurve::CurveStyle style);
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
    void exportPdf();
    void slot_addToFavorites();
    // Makes a row or column set of the marked samples or variables (a
    // result plot asks the main window instead). No menu entry runs it.
    void createRangeAction();

private:
    enum SeriesKind { KindLine = 0, KindDot = 1, KindArea = 3, KindStick = 4 };
    void setCentralView(QWidget* view);
    void build2DMenu();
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
    void registerPoints(const QVector<QwtPlotCurve*>& curveOfPoint, const QVector<int>& positions);
    QwtPlotCurve* addScatterCurve(const QString& title, const QString& guid, const QVector<double>& x,
                                  const QVector<double>& y);
    // Scatter plots: their axes leave a margin around the points (see
    // PaddedScaleEngine).
    void usePaddedScales();
    void autoScaleAxes();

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
    QwtPlotMultiBarChart* m_barChart = nullptr;
    QwtPlotSpectrogram* m_spectrogram = nullptr;
    QVector<QwtPlotCurve*> m_scatterCurves;
    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
};
