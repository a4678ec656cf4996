#pragma once

#include <functional>

#include <QDialog>
#include <QMap>
#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVector>

class PlotCurve;
class PlotPicker;
class PropertyTreeView;
class QAction;
class QComboBox;
class QwtPlot;
class QwtPlotCanvas;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotItem;
class QwtPlotMultiBarChart;
class QwtSymbol;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
}
} // namespace KVB

// The property dialog of a 2-D plot: the tree of the plot's items, the mark
// symbols of marked points and the registries the plot widget fills while it
// draws. This version keeps the registries, marks and labels that the plot
// widget and window rely on; the per-item editor panels come with the
// property editor itself.
class Property : public QDialog
{
    Q_OBJECT
public:
    Property(KVB::Interfaces::NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
             QwtPlotGrid* grid, QObject* further, QWidget* parent);
    ~Property() override;

    void createDotRootWidget();
    // One label per column (row) of the plotted subset: n = -1 running
    // numbers; n below the number of label rows (name columns) that name
    // line; above it X row (Y column) n minus that number.
    void colScatterLabels(QStringList& labels, int n) const;
    void rowScatterLabels(QStringList& labels, int n) const;
    // Replaces the marks by the given GUIDs (rows or columns) and draws a
    // marker over each marked curve or point.
    void markThis(QStringList& guids, bool isRow);
    // Removes every mark.
    void removeAllMarks();
    // The style every marker is drawn in: red-rimmed, blue-hatched circles.
    static QwtSymbol* newMarkSymbol();
    // Detaches and deletes every series item drawn by the plot widget.
    void clearSeriesItems();
    // 0 line, 1 dot, 3 area, 4 stick.
    void removeSeriesItem(QwtPlotItem* item, int kind);
    void removeSymbolCurveItems(SymbolCurve* curve);
    void addSymbolCurveItems(SymbolCurve* curve, bool on, bool);
    void applyDotPropertyToCurve(SymbolCurve* symbolCurve, QwtPlotCurve* curve, int index);
    void showDotPropertyWidget(QString key);
    QPointF plotToCanvas(const QPointF& p) const;
    QwtPlot* plot() const { return m_plot; }
    QWidget* widgetContainer() const { return m_container; }
    PropertyTreeView* propertyTree() const { return m_tree; }

    // ---- read and written by the plot widget and window
    QMap<QString, QwtPlotCurve*> m_markSymbols;    // marked GUID -> its marker curve (owned)
    QComboBox* m_markKindCombo = nullptr;          // 0 samples (rows), else variables
    QAction* m_markOneByOneAction = nullptr;
    QwtPlotCurve* m_handleCurve = nullptr;
    QObject* m_legendPanel = nullptr;              // the legend panel while shown
    QMap<QString, SymbolCurve*> m_symbolCurves;
    QMap<QwtPlotItem*, QList<QwtPlotItem*>> m_labels;
    QWidget* m_labelPanel = nullptr;
    QMap<int, QwtPlotCurve*> m_pointCurve;         // point number -> curve showing it
    QMap<int, int> m_pointPosition;                // point number -> position in that curve
    // Series items by kind (0 line, 1 dot, 3 area, 4 stick), key = GUID.
    QMap<int, QMap<QString, QwtPlotItem*>> m_series;
    QwtPlotMultiBarChart* m_barChart = nullptr;
    bool m_hasSpectrogram = false;

public slots:
    void addLineSlot(QwtPlotCurve* curve);
    void addAreaSlot(QwtPlotCurve* curve);
    void addDotSlot(QwtPlotCurve* curve);
    void addStickSlot(QwtPlotCurve* curve);
    void addBarSlot(int count, QwtPlotMultiBarChart* chart);
    void addSpectrogramSlot();
    void addObjItemSlot(PlotCurve* object);
    void deleteObjItemSlot(PlotCurve* object);
    void currentSelectedSlot(QwtPlotItem* item);
    void dataSelected(QPointF point);
    void markWithRect(QPointF from, QPointF to);
    void unmarkWithRect(QPointF from, QPointF to);
    void renderAntialiasedSlot(int state);
    void slot_legendChecked(const QVariant& itemInfo, bool on, int index);
    void reverseMarkSlot();
    void scatterLabelChangedCheckBox();
    void scatterLabelChangedInteriorColCheckBox();
    void scatterLabelChangedAlgorithmInteriorColCheckBox();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void addSeries(int kind, QwtPlotCurve* curve);
    void clearMarks();
    QList<QwtPlotCurve*> seriesCurves(int kind) const;
    // The curves marks are taken from: the scatter curves unless the plot is
    // an internal scatter (for rectangles and reverse), else the line, area
    // or stick curves; empty when the plot has none.
    QList<QwtPlotCurve*> markingCurves(bool forRectOrReverse) const;
    bool isResult() const;
    bool isInterior() const;
    int rowColType() const;
    // 0 samples, 1 variables.
    int markKind() const;
    // Whether the marks of `kind` cover whole curves (else single points).
    bool curveWise(int kind) const;
    QStringList pointGuids() const;
    QwtPlotCurve* newMarker() const;
    // When `guid` is marked: drops its marker if `remove` is set, and says
    // true (nothing more to do); false when it is not marked.
    bool settleMarked(const QString& guid, bool remove);
    // Shows a new marker on the plot as the mark of `guid` (takes it).
    void attachMarker(const QString& guid, QwtPlotCurve* marker);
    // Where point `row` of an internal scatter is drawn; false when no
    // curve shows it.
    bool interiorPoint(int row, QPointF* point) const;
    // The three mark operations: a marked GUID is unmarked when `remove` is
    // set, an unmarked one marked when `add` is set.
    void markCurve(QwtPlotCurve* curve, bool remove, bool add);
    void markPointsOfGuid(const QString& guid, int index, bool remove, bool add);
    void markPoint(const QPointF& point, const QString& guid, bool remove, bool add);
    void markOneByOne(const QPointF& pos);
    bool markOneByOneInteriorScatter(const QPoint& pos);
    bool markRectInteriorScatter(const QRectF& rect, bool mark);
    bool reverseMarkInteriorScatter();
    void markWithRectangle(QPointF from, QPointF to, bool mark);
    // One marking gesture: `interior` does it on an internal scatter (and
    // says so); otherwise `onCurves` gets the curves marks are taken from
    // and whether marks cover whole curves, and says whether it hit
    // anything. The marks are shown after any gesture that did something.
    void runMarking(const std::function<bool()>& interior, bool forRectOrReverse,
                    const std::function<bool(const QList<QwtPlotCurve*>& curves, bool wholeCurves)>& onCurves);
    QPointF canvasToPlot(const QPointF& p) const;
    QPointF plotToCanvasRight(const QPointF& p) const;
    // Keeps the node's marked list in step with the marks shown.
    void syncNode();
    void replot();
    // syncNode, then replot: ends every change of the marks.
    void showMarks();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    PlotPicker* m_picker;
    QwtPlot* m_plot;
    QwtPlotCanvas* m_canvas;
    QwtPlotGrid* m_grid;
    PropertyTreeView* m_tree;
    QWidget* m_container;
    bool m_marksRows = true;
};
