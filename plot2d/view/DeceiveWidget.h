#pragma once

#include <QBrush>
#include <QPointF>
#include <QAction>
#include <QPointer>
#include <QWidget>

class PlotCurve;
class QAction;

// The transparent layer over a plot canvas that shows the rubber rectangle
// of "Mark with Rectangle" and "Unmark with Rectangle" and reports the
// finished rectangle, and the outline of a drawn object while it is dragged. It watches the canvas's mouse events without taking
// them, so zoomer, panner and picker on the canvas still get every event,
// and it always covers the whole canvas.
class DeceiveWidget : public QWidget
{
    Q_OBJECT
public:
    explicit DeceiveWidget(QWidget* canvas);
    ~DeceiveWidget() override;

    // The window's two rectangle actions (not owned; absent until set).
    void setRectActions(QAction* markWithRect, QAction* unmarkWithRect);
    QAction* markRectAction() const { return m_markAction; }
    QAction* unmarkRectAction() const { return m_unmarkAction; }

    bool isDragging() const { return m_dragging; }

    // The outline of a drawn object being drawn or moved: from p1 to p2 in
    // canvas pixels, in the object's colour and shape (a text's only while
    // select mode is on). A null curve or p1 at x = 0 shows none.
    void setOutline(PlotCurve* curve, const QPointF& p1, const QPointF& p2);
    void clearOutline() { setOutline(nullptr, QPointF(), QPointF()); }
    PlotCurve* outlineCurve() const { return m_outlineCurve; }
    QPointF outlineStart() const { return m_p1; }
    QPointF outlineEnd() const { return m_p2; }
    // The picker's select-mode flag (read only; may be null).
    void setSelectModeFlag(const bool* flag) { m_selectMode = flag; }
    QPointF rectStart() const { return m_start; }
    QPointF rectEnd() const { return m_end; }

signals:
    // Start and end of a finished rectangle in canvas pixels, in drag order.
    void mousePressedSignal(QPointF start, QPointF end);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool rectModeOn() const;

    QPointF m_start;
    QPointF m_end;
    QBrush m_brush;
    bool m_dragging = false;
    PlotCurve* m_outlineCurve = nullptr;
    QPointF m_p1;
    QPointF m_p2;
    const bool* m_selectMode = nullptr;
    QPointer<QAction> m_markAction;
    QPointer<QAction> m_unmarkAction;
};
