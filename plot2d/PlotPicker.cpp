/*
 * Turns canvas mouse and key events into lines, rectangles, ovals, arrows and texts on a Qwt plot.
 * A mode slot sets one of three mode flags and m_objectType, then brings the ribbon and menu
 * checks in line; the event handlers read those flags. A shape is created on the left press,
 * stretched by mouse moves and kept or dropped on release, while a text spans two clicks with an
 * editor open in between. Kept objects go into m_objects before objectAddedSignal is sent. Each
 * handler finally passes its event on to QwtPlotPicker.
 */
#include "plot2d/PlotPicker.h"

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

#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"
#include "qwtext/TaggedCurve.h"

#include "plot2d/DeceiveWidget.h"

// The overlay is a child of the canvas and holds a pointer to m_selectMode, so it must not outlive
// this picker; the destructor deletes it.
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

// Replaces the handle curve with an empty one, which is also how existing handles are wiped. The
// old curve is deleted only while it is attached to m_plotRef; otherwise the pointer is just
// dropped. Without a plot m_handleCurve stays null, so callers test it first.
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

// Select wins over text, and text over draw. The cast works because the shape slots store Mode
// values in m_objectType: after drawOval it is 2, which is OvalMode. m_objectType keeps its last
// value when modes are cleared, so alone it does not tell whether a mode is active.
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

// setChecked emits toggled but not triggered, so slots wired to triggered do not run again while
// the checks are adjusted.
void PlotPicker::checkAction(QAction* a, bool on) const
{
    if (a)
        a->setChecked(on);
}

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

// Leaves m_objectType and a text being typed as they are; finishTextEditing closes the latter.
void PlotPicker::clearObjectModes()
{
    m_drawMode = m_textMode = m_selectMode = false;
}

// An editor opened by textClick leaves m_textIdle false, so this call takes the commit branch,
// where the coordinates are not used.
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

// Works as a two-step switch on m_textIdle. The first click opens the editor and attaches an empty
// text object; the second keeps or drops that object and opens no new editor, so the next text
// needs a third click.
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
            // simplified() strips white space at both ends, so a text of only blanks or line
            // breaks counts as empty.
            if (!text.simplified().isEmpty()) {
                const QFont font = QApplication::font();
                const QFontMetrics metrics(font);
                m_textObject->setText(text);
                m_textObject->textWidth = metrics.horizontalAdvance(text);
                // The box is measured in pixels; a font height of 16 gives 27.2, stored as 27.
                m_textObject->textHeight = int(metrics.height() * 1.7);
                m_textObject->setFont(font);
                // The editor's corner becomes the anchor in plot coordinates, and has to be read
                // before the editor is deleted below.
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
    // Alpha 0 makes the background transparent, so the plot shows through while typing.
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

void PlotPicker::textAreaChanged()
{
    // Ignores a signal from a document that does not belong to the current editor.
    if (!m_textEditor || sender() != m_textEditor->document())
        return;
    const QSizeF size = m_textEditor->document()->size();
    if (int(size.height()) != m_textEditor->height())
        m_textEditor->setFixedHeight(int(size.height()));
    if (int(size.width()) != m_textEditor->width())
        m_textEditor->setFixedWidth(int(size.width()));
}

void PlotPicker::updateOverlayOutline()
{
    PlotCurve* source = m_drawingObject ? m_drawingObject : m_selected;
    // A shape just pressed has no samples until the first mouse move, so there is nothing to
    // outline yet.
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

void PlotPicker::finishDrawing(const QPointF& releasePixel)
{
    if (!m_drawingObject)
        return;
    if (m_objectType == ArrowMode) {
        m_arrowColor = m_drawingObject->pen().color();
        auto* head = new Symbol(m_plotRef, QBrush(m_arrowColor, Qt::SolidPattern),
                                QPen(m_arrowColor, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin), QSize(40, 40),
                                m_pressPoint, invTransform(releasePixel.toPoint()));
        head->lineWidth = int(m_drawingObject->pen().widthF());
        m_drawingObject->setSymbol(head);
    }
    const QPoint press = transform(m_pressPoint);
    const QPoint release = releasePixel.toPoint();
    // The length is taken in canvas pixels, whatever the axis scales. From (100,100) to (112,116)
    // it is 20 and the object stays; to (110,110) it is about 14 and the object is dropped.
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

// The text is committed first because textClick files it under m_objectType, which must still be
// the text type then. The new checks come last, since the two calls before them would clear them
// again.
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

// A text already being typed stays open here, and the next click in text mode commits it.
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

void PlotPicker::widgetMousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF pixel(event->pos());
        // Kept in plot coordinates as the fixed end of the shape; finishDrawing converts it back
        // to pixels to measure the drag.
        m_pressPoint = invTransform(event->pos());
        emit mousePressSignal(pixel);
        if (m_drawMode && m_plotRef) {
            m_drawingPressed = true;
            m_drawingObject = newDrawnObject(m_plotRef, m_objectType);
        }
        if (m_handleCurve && m_handleCurve->dataSize() > 0)
            renewHandleCurve(5);
        if (m_textMode)
            textClick(event->pos().x(), event->pos().y());
        m_lastMouse = pixel;
    }
    QwtPlotPicker::widgetMousePressEvent(event);
}

void PlotPicker::widgetMouseMoveEvent(QMouseEvent* event)
{
    // Without a pressed shape, a move in draw mode leaves the overlay alone.
    if (m_drawMode && (!m_drawingPressed || !m_drawingObject)) {
        QwtPlotPicker::widgetMouseMoveEvent(event);
        return;
    }
    const QPointF pixel(event->pos());
    // Both samples are replaced on every move, so the shape holds just the press point and the
    // current one.
    if (m_drawingPressed && m_drawingObject)
        m_drawingObject->setSamples({m_pressPoint, invTransform(event->pos())});
    updateOverlayOutline();
    m_lastMouse = pixel;
    QwtPlotPicker::widgetMouseMoveEvent(event);
}

void PlotPicker::widgetMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Runs before the replot, so that a dropped object is already gone and an arrow already
        // has its head when the plot is redrawn.
        finishDrawing(QPointF(event->pos()));
        if (m_plotRef)
            m_plotRef->replot();     // shows marks made by the press or a rectangle
        clearOverlayOutline();
    }
    QwtPlotPicker::widgetMouseReleaseEvent(event);
}

void PlotPicker::widgetKeyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        if (m_selected && m_objects.contains(m_selected)) {
            // Sent while the object still exists, so that receivers can drop their pointers to it;
            // Property erases its entries here and would otherwise read a deleted object when
            // saving.
            emit objectDeleteSignal(m_selected);
            m_objects.remove(m_selected);
            dropDrawnObject(m_selected);
            m_selected = nullptr;
            if (m_ovalFrame) {
                m_ovalFrame->detach();
                delete m_ovalFrame;
                m_ovalFrame = nullptr;
            }
        }
        if (m_selected)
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
    // An empty handle curve is left in place, so turning the wheel does not rebuild it for
    // nothing.
    if (m_handleCurve && m_handleCurve->dataSize() > 0)
        renewHandleCurve(7);
    QwtPlotPicker::widgetWheelEvent(event);
}
