#pragma once

#include <QPointer>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

#include <functional>
#include <memory>

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <armadillo>

class PlotPicker;
class QAction;
class QComboBox;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotItem;
class QwtPlotMultiBarChart;
class QwtSymbol;
class InternalScatterColPropertyWidget;
class MarkingGestures;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
}
} // namespace KVB

// What one 2-D plot keeps about its items, apart from any editor: the series
// by kind, one marker curve per marked GUID, the label and point registries,
// and the marks themselves. The plot widget owns it and fills the series
// registry while it draws; the picker's marking gestures land here (its
// MarkingGestures find what they reach); after every change of the marks
// the node's marked list is written, which is how a reopened window, the
// table half and the range commands see them. The property editor's
// scatter panels (ScatterPanels) choose the point labels drawn here.
class PlotState : public QObject
{
    Q_OBJECT
public:
    // Series kinds of the registry.
    enum Kind { KindLine = 0, KindDot = 1, KindArea = 3, KindStick = 4 };

    // The pointers are kept, not owned. Marking gestures of the picker (and
    // its rectangle overlay) are connected here.
    PlotState(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, PlotPicker* picker,
              QObject* parent = nullptr);
    ~PlotState() override;

    KVB::Interfaces::NodeMatrixSubSetPlot* node() const { return m_node; }
    QwtPlot* plot() const { return m_plot; }

    // Replaces the marks by the given GUIDs (rows or columns) and draws a
    // marker over each marked curve or point.
    void markThis(const QStringList& guids, bool isRow);
    // Removes every mark.
    void removeAllMarks();
    // Marks kept in the node from an earlier opening come back on the plot
    // (nothing when the plot shows marks already).
    void restoreMarks();
    QStringList markedGuids() const { return m_markSymbols.keys(); }
    // The style every marker is drawn in: red-rimmed, blue-hatched circles.
    static QwtSymbol* newMarkSymbol();

    // Registers a series item drawn by the plot widget (kind as in Kind); a
    // curve drawn again is registered once.
    void addSeries(int kind, QwtPlotCurve* curve);
    void setBarChart(int count, QwtPlotMultiBarChart* chart);
    // Point `point` of an internal scatter is drawn at `position` of `curve`.
    void registerPoint(int point, QwtPlotCurve* curve, int position);
    // Detaches and deletes every series item (and the marks). Items their
    // owners delete (OwnedPlotItem: symbol curves, prediction items) are
    // only detached.
    void clearSeriesItems();
    // Drops the item from the registry of its kind (the item stays).
    void removeSeriesItem(QwtPlotItem* item, int kind);
    // A symbol curve's class curves enter the registry of dot series (and so
    // the editor's tree) when `on`, and leave it otherwise.
    void addSymbolCurveItems(SymbolCurve* curve, bool on);
    // The wrapped and class curves of a symbol curve leave the registry;
    // its labels go.
    void removeSymbolCurveItems(SymbolCurve* curve);
    // Drops the symbol curve from the map of symbol curves.
    void forgetSymbolCurve(SymbolCurve* curve);
    // Drops a label from the label registry; an entry left without labels
    // goes too.
    void forgetLabel(QwtPlotItem* label);
    void forgetLabels(const QSet<QwtPlotItem*>& labels);
    // The labels of one curve: its old labels go, then one label per point
    // from `texts` (a short list labels the first points only; an empty one
    // leaves the curve unlabelled).
    void setCurveLabels(QwtPlotCurve* curve, const QStringList& texts);
    // Antialiasing of every series item and the bar chart; the flag is
    // stored in the node's canvas style even while the plot has no series.
    void setAntialiased(bool on);

    // ---- point labels of scatter plots (the editor's scatter panels choose
    // them)
    // Label texts of a result plot's curve for label source n (-1 running
    // numbers, then the name lines, then the value lines of its matrix).
    void resultScatterLabels(const QwtPlotCurve* curve, QStringList& labels, int n) const;
    // The labels of `curve` at its points, from `texts` (a shorter list
    // labels only the points it has texts for).
    void addLabels(QwtPlotCurve* curve, const QStringList& texts);
    // A label of `owner` at point `index` of `at`.
    void addLabel(QwtPlotCurve* owner, QwtPlotCurve* at, int index, const QString& text);
    void deleteAllLabels();
    // Hides or shows the labels of `curve`, of every curve when null.
    void setLabelsHidden(bool hide, QwtPlotCurve* curve);
    // The text of a label: seven blanks keep it clear of its point.
    static QString labelText(const QString& text);
    // Texts of the classes of a class vector: the distinct values
    // ascending, then "NaN" when a value is missing.
    static QStringList classTexts(const arma::vec& classes);

    // ---- per-sample symbol panels of result plots, by symbol curve key:
    // the editor builds them, an entry goes with its curve
    QMap<QString, InternalScatterColPropertyWidget*> m_scatterColPanels;

    // ---- one-by-one marks kept with the node beside its marked list
    // Writes one point list per mark into the node.
    void saveMarkObjects();

    QPointF plotToCanvas(const QPointF& p) const;
    // The registered curves of a series kind.
    QList<QwtPlotCurve*> seriesCurves(int kind) const;
    void replot();

    // ---- read and written by the plot widget, the window and the editor
    QMap<QString, QwtPlotCurve*> m_markSymbols;    // marked GUID -> its marker curve (owned)
    QComboBox* m_markKindCombo = nullptr;          // 0 samples (rows), else variables
    QAction* m_markOneByOneAction = nullptr;
    QMap<QString, SymbolCurve*> m_symbolCurves;
    QMap<QwtPlotItem*, QList<QwtPlotItem*>> m_labels;
    QMap<int, QwtPlotCurve*> m_pointCurve;         // point number -> curve showing it
    QMap<int, int> m_pointPosition;                // point number -> position in that curve
    // Series items by kind (see Kind), key = GUID.
    QMap<int, QMap<QString, QwtPlotItem*>> m_series;
    QwtPlotMultiBarChart* m_barChart = nullptr;
    bool m_hasSpectrogram = false;

    // ---- what the marking gestures (MarkingGestures) work with
    bool isResult() const;
    bool isInterior() const;
    int rowColType() const;
    // 0 samples, 1 variables.
    int markKind() const;
    // The GUIDs of the points of a curve: columns when the curves are rows.
    QStringList pointGuids() const;
    // Where point `row` of an internal scatter is drawn; false when no
    // curve shows it.
    bool interiorPoint(int row, QPointF* point) const;
    // The three mark operations: a marked GUID is unmarked when `remove` is
    // set, an unmarked one marked when `add` is set.
    void markCurve(QwtPlotCurve* curve, bool remove, bool add);
    void markPointsOfGuid(const QString& guid, int index, bool remove, bool add);
    void markPoint(const QPointF& point, const QString& guid, bool remove, bool add);
    // One marking gesture: `interior` does it on an internal scatter (and
    // says so); otherwise `onCurves` gets the curves marks are taken from
    // and whether marks cover whole curves, and says whether it hit
    // anything. The marks are shown after any gesture that did something.
    void runMarking(const std::function<bool()>& interior, bool forRectOrReverse,
                    const std::function<bool(const QList<QwtPlotCurve*>& curves, bool wholeCurves)>& onCurves);

signals:
    // A series (its GUID) or bar series (its number from 1) was registered,
    // or a series dropped: the editor's tree follows these.
    void itemKeyAdded(const QString& key);
    void itemKeyRemoved(const QString& key);
    // Every series was cleared (their panels are stale now).
    void seriesCleared();
    // The symbol curve of a per-sample panel went; the panel, taken out of
    // the map, is for its builder to delete.
    void scatterColPanelDropped(InternalScatterColPropertyWidget* panel);

public slots:
    void addLineSlot(QwtPlotCurve* curve);
    void addAreaSlot(QwtPlotCurve* curve);
    void addDotSlot(QwtPlotCurve* curve);
    void addStickSlot(QwtPlotCurve* curve);
    void addBarSlot(int count, QwtPlotMultiBarChart* chart);
    void addSpectrogramSlot();
    // The marking gestures (MarkingGestures does the work). A left press on
    // the canvas (pixels): marks one by one while that action is checked.
    void dataSelected(QPointF point);
    void markWithRect(QPointF from, QPointF to);
    void unmarkWithRect(QPointF from, QPointF to);
    void reverseMarkSlot();

private:
    void clearMarks();
    // Drops the item from every kind of the registry (and its tree row).
    void dropSeries(QwtPlotItem* item);
    // The curves marks are taken from: the scatter curves unless the plot is
    // an internal scatter (for rectangles and reverse), else the line, area
    // or stick curves; empty when the plot has none.
    QList<QwtPlotCurve*> markingCurves(bool forRectOrReverse) const;
    // Whether the marks of `kind` cover whole curves (else single points).
    bool curveWise(int kind) const;
    QwtPlotCurve* newMarker() const;
    // When `guid` is marked: drops its marker if `remove` is set, and says
    // true (nothing more to do); false when it is not marked.
    bool settleMarked(const QString& guid, bool remove);
    // Shows a new marker on the plot as the mark of `guid` (takes it).
    void attachMarker(const QString& guid, QwtPlotCurve* marker);
    QPointF canvasToPlot(const QPointF& p) const;
    QPointF plotToCanvasRight(const QPointF& p) const;
    // Keeps the node's marked list in step with the marks shown.
    void syncNode();
    // syncNode, then replot: ends every change of the marks.
    void showMarks();
    // Deleted curves leave the symbol-curve map, their panels go.
    void forgetDeletedCurves(const QSet<QwtPlotItem*>& deleted);

    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
    QwtPlot* m_plot;
    PlotPicker* m_picker;
    bool m_marksRows = true;
    std::unique_ptr<MarkingGestures> m_gestures;
};
