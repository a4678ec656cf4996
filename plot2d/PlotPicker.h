#pragma once

#include <QList>
#include <QPointF>
#include <qwt_plot_picker.h>

class PlotCurve;
class QAction;
class QwtPlot;
class QwtPlotItem;

// The picker of the plot widget: the modes in which the user draws objects,
// selects them or marks points, and the ribbon actions that show the mode.
// This holds the mode switching the plot widget and window rely on; drawing
// and marking input come with the picker's own work.
class PlotPicker : public QwtPlotPicker
{
    Q_OBJECT
public:
    enum Mode { NoMode = -1, LineMode = 0, RectMode = 1, OvalMode = 2, ArrowMode = 3, TextMode = 4, SelectMode = 5 };

    PlotPicker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget* canvas, QwtPlot* plot);
    ~PlotPicker() override;

    Mode mode() const { return m_mode; }

    // Zoom Range, Pan, Line, Arrow, Text, Rectangle, Elipse, Select, Mark one
    // by one, Mark with Rectangle, Unmark with Rectangle (null for absent).
    void setRibbonActions(const QList<QAction*>& actions);
    QAction* ribbonAction(int i) const { return m_ribbon.value(i, nullptr); }
    QAction* ribbonZoomRangeAction() const { return ribbonAction(0); }
    QAction* ribbonSelectAction() const { return ribbonAction(7); }
    // The context menu's "Zoom Range" entry.
    void setMenuZoomAction(QAction* action) { m_menuZoom = action; }
    QAction* menuZoomAction() const { return m_menuZoom; }

    // Leaves drawing and marking and unchecks the ribbon mode actions.
    void leaveZoomAndMarking();
    void uncheckMenuActions();
    void clearObjectModes();
    void finishTextEditing();

public slots:
    void drawLine();
    void drawArrow();
    void drawOval();
    void drawRect();
    void drawText();
    void selectSh();

signals:
    void zoomOffSignal();
    void objectAddedSignal(PlotCurve* object);
    void objectDeleteSignal(PlotCurve* object);
    void currentSelectedSignal(QwtPlotItem* item);
    void mousePressSignal(QPointF point);

private:
    void enterMode(Mode mode);

    Mode m_mode = NoMode;
    QList<QAction*> m_ribbon;
    QAction* m_menuZoom = nullptr;
};
