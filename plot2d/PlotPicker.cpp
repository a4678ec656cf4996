#include "PlotPicker.h"

#include <QAction>

PlotPicker::PlotPicker(int xAxis, int yAxis, RubberBand rubberBand, DisplayMode trackerMode, QWidget* canvas,
                       QwtPlot* /*plot*/)
    : QwtPlotPicker(xAxis, yAxis, rubberBand, trackerMode, canvas)
{
}

PlotPicker::~PlotPicker() = default;

void PlotPicker::setRibbonActions(const QList<QAction*>& actions)
{
    m_ribbon = actions;
}

void PlotPicker::leaveZoomAndMarking()
{
    m_mode = NoMode;
    for (QAction* a : qAsConst(m_ribbon))
        if (a && a->isCheckable())
            a->setChecked(false);
}

void PlotPicker::uncheckMenuActions()
{
    if (m_menuZoom)
        m_menuZoom->setChecked(false);
}

void PlotPicker::clearObjectModes()
{
    m_mode = NoMode;
}

void PlotPicker::finishTextEditing()
{
}

void PlotPicker::enterMode(Mode mode)
{
    m_mode = mode;
    emit zoomOffSignal();
}

void PlotPicker::drawLine()
{
    enterMode(LineMode);
}

void PlotPicker::drawArrow()
{
    enterMode(ArrowMode);
}

void PlotPicker::drawOval()
{
    enterMode(OvalMode);
}

void PlotPicker::drawRect()
{
    enterMode(RectMode);
}

void PlotPicker::drawText()
{
    enterMode(TextMode);
}

void PlotPicker::selectSh()
{
    enterMode(SelectMode);
}
