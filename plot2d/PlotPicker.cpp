#include "plot2d/PlotPicker.h"

#include <QAction>
#include <QMouseEvent>
#include "qwtext/TaggedCurve.h"
#include <qwt_plot.h>

#include "plot2d/DeceiveWidget.h"

PlotPicker::PlotPicker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget* canvas,
                       QwtPlot* plot)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, trackerMode, canvas), m_plotRef(plot)
{
    renewHandleCurve(7);
    m_overlay = new DeceiveWidget(canvas);
    m_overlay->show();
}

PlotPicker::~PlotPicker()
{
    delete m_overlay;
}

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

void PlotPicker::finishTextEditing()
{
    // No text is ever being typed here: drawn text objects are not made by
    // this picker.
}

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

void PlotPicker::widgetMousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        const QPointF pixel(event->pos());
        m_pressPoint = invTransform(event->pos());
        emit mousePressSignal(pixel);
        if (m_handleCurve && m_handleCurve->dataSize() > 0)
            renewHandleCurve(5);
        m_lastMouse = pixel;
    }
    QwtPlotPicker::widgetMousePressEvent(event);
}

void PlotPicker::widgetMouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_plotRef)
        m_plotRef->replot();     // shows marks made by the press or a rectangle
    QwtPlotPicker::widgetMouseReleaseEvent(event);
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
