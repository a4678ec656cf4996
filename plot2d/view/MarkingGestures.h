#pragma once

#include <QPointF>

class PlotPicker;
class PlotState;
class QPoint;
class QRectF;

// The marking gestures on a 2-D plot: a press marks the curve or point
// under it while "Mark one by one" is on, a rectangle of the picker's
// overlay marks or unmarks what lies inside it, reverse marks what was not
// marked; on an internal scatter through its point registry. They find what
// a gesture reaches and mark it on the plot's state, which owns them and
// forwards its marking slots here.
class MarkingGestures
{
public:
    MarkingGestures(PlotState* state, PlotPicker* picker);

    // A left press on the canvas (pixels).
    void pressed(QPointF point);
    void markWithRectangle(QPointF from, QPointF to, bool mark);
    void reverseMark();

private:
    void markOneByOne(const QPointF& pos);
    bool markOneByOneInteriorScatter(const QPoint& pos);
    bool markRectInteriorScatter(const QRectF& rect, bool mark);
    bool reverseMarkInteriorScatter();

    PlotState* m_state;
    PlotPicker* m_picker;
};
