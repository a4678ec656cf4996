#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QTextEdit>
#include <QVector>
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
    // Leaves the object-drawing modes: no shape or text is drawn any more
    // and the Line, Arrow, Ellipse, Rectangle and Text actions are unchecked.
    void clearDrawMode();
    // Commits or drops a text being typed; nothing when none is.
    void finishTextEditing();

    // The drawn objects with their type codes.
    const QMap<PlotCurve*, int>& objects() const { return m_objects; }
    // Takes an object made elsewhere (restored from the plot node) into the
    // object map, so that it is selected, moved and deleted like a drawn one.
    void addObject(PlotCurve* object, int type) { m_objects.insert(object, type); }
    PlotCurve* selectedObject() const { return m_selected; }
    // Whether the last left press took a drawn object or one of its handles.
    bool pressOnObject() const { return m_pressOnObject; }
    // Forgets the selected object (its handles stay until renewed).
    void clearSelectedObject() { m_selected = nullptr; }
    // Drops an object from the object map (the caller deletes it).
    void removeObject(PlotCurve* object) { m_objects.remove(object); }
    // A fresh, empty handle curve in place of the handles shown.
    void renewHandles() { renewHandleCurve(7); }
    // Removes the frame of a selected oval, when one is shown.
    void dropOvalFrame() { deleteOvalFrame(); }
    // The open text editor, or null.
    QTextEdit* textEditor() const { return m_textEditor; }
    // A click in text mode at canvas pixels: opens an editor there, or
    // commits (or drops, when blank) the text being typed.
    void textClick(int x, int y);
    void openTextEditor(double x, double y);
    // Shows the outline of the object being drawn, else of the selected one.
    void updateOverlayOutline();
    // The frame shown around a selected oval after one of its handles was
    // clicked, or null.
    QwtPlotCurve* ovalFrame() const { return m_ovalFrame; }
    bool isResizing() const { return m_resizing; }

    // Select mode: the hit tests of each object type (press in canvas
    // pixels); a hit selects the object and shows its handles.
    void hitTestObjects(const QPointF& p);
    bool hitLine(PlotCurve* object, const QPointF& p);
    bool hitArrow(PlotCurve* object, const QPointF& p);
    bool hitRect(PlotCurve* object, const QPointF& p);
    bool hitOval(PlotCurve* object, const QPointF& p);
    bool hitText(PlotCurve* object, const QPointF& p);
    // A press on the selected object's handles starts resizing it.
    void hitTestHandles(const QPointF& p);
    void grabLineEnd(const QPointF& p);
    void grabArrowEnd(const QPointF& p);
    void grabRectCorner(const QPointF& p);
    void grabOvalHandle(const QPointF& p);
    // Mouse moves while resizing or moving the selected object.
    void dragHandle(const QPointF& m);
    void dragRectCorner(const QPointF& m);
    void dragOvalFrameCorner(const QPointF& m);
    void moveTwoPointObject(double dx, double dy);
    void moveRect(double dx, double dy);
    void moveOval(double dx, double dy);
    void moveText(double dx, double dy);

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
    void finishResizing(const QPointF& releasePixel);
    void clearOverlayOutline();
    // Plot coordinates to canvas pixels and back (whole pixels).
    QPointF toPixel(const QPointF& plotPoint) const;
    QPointF toPlot(const QPointF& pixel) const;
    void select(PlotCurve* object, bool* moveFlag, const QVector<QPointF>& handles);
    void clearMoveFlags();
    void showHandles(const QVector<QPointF>& plotPoints);
    void deleteOvalFrame();
    void createOvalFrame();
    // Shifts every sample by whole pixels.
    QVector<QPointF> shifted(const PlotCurve* object, double dx, double dy) const;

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
    bool m_pressOnObject = false;
    QwtPlotCurve* m_ovalFrame = nullptr;
    QPointer<QTextEdit> m_textEditor;
    QColor m_arrowColor;
    QMap<PlotCurve*, int> m_objects;
    // Selection: the selected object's ends in pixels at the press, the
    // rectangle's other corners, the oval's handles and frame corners.
    QPointF m_end0;
    QPointF m_end1;
    QPoint m_cornerX1Y0;
    QPoint m_cornerX0Y1;
    QPointF m_ovalHandles[4];
    QPointF m_frameCorners[4];
    bool m_grabEnd1 = false;
    bool m_grabEnd0 = false;
    bool m_grabX1Y0 = false;
    bool m_grabX0Y1 = false;
    bool m_grabFrame[4] = {false, false, false, false};
    bool m_resizing = false;
    bool m_arrowEndMoved = false;
    bool m_movingLine = false;
    bool m_movingArrow = false;
    bool m_movingRect = false;
    bool m_movingOval = false;
    bool m_movingText = false;
    static constexpr int GrabTolerance = 10;
    QList<QAction*> m_ribbon;
    QList<QAction*> m_menu;
};
