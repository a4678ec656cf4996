/*
 * Lets the user draw, select, move, resize and delete lines, arrows, rectangles, ovals and texts
 * on a plot canvas. The mode methods set the mode flags and m_objectType; a left press starts a
 * new object or hit-tests those in m_objects, mouse moves shape or shift it, and the release
 * stores the new object or ends the resizing. Objects keep their samples in plot coordinates,
 * while hits and drags are worked out in canvas pixels. m_selected, the move flags and the grab
 * flags carry a drag from press to release, and the handlers pass their events on to
 * QwtPlotPicker.
 */
#include "plot2d/view/PlotPicker.h"

#include <cmath>

#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextDocument>
#include <QTextEdit>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"
#include "qwtext/TaggedCurve.h"

#include "plot2d/view/DeceiveWidget.h"

// The overlay gets the address of m_selectMode, so it can follow the mode without being told, and
// must not outlive the picker.
PlotPicker::PlotPicker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget* canvas,
                       QwtPlot* plot)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, trackerMode, canvas), m_plotRef(plot)
{
    renewHandleCurve(7);
    m_overlay = new DeceiveWidget(canvas);
    m_overlay->setSelectModeFlag(&m_selectMode);
    m_overlay->show();
}

PlotPicker::~PlotPicker()
{
    delete m_textEditor.data();
    delete m_overlay;
}

// Replaces the handle curve with an empty one, which is also how the handles are cleared from the
// plot. Without a plot the pointer ends up null, so users of m_handleCurve test it first.
void PlotPicker::renewHandleCurve(int width)
{
    if (m_handleCurve && m_handleCurve->plot() == m_plotRef) {
        m_handleCurve->detach();
        delete m_handleCurve;
    }
    m_handleCurve = nullptr;
    if (!m_plotRef)
        return;
    auto* c = new TaggedCurve(QString());
    c->setItemAttribute(QwtPlotItem::Legend, false);
    c->setStyle(QwtPlotCurve::Dots);
    c->setPen(QPen(Qt::red, width));
    c->attach(m_plotRef);
    m_handleCurve = c;
}

// Selecting comes before text, and text before shapes; for shapes m_objectType holds the Mode
// value itself, so its numbers must stay those of the enum.
PlotPicker::Mode PlotPicker::mode() const
{
    if (m_selectMode)
        return SelectMode;
    if (m_textMode)
        return TextMode;
    if (m_drawMode)
        return static_cast<Mode>(m_objectType);
    return NoMode;
}

void PlotPicker::setRibbonActions(const QList<QAction*>& actions)
{
    m_ribbon = actions;
    if (m_overlay)
        m_overlay->setRectActions(ribbonAction(RibbonMarkRect), ribbonAction(RibbonUnmarkRect));
}

void PlotPicker::setMenuActions(const QList<QAction*>& actions)
{
    m_menu = actions;
}

void PlotPicker::checkAction(QAction* a, bool on) const
{
    if (a)
        a->setChecked(on);
}

// The ribbon actions end unchecked, so the mode methods have to check their own action after this
// call, not before.
void PlotPicker::leaveZoomAndMarking()
{
    emit zoomOffSignal();
    checkAction(ribbonAction(RibbonZoomRange), false);
    if (QAction* pan = ribbonAction(RibbonPan)) {
        // Checked and triggered, it ends unchecked and the window's pan
        // handler removes the panner.
        pan->setChecked(true);
        pan->activate(QAction::Trigger);
    }
    for (int i : {RibbonLine, RibbonArrow, RibbonText, RibbonRect, RibbonOval, RibbonSelect, RibbonMarkOneByOne,
                  RibbonMarkRect, RibbonUnmarkRect})
        checkAction(ribbonAction(i), false);
}

void PlotPicker::uncheckMenuActions()
{
    for (int i : {MenuSelect, MenuZoomRange, MenuOval, MenuRect, MenuLine, MenuArrow, MenuText})
        checkAction(menuAction(i), false);
}

void PlotPicker::clearObjectModes()
{
    m_drawMode = m_textMode = m_selectMode = false;
}

// A text being typed is finished as by a second click, and select mode stays as it is.
void PlotPicker::clearDrawMode()
{
    finishTextEditing();
    m_drawMode = m_textMode = false;
    for (int i : {MenuLine, MenuArrow, MenuOval, MenuRect, MenuText})
        checkAction(menuAction(i), false);
    for (int i : {RibbonLine, RibbonArrow, RibbonOval, RibbonRect, RibbonText})
        checkAction(ribbonAction(i), false);
}

// Plays the second click of a text. While an editor is open m_textIdle is false, so textClick()
// finishes the text and does not use the coordinates.
void PlotPicker::finishTextEditing()
{
    if (m_textEditor)
        textClick(0, 0);
}

namespace {

// A new drawn object: black, 2 pixels, solid, without a legend entry.
PlotCurve* newDrawnObject(QwtPlot* plot, int type)
{
    auto* c = new PlotCurve(QString());
    c->setPen(Qt::black, 2, Qt::SolidLine);
    c->setItemAttribute(QwtPlotItem::Legend, false);
    c->setStyle(type);
    c->attach(plot);
    return c;
}

void dropDrawnObject(PlotCurve* c)
{
    c->detach();
    delete c;
}

} // namespace

// Works as a switch on m_textIdle: the first click opens an editor and makes an empty object, the
// next one moves the text into the object and closes the editor. Only then does the object enter
// m_objects and get announced; blank text drops it instead.
void PlotPicker::textClick(int x, int y)
{
    if (m_textIdle) {
        openTextEditor(x, y);
        if (m_plotRef)
            m_textObject = newDrawnObject(m_plotRef, m_objectType);
        m_textIdle = false;
        return;
    }
    if (m_textObject) {
        if (m_textEditor) {
            const QString text = m_textEditor->toPlainText();
            if (!text.simplified().isEmpty()) {
                const QFont font = QApplication::font();
                const QFontMetrics metrics(font);
                m_textObject->setText(text);
                m_textObject->textWidth = metrics.horizontalAdvance(text);
                // The text sizes are pixels, used by hitText() and not scaled with the plot: a
                // font height of 16 gives 27.
                m_textObject->textHeight = int(metrics.height() * 1.7);
                m_textObject->setFont(font);
                // The editor's top left corner becomes the one sample, so it must be read before
                // the editor is deleted.
                m_textObject->setSamples({invTransform(m_textEditor->pos())});
                m_objects.insert(m_textObject, m_objectType);
                emit objectAddedSignal(m_textObject);
            } else {
                dropDrawnObject(m_textObject);
            }
            delete m_textEditor.data();
            if (m_plotRef)
                m_plotRef->replot();
        }
        m_textObject = nullptr;
    }
    m_textIdle = true;
}

void PlotPicker::openTextEditor(double x, double y)
{
    delete m_textEditor.data();
    auto* editor = new QTextEdit(canvas());
    editor->setEnabled(true);
    editor->setGeometry(int(x), int(y), 30, 20);
    editor->setFrameStyle(QFrame::NoFrame);
    QPalette palette = editor->palette();
    palette.setColor(QPalette::Base, QColor(255, 0, 0, 0));
    editor->setPalette(palette);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setLineWrapMode(QTextEdit::NoWrap);
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    connect(editor->document(), &QTextDocument::contentsChanged, this, &PlotPicker::textAreaChanged);
    m_textEditor = editor;
}

// Grows or shrinks the editor with its text. The sender test ignores a signal from any document
// but the current editor's, and sizes are set only when they differ.
void PlotPicker::textAreaChanged()
{
    if (!m_textEditor || sender() != m_textEditor->document())
        return;
    const QSizeF size = m_textEditor->document()->size();
    if (int(size.height()) != m_textEditor->height())
        m_textEditor->setFixedHeight(int(size.height()));
    if (int(size.width()) != m_textEditor->width())
        m_textEditor->setFixedWidth(int(size.width()));
}

// An object being drawn comes before the selected one. A text has a single sample, so its second
// point is passed as (0, 0).
void PlotPicker::updateOverlayOutline()
{
    PlotCurve* source = m_drawingObject ? m_drawingObject : m_selected;
    if (!source || source->dataSize() == 0 || !m_overlay)
        return;
    const QPointF p1 = QPointF(transform(source->sample(0)));
    const QPointF p2 = source->dataSize() > 1 ? QPointF(transform(source->sample(1))) : QPointF();
    m_overlay->setOutline(source, p1, p2);
    m_overlay->update();
    m_overlay->show();
}

void PlotPicker::clearOverlayOutline()
{
    if (!m_overlay)
        return;
    m_overlay->clearOutline();
    m_overlay->update();
}

// Ends a drawing on release: the object is kept when press and release lie at least 20 pixels
// apart in a straight line. From (100, 100) to (112, 116) is exactly 20 and counts; shorter ones
// are deleted, and neither stored nor announced.
void PlotPicker::finishDrawing(const QPointF& releasePixel)
{
    if (!m_drawingObject)
        return;
    if (m_objectType == ArrowMode) {
        m_arrowColor = m_drawingObject->pen().color();
        m_drawingObject->setSymbol(Symbol::arrowHead(m_plotRef, m_arrowColor, m_pressPoint,
                                                     invTransform(releasePixel.toPoint()),
                                                     int(m_drawingObject->pen().widthF())));
    }
    const QPoint press = transform(m_pressPoint);
    const QPoint release = releasePixel.toPoint();
    const double d = std::hypot(double(release.x() - press.x()), double(release.y() - press.y()));
    if (d >= 20) {
        m_objects.insert(m_drawingObject, m_objectType);
        emit objectAddedSignal(m_drawingObject);
    } else {
        // A click or a short drag draws nothing.
        dropDrawnObject(m_drawingObject);
    }
    m_drawingObject = nullptr;
    m_drawingPressed = false;
}

// The open text must be finished before m_objectType changes, because textClick() stores the text
// object under the type that is set at that moment. The actions are cleared first and the two of
// this mode checked last.
void PlotPicker::enterShapeMode(int type, int menu, int ribbon)
{
    finishTextEditing();
    m_drawMode = true;
    m_textMode = false;
    m_selectMode = false;
    m_objectType = type;
    leaveZoomAndMarking();
    uncheckMenuActions();
    checkAction(menuAction(menu), true);
    checkAction(ribbonAction(ribbon), true);
}

void PlotPicker::drawLine()
{
    enterShapeMode(LineMode, MenuLine, RibbonLine);
}

void PlotPicker::drawArrow()
{
    enterShapeMode(ArrowMode, MenuArrow, RibbonArrow);
}

void PlotPicker::drawOval()
{
    enterShapeMode(OvalMode, MenuOval, RibbonOval);
}

void PlotPicker::drawRect()
{
    enterShapeMode(RectMode, MenuRect, RibbonRect);
}

void PlotPicker::drawText()
{
    m_textMode = true;
    m_selectMode = false;
    m_drawMode = false;
    m_objectType = TextMode;
    leaveZoomAndMarking();
    uncheckMenuActions();
    checkAction(menuAction(MenuText), true);
    checkAction(ribbonAction(RibbonText), true);
}

void PlotPicker::selectSh()
{
    finishTextEditing();
    m_textMode = false;
    m_selectMode = true;
    m_drawMode = false;
    leaveZoomAndMarking();
    uncheckMenuActions();
    checkAction(menuAction(MenuSelect), true);
    checkAction(ribbonAction(RibbonSelect), true);
}

// The order matters: hitTestObjects() may choose a new selection, then hitTestHandles() looks
// whether the press grabs a handle of it, which turns a move into a resize. An oval keeps its
// frame here, because grabOvalHandle() needs to know whether one is showing.
void PlotPicker::widgetMousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF pixel(event->pos());
        m_pressPoint = invTransform(event->pos());
        if (m_drawMode && m_plotRef) {
            m_drawingPressed = true;
            m_drawingObject = newDrawnObject(m_plotRef, m_objectType);
        }
        // A fresh empty curve takes off the old handles; the hit test below fills it again on a
        // hit.
        if (m_handleCurve)
            renewHandleCurve(5);
        m_pressOnObject = false;
        if (m_selectMode)
            hitTestObjects(pixel);
        if (m_selected) {
            if (m_selected->style() != PlotCurve::Ellipse)
                deleteOvalFrame();
            hitTestHandles(pixel);
            m_pressOnObject = m_pressOnObject || m_resizing;
        }
        // Listeners learn of the press once it is known whether it took a
        // drawn object, so that a series under the object is not picked too.
        emit mousePressSignal(pixel);
        if (m_textMode)
            textClick(event->pos().x(), event->pos().y());
        m_lastMouse = pixel;
    }
    QwtPlotPicker::widgetMousePressEvent(event);
}

// Each move shifts the selected object by the step since the last event, so m_lastMouse is renewed
// at the end. Resizing goes before the move flags, as a grabbed handle may leave one of them set.
void PlotPicker::widgetMouseMoveEvent(QMouseEvent* event)
{
    if (m_drawMode && (!m_drawingPressed || !m_drawingObject)) {
        QwtPlotPicker::widgetMouseMoveEvent(event);
        return;
    }
    const QPointF pixel(event->pos());
    if (m_drawingPressed && m_drawingObject)
        m_drawingObject->setSamples({m_pressPoint, invTransform(event->pos())});
    if (m_selected) {
        const double dx = pixel.x() - m_lastMouse.x();
        const double dy = pixel.y() - m_lastMouse.y();
        if (m_resizing)
            dragHandle(pixel);
        else if (m_movingLine || m_movingArrow)
            moveTwoPointObject(dx, dy);
        else if (m_movingRect)
            moveRect(dx, dy);
        else if (m_movingOval)
            moveOval(dx, dy);
        else if (m_movingText)
            moveText(dx, dy);
        if (m_plotRef && (m_resizing || m_movingLine || m_movingArrow || m_movingRect || m_movingOval || m_movingText))
            m_plotRef->replot();
    }
    updateOverlayOutline();
    m_lastMouse = pixel;
    QwtPlotPicker::widgetMouseMoveEvent(event);
}

void PlotPicker::widgetMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        finishDrawing(QPointF(event->pos()));
        finishResizing(QPointF(event->pos()));
        if (m_plotRef)
            m_plotRef->replot();     // shows marks made by the press or a rectangle
        clearOverlayOutline();
    }
    QwtPlotPicker::widgetMouseReleaseEvent(event);
}

void PlotPicker::widgetKeyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        // The handles go with the selection, also with the object deleted.
        const bool hadSelection = m_selected;
        // The listeners hear of the deletion while the object still exists; only then does it
        // leave the map and get deleted, and m_selected is nulled so that no later event touches
        // it.
        if (m_selected && m_objects.contains(m_selected)) {
            emit objectDeleteSignal(m_selected);
            m_objects.remove(m_selected);
            dropDrawnObject(m_selected);
            m_selected = nullptr;
            deleteOvalFrame();
        }
        if (hadSelection)
            renewHandleCurve(7);
        if (m_plotRef)
            m_plotRef->replot();
    }
    QwtPlotPicker::widgetKeyReleaseEvent(event);
}

void PlotPicker::widgetMouseDoubleClickEvent(QMouseEvent* event)
{
    emit doubleClickedSignal();
    QwtPlotPicker::widgetMouseDoubleClickEvent(event);
}

void PlotPicker::widgetWheelEvent(QWheelEvent* event)
{
    if (m_handleCurve && m_handleCurve->dataSize() > 0)
        renewHandleCurve(7);
    QwtPlotPicker::widgetWheelEvent(event);
}

// Selection, moving and resizing of drawn objects.

QPointF PlotPicker::toPixel(const QPointF& plotPoint) const
{
    return QPointF(transform(plotPoint));
}

// Drops the fraction of a pixel, since invTransform() is given whole pixels: 12.9 is read as 12.
QPointF PlotPicker::toPlot(const QPointF& pixel) const
{
    return invTransform(QPoint(int(pixel.x()), int(pixel.y())));
}

void PlotPicker::clearMoveFlags()
{
    m_movingLine = m_movingArrow = m_movingRect = m_movingOval = m_movingText = false;
}

void PlotPicker::showHandles(const QVector<QPointF>& plotPoints)
{
    if (auto* handles = m_handleCurve)
        handles->setSamples(plotPoints);
}

// The move flag is one of those clearMoveFlags() resets, so it is set last; exactly one of them is
// then true.
void PlotPicker::select(PlotCurve* object, bool* moveFlag, const QVector<QPointF>& handles)
{
    showHandles(handles);
    m_selected = object;
    clearMoveFlags();
    *moveFlag = true;
}

// Tests the objects without stopping at a hit; where objects overlap, the last one hit stays
// selected and its move flag replaces the earlier one. A press that hits nothing leaves m_selected
// as it was.
void PlotPicker::hitTestObjects(const QPointF& p)
{
    for (auto it = m_objects.constBegin(); it != m_objects.constEnd(); ++it) {
        PlotCurve* object = it.key();
        if (object->dataSize() == 0)
            continue;
        bool hit = false;
        switch (it.value()) {
        case LineMode: hit = hitLine(object, p); break;
        case ArrowMode: hit = hitArrow(object, p); break;
        case RectMode: hit = hitRect(object, p); break;
        case OvalMode: hit = hitOval(object, p); break;
        case TextMode: hit = hitText(object, p); break;
        default: break;
        }
        m_pressOnObject = m_pressOnObject || hit;
    }
    if (m_selected)
        emit currentSelectedSignal(m_selected);
}

namespace {

// The body of a line or an arrow from A to B in pixels.
bool hitsSegment(const QPointF& A, const QPointF& B, const QPointF& p)
{
    // A wide segment (20 pixels or more across) is hit within 15 pixels of its line, inside its
    // bounding box. From (0, 0) to (100, 100), the point (50, 60) lies 1000 / 141.4, about 7
    // pixels off, and hits.
    const double minX = qMin(A.x(), B.x()), maxX = qMax(A.x(), B.x());
    const double minY = qMin(A.y(), B.y()), maxY = qMax(A.y(), B.y());
    bool hit = false;
    if (qAbs(B.x() - A.x()) >= 20) {
        const double dx = B.x() - A.x(), dy = B.y() - A.y();
        const double distance = qAbs(dy * (p.x() - A.x()) - dx * (p.y() - A.y())) / std::hypot(dx, dy);
        if (distance <= 15 && minX < p.x() && p.x() < maxX && minY < p.y() && p.y() < maxY)
            hit = true;
        // A nearly level segment has almost no height, so its box would catch hardly any press; a
        // band of 20 pixels around the middle height is used as well.
        if (qAbs(A.y() - B.y()) <= 20 && minX < p.x() && p.x() < maxX && qAbs(p.y() - (A.y() + B.y()) / 2) <= 20)
            hit = true;
    } else if (qAbs(p.x() - (A.x() + B.x()) / 2) <= 20 && minY < p.y() && p.y() < maxY) {
        // A narrow segment is taken as upright, with a band of 20 pixels around its middle x;
        // presses beyond its ends miss.
        hit = true;
    }
    return hit;
}

double distance(const QPointF& a, const QPointF& b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

} // namespace

bool PlotPicker::hitLine(PlotCurve* object, const QPointF& p)
{
    if (object->dataSize() < 2 || !hitsSegment(toPixel(object->sample(0)), toPixel(object->sample(1)), p))
        return false;
    select(object, &m_movingLine, {object->sample(0), object->sample(1)});
    return true;
}

bool PlotPicker::hitArrow(PlotCurve* object, const QPointF& p)
{
    if (object->dataSize() < 2 || !hitsSegment(toPixel(object->sample(0)), toPixel(object->sample(1)), p))
        return false;
    select(object, &m_movingArrow, {object->sample(0), object->sample(1)});
    return true;
}

// Only the border counts: within 15 pixels of a side and between its ends, so a press well inside
// a large rectangle misses. The handles are the two samples and the two corners made of their
// mixed coordinates.
bool PlotPicker::hitRect(PlotCurve* object, const QPointF& p)
{
    if (object->dataSize() < 2)
        return false;
    const QPointF A = toPixel(object->sample(0)), B = toPixel(object->sample(1));
    const QPointF top = A.y() <= B.y() ? A : B, bottom = A.y() <= B.y() ? B : A;
    const bool withinX = qMin(A.x(), B.x()) <= p.x() && p.x() <= qMax(A.x(), B.x());
    const bool withinY = top.y() <= p.y() && p.y() <= bottom.y();
    const bool hit = ((qAbs(p.y() - top.y()) <= 15 || qAbs(p.y() - bottom.y()) <= 15) && withinX)
                     || ((qAbs(p.x() - A.x()) <= 15 || qAbs(p.x() - B.x()) <= 15) && withinY);
    if (!hit)
        return false;
    const QPointF s0 = object->sample(0), s1 = object->sample(1);
    select(object, &m_movingRect, {s0, s1, QPointF(s1.x(), s0.y()), QPointF(s0.x(), s1.y())});
    return true;
}

// On an ellipse the distances to the two foci add up to the long axis, so a press hits when its
// sum is within 15 pixels of that. With half axes 50 and 30 the foci lie 40 from the centre: the
// end (50, 0) gives 90 + 10 = 100 and hits, (60, 0) gives 100 + 20 = 120 and misses.
bool PlotPicker::hitOval(PlotCurve* object, const QPointF& p)
{
    if (object->dataSize() < 2)
        return false;
    const QPointF A = toPixel(object->sample(0)), B = toPixel(object->sample(1));
    const double cx = (A.x() + B.x()) / 2, cy = (A.y() + B.y()) / 2;
    const double a = qAbs(A.x() - B.x()) / 2, b = qAbs(A.y() - B.y()) / 2;
    bool hit;
    if (a >= b) {
        const double c = std::sqrt(a * a - b * b);
        hit = qAbs(distance(p, QPointF(cx - c, cy)) + distance(p, QPointF(cx + c, cy)) - 2 * a) <= 15;
    } else {
        const double c = std::sqrt(b * b - a * a);
        hit = qAbs(distance(p, QPointF(cx, cy - c)) + distance(p, QPointF(cx, cy + c)) - 2 * b) <= 15;
    }
    if (!hit)
        return false;
    const QPointF upper = A.y() <= B.y() ? A : B, lower = A.y() <= B.y() ? B : A;
    // The handles sit at the middles of the bounding box's sides, kept in pixels for
    // grabOvalHandle() and converted to plot coordinates for drawing.
    m_ovalHandles[0] = QPointF(int(cx), int(upper.y()));
    m_ovalHandles[1] = QPointF(int(lower.x()), int(cy));
    m_ovalHandles[2] = QPointF(int(cx), int(lower.y()));
    m_ovalHandles[3] = QPointF(int(upper.x()), int(cy));
    QVector<QPointF> handles;
    for (const QPointF& h : m_ovalHandles)
        handles << toPlot(h);
    select(object, &m_movingOval, handles);
    return true;
}

// Reads the one sample without a test of its own; hitTestObjects() skips objects without samples.
// The box is the stored pixel size, with 20 pixels added above and below.
bool PlotPicker::hitText(PlotCurve* object, const QPointF& p)
{
    const QPointF corner = toPixel(object->sample(0));
    const double x = corner.x(), y = corner.y(), w = object->textWidth, h = object->textHeight;
    if (!(x <= p.x() && p.x() <= x + w && y - 20 <= p.y() && p.y() <= y + h + 20))
        return false;
    select(object, &m_movingText,
           {toPlot(QPointF(x, y)), toPlot(QPointF(x + w, y)), toPlot(QPointF(x + w, y + h)), toPlot(QPointF(x, y + h))});
    return true;
}

// The pixel ends saved here stay fixed for the whole drag; the corner drags measure from them
// rather than from the changing samples.
void PlotPicker::hitTestHandles(const QPointF& p)
{
    if (!m_selected)
        return;
    if (m_selected->style() != PlotCurve::Text && m_selected->dataSize() >= 2) {
        m_end0 = toPixel(m_selected->sample(0));
        m_end1 = toPixel(m_selected->sample(1));
    }
    switch (m_selected->style()) {
    case PlotCurve::Line: grabLineEnd(p); break;
    case PlotCurve::Arrow: grabArrowEnd(p); break;
    case PlotCurve::Rectangle: grabRectCorner(p); break;
    case PlotCurve::Ellipse: grabOvalHandle(p); break;
    case PlotCurve::Text: break;
    }
}

// Both ends are tested, the first sample's end last, so on a short line where both are in reach
// that one is taken. A grab clears m_movingLine, which hitLine() may have set.
void PlotPicker::grabLineEnd(const QPointF& p)
{
    m_arrowEndMoved = false;
    if (distance(p, m_end1) <= GrabTolerance) {
        m_resizing = true;
        m_grabEnd1 = true;
        m_grabEnd0 = false;
        m_movingLine = false;
    }
    if (distance(p, m_end0) <= GrabTolerance) {
        m_resizing = true;
        m_grabEnd0 = true;
        m_grabEnd1 = false;
        m_movingLine = false;
    }
}

void PlotPicker::grabArrowEnd(const QPointF& p)
{
    m_arrowEndMoved = false;
    for (int end : {1, 0}) {
        if (distance(p, end == 1 ? m_end1 : m_end0) > GrabTolerance)
            continue;
        m_resizing = true;
        m_grabEnd1 = end == 1;
        m_grabEnd0 = end == 0;
        m_movingArrow = false;
        // The head is built anew on release, at the end that moved.
        m_selected->setSymbol(nullptr);
        m_arrowEndMoved = true;
    }
}

// The four corners are tested in turn, and on a tiny rectangle the last one in reach wins. The
// grab flags are cleared before one is set, as dragRectCorner() takes the first it finds.
void PlotPicker::grabRectCorner(const QPointF& p)
{
    m_arrowEndMoved = false;
    m_cornerX1Y0 = QPoint(int(m_end1.x()), int(m_end0.y()));
    m_cornerX0Y1 = QPoint(int(m_end0.x()), int(m_end1.y()));
    const QPointF corners[4] = {m_end1, m_end0, QPointF(m_cornerX1Y0), QPointF(m_cornerX0Y1)};
    bool* grabs[4] = {&m_grabEnd1, &m_grabEnd0, &m_grabX1Y0, &m_grabX0Y1};
    for (int i = 0; i < 4; ++i)
        if (distance(p, corners[i]) <= 15) {
            m_resizing = true;
            for (bool* g : grabs)
                *g = false;
            *grabs[i] = true;
            m_movingRect = false;
        }
}

// Resizing an oval takes two presses: one on a side handle brings up the rectangular frame, the
// next on a frame corner starts the resize. A press elsewhere takes the frame away again. The
// corners run around the box, so the one opposite corner i is (i + 2) % 4, which
// dragOvalFrameCorner() relies on.
void PlotPicker::grabOvalHandle(const QPointF& p)
{
    m_arrowEndMoved = false;
    const int x0 = int(m_end0.x()), y0 = int(m_end0.y()), x1 = int(m_end1.x()), y1 = int(m_end1.y());
    m_frameCorners[0] = QPointF(x0, y0);
    m_frameCorners[1] = QPointF(x1, y0);
    m_frameCorners[2] = QPointF(x1, y1);
    m_frameCorners[3] = QPointF(x0, y1);
    bool handleHit = false;
    for (const QPointF& h : m_ovalHandles)
        if (distance(p, h) <= 15)
            handleHit = true;
    if (handleHit)
        m_movingOval = false;
    if (!m_ovalFrame) {
        if (handleHit)
            createOvalFrame();
        return;
    }
    bool cornerHit = false;
    for (int i = 0; i < 4; ++i)
        if (distance(p, m_frameCorners[i]) <= 15) {
            m_resizing = true;
            for (bool& g : m_grabFrame)
                g = false;
            m_grabFrame[i] = true;
            cornerHit = true;
        }
    if (cornerHit) {
        renewHandleCurve(7);
        return;
    }
    deleteOvalFrame();
    if (handleHit)
        createOvalFrame();
}

void PlotPicker::createOvalFrame()
{
    if (!m_plotRef)
        return;
    deleteOvalFrame();
    auto* frame = new TaggedCurve(QString());
    frame->setItemAttribute(QwtPlotItem::Legend, false);
    frame->setStyle(QwtPlotCurve::Lines);
    frame->setPen(QPen(Qt::black, 0));
    QVector<QPointF> ring;
    for (const QPointF& c : m_frameCorners)
        ring << toPlot(c);
    ring << ring.first();
    frame->setSamples(ring);
    frame->setSymbol(new QwtSymbol(QwtSymbol::Rect, QBrush(Qt::red, Qt::SolidPattern),
                                   QPen(Qt::red, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), QSize(4, 4)));
    frame->attach(m_plotRef);
    m_ovalFrame = frame;
}

void PlotPicker::deleteOvalFrame()
{
    if (!m_ovalFrame)
        return;
    m_ovalFrame->detach();
    delete m_ovalFrame;
    m_ovalFrame = nullptr;
}

void PlotPicker::dragHandle(const QPointF& m)
{
    m_drawMode = false;
    // A text has a single sample and stops here, so the cases below can read samples 0 and 1.
    if (!m_selected || m_selected->dataSize() < 2)
        return;
    switch (m_selected->style()) {
    case PlotCurve::Line:
    case PlotCurve::Arrow: {
        QVector<QPointF> samples{m_selected->sample(0), m_selected->sample(1)};
        if (m_grabEnd1)
            samples[1] = toPlot(m);
        else if (m_grabEnd0)
            samples[0] = toPlot(m);
        else
            return;
        m_selected->setSamples(samples);
        showHandles(samples);
        break;
    }
    case PlotCurve::Rectangle: dragRectCorner(m); break;
    case PlotCurve::Ellipse: dragOvalFrameCorner(m); break;
    case PlotCurve::Text: break;
    }
}

// Keeps the corner opposite the grabbed one in place. With ends (10, 20) and (110, 80) and the
// corner (110, 20) dragged to (130, 5), the samples become (10, 5) and (130, 80). The work is done
// in pixels and converted to plot coordinates last.
void PlotPicker::dragRectCorner(const QPointF& m)
{
    const double x0 = int(m_end0.x()), y0 = int(m_end0.y()), x1 = int(m_end1.x()), y1 = int(m_end1.y());
    QVector<QPointF> samples, handles;
    if (m_grabEnd1) {
        samples = {QPointF(x0, y0), m};
        handles = {QPointF(x0, y0), m, QPointF(m.x(), y0), QPointF(x0, m.y())};
    } else if (m_grabEnd0) {
        samples = {m, QPointF(x1, y1)};
        handles = {QPointF(x1, y1), m, QPointF(x1, m.y()), QPointF(m.x(), y1)};
    } else if (m_grabX1Y0) {
        samples = {QPointF(x0, m.y()), QPointF(m.x(), y1)};
        handles = {QPointF(x0, m.y()), QPointF(m.x(), y1), m, QPointF(x0, y1)};
    } else if (m_grabX0Y1) {
        samples = {QPointF(m.x(), y0), QPointF(x1, m.y())};
        handles = {QPointF(m.x(), y0), QPointF(x1, m.y()), m, QPointF(x1, y0)};
    } else {
        return;
    }
    for (QPointF& q : samples)
        q = toPlot(q);
    for (QPointF& q : handles)
        q = toPlot(q);
    m_selected->setSamples(samples);
    showHandles(handles);
}

// The opposite corner stays fixed. For corners 0 and 2 it and the mouse are the samples; for 1 and
// 3 the samples are the other diagonal. In the box (0, 0) to (100, 60), corner 1 at (100, 0)
// dragged to (120, -10) keeps (0, 60) and gives (0, -10) and (120, 60).
void PlotPicker::dragOvalFrameCorner(const QPointF& m)
{
    int grabbed = -1;
    for (int i = 0; i < 4; ++i)
        if (m_grabFrame[i])
            grabbed = i;
    if (grabbed < 0)
        return;
    const QPointF fixed = m_frameCorners[(grabbed + 2) % 4];
    QVector<QPointF> samples;
    if (grabbed % 2 == 0)
        samples = {fixed, m};
    else
        samples = {QPointF(fixed.x(), m.y()), QPointF(m.x(), fixed.y())};
    const QVector<QPointF> box{fixed, QPointF(m.x(), fixed.y()), m, QPointF(fixed.x(), m.y()), fixed};
    for (QPointF& q : samples)
        q = toPlot(q);
    m_selected->setSamples(samples);
    if (m_ovalFrame) {
        QVector<QPointF> ring;
        for (const QPointF& q : box)
            ring << toPlot(q);
        m_ovalFrame->setSamples(ring);
    }
}

// Goes through pixels because dx and dy are pixels; on a non-linear axis an equal step in plot
// units would not be an equal step on screen.
QVector<QPointF> PlotPicker::shifted(const PlotCurve* object, double dx, double dy) const
{
    QVector<QPointF> out;
    for (size_t i = 0; i < object->dataSize(); ++i) {
        const QPointF px = toPixel(object->sample(i));
        out << toPlot(QPointF(int(px.x() + dx), int(px.y() + dy)));
    }
    return out;
}

void PlotPicker::moveTwoPointObject(double dx, double dy)
{
    if (m_selected->dataSize() != 2)
        return;
    const QVector<QPointF> moved = shifted(m_selected, dx, dy);
    m_selected->setSamples(moved);
    showHandles(moved);
}

void PlotPicker::moveRect(double dx, double dy)
{
    if (m_selected->dataSize() != 2)
        return;
    const QVector<QPointF> moved = shifted(m_selected, dx, dy);
    m_selected->setSamples(moved);
    const QPointF s0 = moved.at(0), s1 = moved.at(1);
    showHandles({s0, s1, QPointF(s1.x(), s0.y()), QPointF(s0.x(), s1.y())});
}

// The side handles are taken off during the move; a new hit on the oval shows them again.
void PlotPicker::moveOval(double dx, double dy)
{
    if (m_selected->dataSize() != 2)
        return;
    m_selected->setSamples(shifted(m_selected, dx, dy));
    showHandles({});
}

void PlotPicker::moveText(double dx, double dy)
{
    if (m_selected->dataSize() != 1)
        return;
    m_selected->setSamples(shifted(m_selected, dx, dy));
    showHandles({});
}

// Runs on every left release. The arrow head, taken off by grabArrowEnd(), is rebuilt first, as
// that needs to know which end was grabbed; then the grab flags and move flags are cleared.
void PlotPicker::finishResizing(const QPointF& releasePixel)
{
    if (m_resizing && m_selected && m_arrowEndMoved) {
        m_arrowColor = m_selected->pen().color();
        const QPointF tail = m_grabEnd1 ? m_end0 : releasePixel;
        const QPointF head = m_grabEnd1 ? releasePixel : m_end1;
        m_selected->setSymbol(
            Symbol::arrowHead(m_plotRef, m_arrowColor, toPlot(tail), toPlot(head), int(m_selected->pen().widthF())));
    }
    if (m_resizing) {
        m_grabEnd0 = m_grabEnd1 = m_grabX1Y0 = m_grabX0Y1 = false;
        for (bool& g : m_grabFrame)
            g = false;
        m_resizing = false;
    }
    clearMoveFlags();
}
