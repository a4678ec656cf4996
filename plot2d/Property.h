#pragma once

#include <memory>

#include <QDialog>
#include <QMap>
#include <QPointF>
#include <QStringList>
#include <QVariant>
#include <QVector>

class DotPropertyWidget;
class DotRootPropertyWidget;
class DotRootPropertyWidget2;
class PlotCurve;
class PlotPicker;
class PlotState;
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

// The property editor of a 2-D plot: a dialog with the tree of the plot's
// items and the panel container. It works on the plot's PlotState (the
// series, marks and registries, owned by the plot widget); the marking and
// registry members and calls below forward to it. The per-item editor
// panels come with the property editor itself.
class Property : public QDialog
{
    Q_OBJECT
    // First: the forwarding references below are bound to it.
    PlotState* m_state;

public:
    // Makes a state of its own for the plot (kept until the dialog goes).
    Property(KVB::Interfaces::NodeMatrixSubSetPlot* node, PlotPicker* picker, QwtPlot* plot, QwtPlotCanvas* canvas,
             QwtPlotGrid* grid, QObject* further, QWidget* parent);
    // Edits the plot of `state`, which outlives the dialog.
    Property(PlotState* state, PlotPicker* picker, QwtPlotCanvas* canvas, QwtPlotGrid* grid, QWidget* parent);
    ~Property() override;

    PlotState* plotState() const { return m_state; }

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
    // The curves of a symbol curve leave the tree and the series registry,
    // its labels go.
    void removeSymbolCurveItems(SymbolCurve* curve);
    // Its class curves become rows of the tree (on) or leave it (off).
    void addSymbolCurveItems(SymbolCurve* curve, bool on, bool);
    // Class curve `index` of the symbol curve: tagged with that class GUID
    // and drawn in the dot style the node keeps under it; nothing when the
    // symbol curve has fewer class GUIDs.
    void applyDotPropertyToCurve(SymbolCurve* symbolCurve, QwtPlotCurve* curve, int index);
    QPointF plotToCanvas(const QPointF& p) const;
    QwtPlot* plot() const;
    QWidget* widgetContainer() const { return m_container; }
    PropertyTreeView* propertyTree() const { return m_tree; }

    // ---- read and written by the plot widget and window; those of the
    // plot's state are references to it
    QMap<QString, QwtPlotCurve*>& m_markSymbols;   // marked GUID -> its marker curve
    QComboBox*& m_markKindCombo;                   // 0 samples (rows), else variables
    QAction*& m_markOneByOneAction;
    QwtPlotCurve* m_handleCurve = nullptr;
    QObject* m_legendPanel = nullptr;              // the legend panel while shown
    QMap<QString, SymbolCurve*>& m_symbolCurves;
    QMap<QwtPlotItem*, QList<QwtPlotItem*>>& m_labels;
    // The point-label panel of prediction plots, when there is one: its
    // check box named LabelCheckName switches the labels on, its selectors
    // LabelColumn1Name and LabelColumn2Name give the name column labelling
    // the points of curve 1 and curve 2.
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
    // Writes the drawn objects into the plot node (its saved line and text
    // objects), in place of what it held.
    void savedObjPropertySlot();
    // The marking gestures reach the plot's state from the picker directly;
    // these run the same marking.
    void dataSelected(QPointF point);
    void markWithRect(QPointF from, QPointF to);
    void unmarkWithRect(QPointF from, QPointF to);
    void slot_legendChecked(const QVariant& itemInfo, bool on, int index);
    void reverseMarkSlot();

protected:
    void hideEvent(QHideEvent* event) override;

public:
    // The drawn objects by key ("line1", "arrow2", "text1", "rect3",
    // "ellipse1"), one map per kind.
    const QMap<QString, PlotCurve*>& drawnObjects(int style) const;

private:
    // Brings back the objects stored in the plot node.
    void restoreLineObjects();
    void restoreTextObjects();

    std::unique_ptr<PlotState> m_ownState;     // set when no state was handed in
    // Drawn objects by kind (the PlotCurve style 0 to 4) and the number the
    // next one of each kind gets.
    QMap<QString, PlotCurve*> m_drawn[5];
    int m_drawnCounter[5] = {1, 1, 1, 1, 1};
    bool m_nodeGoing = false;     // the plot node is being deleted
    PlotPicker* m_picker;
    QwtPlotCanvas* m_canvas;
    QwtPlotGrid* m_grid;
    PropertyTreeView* m_tree;
    QWidget* m_container;
    // ==== scatter labels, scatter panels and series bookkeeping ====
    // (forwarders to the plot's state; merge by hand)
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
    // ==== end of scatter labels block ====
};
