#pragma once

#include <memory>

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class DotPropertyWidget;
class DotRootPropertyWidget;
class DotRootPropertyWidget2;
class DrawnObjects;
class PlotCurve;
class PlotPicker;
class PlotState;
class PropertyTreeView;
class ScatterPanels;
class SeriesHitTest;
class QAction;
class QComboBox;
class QSplitter;
class QStandardItem;
class QwtPlot;
class QwtPlotCanvas;
class QwtPlotCurve;
class QwtPlotGrid;
class QwtPlotItem;
class QwtPlotMultiBarChart;
class QwtPlotSpectrogram;
class QwtSymbol;
class StandardItem;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot;
}
} // namespace KVB

// The property dialog of a 2-D plot: the tree of the plot's parts (canvas,
// legend, axes, title, the series by kind, the drawn objects) beside the
// panel area that shows the editor panel of the selected row. It works on
// the plot's PlotState (the series registry, marks and label registries,
// owned by the plot widget); the members below that name those forward to
// it. The dialog keeps the tree rows, the panels and the series highlight;
// its scatter panels are ScatterPanels', its drawn objects (their rows and
// their storage in the plot node, with the one-by-one marks) DrawnObjects'.
class Property : public QDialog
{
    Q_OBJECT
    friend class DrawnObjects;
    // First: the forwarding references below are bound to it.
    PlotState* m_state;

public:
    // Makes a state of its own for the plot (kept until the dialog goes).
    Property(KVB::Interfaces::NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
             QwtPlotGrid* grid, QwtPlotSpectrogram* spectrogram, QWidget* parent);
    // Edits the plot of `state`, which outlives the dialog.
    Property(PlotState* state, PlotPicker* picker, QwtPlotCanvas* canvas, QwtPlotGrid* grid, QWidget* parent);
    ~Property() override;

    PlotState* plotState() const { return m_state; }
    KVB::Interfaces::NodeMatrixSubSetPlot* node() const;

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
    // Detaches and deletes every series item drawn by the plot widget; the
    // series rows and their group rows leave the tree.
    void clearSeriesItems();
    // 0 line, 1 dot, 3 area, 4 stick.
    void removeSeriesItem(QwtPlotItem* item, int kind);
    // The curves of a symbol curve leave the tree and the series registry,
    // its labels go.
    void removeSymbolCurveItems(SymbolCurve* curve);
    // Its class curves become rows under its row (on) or leave the tree (off).
    void addSymbolCurveItems(SymbolCurve* curve, bool on, bool);
    // Class curve `index` of the symbol curve: tagged with that class GUID
    // and drawn in the dot style the node keeps under it; nothing when the
    // symbol curve has fewer class GUIDs.
    void applyDotPropertyToCurve(SymbolCurve* symbolCurve, QwtPlotCurve* curve, int index);
    QPointF plotToCanvas(const QPointF& p) const;
    QPointF canvasToPlot(const QPointF& p) const;
    QwtPlot* plot() const;
    QWidget* widgetContainer() const { return m_container; }
    // The legend panel while it is shown, else null.
    QWidget* legendPanel() const { return m_legendWidget; }
    PropertyTreeView* propertyTree() const { return m_tree; }
    QSplitter* splitter() const { return m_splitter; }
    // The series curves of a kind (0 line, 1 dot, 3 area, 4 stick) in the
    // order they were announced.
    const QList<QwtPlotCurve*>& seriesList(int kind) const;
    // The curve registered under `guid` for a kind, or null.
    QwtPlotCurve* seriesCurve(int kind, const QString& guid) const;
    // The names of the curves' groups: the name titles of the parent
    // matrix's rows (columns) followed by its Y (X) titles.
    QVector<QString> groupTitles() const;
    // The highlight squares over the selected series, null when none.
    QwtPlotCurve* seriesHighlight() const { return m_highlightCurve; }
    // The panel shown for the current row, null when none.
    QWidget* currentPanel() const;

    // ---- read and written by the plot widget and window; those of the
    // plot's state are references to it
    QMap<QString, QwtPlotCurve*>& m_markSymbols;   // marked GUID -> its marker curve
    QComboBox*& m_markKindCombo;                   // 0 samples (rows), else variables
    QAction*& m_markOneByOneAction;
    QwtPlotCurve* m_handleCurve = nullptr;         // handles of the drawn object whose panel is shown
    QMap<QString, SymbolCurve*>& m_symbolCurves;
    QMap<QwtPlotItem*, QList<QwtPlotItem*>>& m_labels;
    // The point-label panel of prediction plots (the prediction scatter
    // group panel), when there is one: its check box named LabelCheckName
    // switches the labels on, its selectors LabelColumn1Name and
    // LabelColumn2Name give the name column labelling the points of curve 1
    // and curve 2.
    QWidget* m_labelPanel = nullptr;
    static constexpr const char* LabelCheckName = "labelCheck";
    static constexpr const char* LabelColumn1Name = "labelColumn1";
    static constexpr const char* LabelColumn2Name = "labelColumn2";
    QMap<int, QwtPlotCurve*>& m_pointCurve;        // point number -> curve showing it
    QMap<int, int>& m_pointPosition;               // point number -> position in that curve
    // Series items by kind (0 line, 1 dot, 3 area, 4 stick), key = GUID.
    QMap<int, QMap<QString, QwtPlotItem*>>& m_series;
    QwtPlotMultiBarChart*& m_barChart;
    bool& m_hasSpectrogram;
    // The tree row of every series curve and drawn object.
    QMap<QwtPlotItem*, QStandardItem*> m_itemRows;
    // Bar row key ("0", "1", ...) -> bar index, and the bar rows.
    QMap<QString, int> m_barMap;
    QList<StandardItem*> m_barItems;

    // ---- the panels, each null while it does not exist; all are children
    // of the panel area
    QPointer<QWidget> m_legendWidget;
    QPointer<QWidget> m_lineWidget;
    QPointer<QWidget> m_areaWidget;
    QPointer<QWidget> m_dotWidget;
    QPointer<QWidget> m_stickWidget;
    QPointer<QWidget> m_canvasWidget;
    QPointer<QWidget> m_axisXWidget;
    QPointer<QWidget> m_axisYWidget;
    QPointer<QWidget> m_lineObjWidget;
    QPointer<QWidget> m_textObjWidget;
    QPointer<QWidget> m_barWidget;
    QPointer<QWidget> m_spectrogramWidget;
    QPointer<QWidget> m_tittleWidget;
    QPointer<QWidget> m_areaRootWidget;
    QPointer<QWidget> m_lineRootWidget;
    QPointer<QWidget> m_barRootWidget;
    QPointer<QWidget> m_stickRootWidget;

public slots:
    void addLineSlot(QwtPlotCurve* curve);
    void addAreaSlot(QwtPlotCurve* curve);
    void addDotSlot(QwtPlotCurve* curve);
    void addStickSlot(QwtPlotCurve* curve);
    void addBarSlot(int count, QwtPlotMultiBarChart* chart);
    void addSpectrogramSlot();
    // Panel switching: the panel of the row with this key.
    void showSelectedWidget(const QString& key);
    void currentSelectedSlot(QwtPlotItem* item);
    // A left press on the canvas (pixels): one-by-one marking, then the
    // series under the press is selected when the "Select" action is on.
    void dataSelected(QPointF point);
    void markWithRect(QPointF from, QPointF to);
    void unmarkWithRect(QPointF from, QPointF to);
    void slot_legendChecked(const QVariant& itemInfo, bool on, int index);
    void slot_selectedThisItem(QwtPlotItem* item);
    void symbolSizeChangeSlot(int size);
    void doWhenSplitterMoved();
    void reverseMarkSlot();

    // ---- drawn objects
    void addObjItemSlot(PlotCurve* object);
    void deleteObjItemSlot(PlotCurve* object);
    void deleteObjectViaItem(const QString& key);
    void deletePreMark();
    // Writes the drawn objects (and, for data plots, the one-by-one marks)
    // into the plot node, in place of what it held.
    void savedObjPropertySlot();

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

public:
    // The drawn objects by key ("line1", "arrow2", "text1", "rect3",
    // "ellipse1"), one map per kind (PlotCurve style 0 to 4).
    const QMap<QString, PlotCurve*>& drawnObjects(int style) const;

    // Hit tests in canvas pixels, with the dialog's tolerance (SeriesHitTest
    // does them).
    bool isNearPoint(const QwtPlotCurve* curve, double x, double y) const;
    bool isNearStick(const QwtPlotCurve* curve, double x, double y) const;
    bool isNearArea(const QwtPlotCurve* curve, double x, double y) const;

private:
    void fitPanels();
    void buildLayout();
    void connectSignals();
    // Builds the panel of `key` into the panel area (the fixed rows, the
    // series groups, bars, the spectrogram, a series, a drawn object) and
    // stores it in its member; false when it builds none.
    bool buildPanel(const QString& key);
    void deletePanels();
    void uncheckLegendItems();
    void checkLegendOf(QwtPlotItem* item);
    void removeHighlight();
    // Squares over the series' points: all of them, or for a line every
    // step-th point.
    void highlightSeries(QwtPlotCurve* curve, bool everyStep);
    // A row under the group of `kind`, made when absent.
    StandardItem* groupRow(int kind);
    void addSeriesRow(int kind, QwtPlotCurve* curve);
    // Drops the rows of series the registry no longer holds.
    void syncSeriesRows();
    void removeRow(QStandardItem* row);
    bool selectLineAt(double x, double y);
    bool selectStickAt(double x, double y);
    bool selectScatterAt(double x, double y);
    bool selectAreaAt(double x, double y);
    void renewPickerHandles();
    void showObjectPanel(const QString& key);
    void showObjectHandles(const QVector<QPointF>& points, int style, const PlotCurve* text);
    PlotCurve* drawnObject(const QString& key, int* style = nullptr) const;
    // Brings back the objects and one-by-one marks stored in the plot node.
    void restoreLineObjects();
    void restoreTextObjects();
    void restoreMarks();
    void saveMarks();
    bool isResult() const;
    void replot();
    // A tree row with its key (Qt::UserRole data).
    static StandardItem* keyedRow(const QString& text, const QString& key, const QIcon& icon = QIcon());

    std::unique_ptr<PlotState> m_ownState;     // set when no state was handed in
    ScatterPanels* m_panels;                   // the scatter panels (a child)
    PropertyTreeView* m_tree;
    QWidget* m_container;
    QSplitter* m_splitter = nullptr;
    // The drawn objects, their rows and their storage in the node.
    std::unique_ptr<DrawnObjects> m_objects;
    // Which series a press on the canvas selects.
    std::unique_ptr<SeriesHitTest> m_hitTest;
    bool m_nodeGoing = false;     // the plot node is being deleted
    PlotPicker* m_picker;
    QwtPlotCanvas* m_canvas;
    QwtPlotGrid* m_grid;
    QwtPlotSpectrogram* m_spectrogram = nullptr;
    QwtPlotCurve* m_highlightCurve = nullptr;
    // Series lists by kind, in the order the series were announced.
    QMap<int, QList<QwtPlotCurve*>> m_seriesLists;
    // ---- scatter labels and panels (forwarders to ScatterPanels and the
    // plot's state)
public:
    // Builds the scatter group panel that fits the plot into the panel area
    // and shows the stored label state.
    void createDotRootWidget();
    // Shows the panel of scatter series `key`: the per-sample panel of a
    // result plot's symbol curve, else the plain scatter panel.
    void showDotPropertyWidget(QString key, QWidget* parent = nullptr);
    void addSymbolCurveItems(SymbolCurve* curve, bool on);
    void resultScatterLabels(const QwtPlotCurve* curve, QStringList& labels, int n) const;
    void updateScatterLabels(QwtPlotCurve* curve);
    void createResultLabels(QwtPlotCurve* curve);
    void createSymbolCurveLabels(SymbolCurve* curve);
    void createBiplotLabels(QwtPlotCurve* curve, bool ofSymbolCurve, SymbolCurve* symbolCurve);
    void deleteAllLabels();
    void setLabelsHidden(bool hide, QwtPlotCurve* curve);
    DotRootPropertyWidget* dotRootWidget() const;
    DotRootPropertyWidget2* dotRootWidget2() const;
    // The scatter series panel shown now (null until the scatter style panel
    // is built here).
    DotPropertyWidget* m_dotPropertyWidget = nullptr;
public slots:
    void renderAntialiasedSlot(int state);
    void scatterLabelChangedCheckBox();
    void scatterLabelChangedComboBox();
    void scatterLabelChangedInteriorColCheckBox();
    void scatterLabelChangedInteriorColComboBox();
    void scatterLabelChangedAlgorithmCheckBox();
    void scatterLabelChangedAlgorithmComboBox();
    void scatterLabelChangedAlgorithmInteriorColCheckBox();
    void scatterLabelChangedAlgorithmInteriorColComboBox();
    void scatterLabelChangedAlgorithmCheckBox2();
    void scatterLabelChangedAlgorithmComboBox2();
};
