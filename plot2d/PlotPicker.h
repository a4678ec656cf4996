#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QTextEdit>
#include <qwt_plot_picker.h>

class DeceiveWidget;
class PlotCurve;
class QAction;

class QwtPlot;
class QwtPlotCurve;
class QwtPlotItem;

// The mouse front end of the plot widget: it reports every left press on
// the canvas in canvas pixels (for marking one by one), owns the overlay
// that shows and reports marking rectangles, and holds the modes for drawn
// objects (line, arrow, oval, rectangle, text, select), keeping the plot
// window's ribbon actions and the plot menu's actions in step with them.
class PlotPicker : public QwtPlotPicker
{
    Q_OBJECT
public:
    enum Mode { NoMode = -1, LineMode = 0, RectMode = 1, OvalMode = 2, ArrowMode = 3, TextMode = 4, SelectMode = 5 };
    // Ribbon actions, in the order setRibbonActions takes them.
    enum RibbonAction {
        RibbonZoomRange, RibbonPan, RibbonLine, RibbonArrow, RibbonText, RibbonRect, RibbonOval, RibbonSelect,
        RibbonMarkOneByOne, RibbonMarkRect, RibbonUnmarkRect, RibbonCount
    };
    // Menu actions, in the order setMenuActions takes them.
    enum MenuAction { MenuLegend, MenuSelect, MenuZoomRange, MenuText, MenuOval, MenuLine, MenuArrow, MenuRect, MenuCount };

    PlotPicker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget* canvas, QwtPlot* plot);
    ~PlotPicker() override;

    Mode mode() const;
    bool isDrawMode() const { return m_drawMode; }
    bool isTextMode() const { return m_textMode; }
    bool isSelectMode() const { return m_selectMode; }
    int objectType() const { return m_objectType; }
    DeceiveWidget* overlay() const { return m_overlay; }
    QwtPlotCurve* handleCurve() const { return m_handleCurve; }

    // Zoom Range, Pan, Line, Arrow, Text, Rectangle, Elipse, Select, Mark one
    // by one, Mark with Rectangle, Unmark with Rectangle (null for absent).
    void setRibbonActions(const QList<QAction*>& actions);
    QAction* ribbonAction(int i) const { return m_ribbon.value(i, nullptr); }
    QAction* ribbonZoomRangeAction() const { return ribbonAction(RibbonZoomRange); }
    QAction* ribbonSelectAction() const { return ribbonAction(RibbonSelect); }
    // Legend, Select, Zoom Range, Text, Elipse, Line, Arrow, Rectangle.
    void setMenuActions(const QList<QAction*>& actions);
    QAction* menuAction(int i) const { return m_menu.value(i, nullptr); }
    QAction* menuZoomAction() const { return menuAction(MenuZoomRange); }

    // The first step of every mode slot: leave zooming and panning and
    // uncheck the ribbon's object and marking actions.
    void leaveZoomAndMarking();
    // Unchecks every menu mode action but "Legend".
    void uncheckMenuActions();
    // Draw, text and select mode off.
    void clearObjectModes();
    // Commits or drops a text being typed; nothing when none is.
    void finishTextEditing();

    // The drawn objects with their type codes.
    const QMap<PlotCurve*, int>& objects() const { return m_objects; }
    PlotCurve* selectedObject() const { return m_selected; }
    // The open text editor, or null.
    QTextEdit* textEditor() const { return m_textEditor; }
    // A click in text mode at canvas pixels: opens an editor there, or
    // commits (or drops, when blank) the text being typed.
    void textClick(int x, int y);
    void openTextEditor(double x, double y);
    // Shows the outline of the object being drawn, else of the selected one.
    void updateOverlayOutline();

public slots:
    void drawLine();
    void drawArrow();
    void drawOval();
    void drawRect();
    void drawText();
    void selectSh();

private slots:
    // Keeps the text editor as large as its text.
    void textAreaChanged();

signals:
    void zoomOffSignal();
    void objectAddedSignal(PlotCurve* object);
    void objectDeleteSignal(PlotCurve* object);
    void currentSelectedSignal(QwtPlotItem* item);
    // Every left press on the canvas, in canvas pixels.
    void mousePressSignal(QPointF point);
    void doubleClickedSignal();

protected:
    void widgetMousePressEvent(QMouseEvent* event) override;
    void widgetMouseReleaseEvent(QMouseEvent* event) override;
    void widgetMouseMoveEvent(QMouseEvent* event) override;
    void widgetKeyReleaseEvent(QKeyEvent* event) override;
    void widgetMouseDoubleClickEvent(QMouseEvent* event) override;
    void widgetWheelEvent(QWheelEvent* event) override;

private:
    void enterShapeMode(int type, int menu, int ribbon);
    void checkAction(QAction* a, bool on) const;
    void renewHandleCurve(int width);
    void finishDrawing(const QPointF& releasePixel);
    void clearOverlayOutline();

    QwtPlot* m_plotRef = nullptr;
    QwtPlotCurve* m_handleCurve = nullptr;
    DeceiveWidget* m_overlay = nullptr;
    QPointF m_pressPoint;
    QPointF m_lastMouse;
    bool m_drawMode = false;
    bool m_textMode = false;
    bool m_selectMode = false;
    int m_objectType = 1;
    bool m_drawingPressed = false;
    bool m_textIdle = true;
    PlotCurve* m_drawingObject = nullptr;
    PlotCurve* m_textObject = nullptr;
    PlotCurve* m_selected = nullptr;
    QwtPlotItem* m_ovalFrame = nullptr;
    QPointer<QTextEdit> m_textEditor;
    QColor m_arrowColor;
    QMap<PlotCurve*, int> m_objects;
    QList<QAction*> m_ribbon;
    QList<QAction*> m_menu;
};
