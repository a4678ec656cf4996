/*
 * Draws one selected matrix line as a curve, or hands it over to the window's shared bar chart.
 * plot() reads the line through computeLine(), attaches the curve and then applies the record that
 * belongs to the current style. With the bar style it draws nothing itself and asks the window to
 * rebuild the chart, which calls back takeOutForBars() and computeLine() but not plot(), so the
 * two don't loop.
 */
#include "plot2d/view/SuperExternalMdiPlotItem.h"

#include <QComboBox>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/StickProperty.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"
#include "plot2d/properties/SuperPropertyWidgetExternal.h"

using namespace KVB::Interfaces;

SuperExternalMdiPlotItem::SuperExternalMdiPlotItem(QString guid, QwtPlotEx* plotWidget, NodeBase* node)
    : SuperMdiPlotItemBase(guid, plotWidget, qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(node))
{
    // For a node of another class the cast gives null and the selector stays null, which makes
    // computeLine() return false.
    auto* external = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(node);
    if (!external || !readNode())
        return;
    m_matrix = external->nodeMatrix(m_guid);
    m_selector = new QComboBox;
    m_selector->addItems(lineLabels(m_matrix, m_eachRow));
    connectInputs(m_selector);
}

SuperExternalMdiPlotItem::~SuperExternalMdiPlotItem()
{
    // Once in the ribbon the selector belongs to its group.
    if (m_selector && !m_selector->parent())
        delete m_selector.data();
}

bool SuperExternalMdiPlotItem::computeLine()
{
    return m_selector && lineOf(m_matrix, m_eachRow, m_selector->currentIndex(), m_x, m_y);
}

void SuperExternalMdiPlotItem::takeOutForBars()
{
    if (m_curve)
        m_curve->detach();
    ensureTreeRow();
}

void SuperExternalMdiPlotItem::plot()
{
    if (!m_curve || !m_style || !m_plotWidget || !m_plotWidget->getPlot())
        return;
    if (m_style->style() == SuperProperty::Bar) {
        if (m_window)
            m_window->rebuildBarChart();
        return;
    }
    QwtPlot* plot = m_plotWidget->getPlot();
    // When no line can be read, the curve keeps its earlier samples and is only styled again.
    if (computeLine()) {
        m_curve->setSamples(points());
        m_curve->attach(plot);
        // Zooming sets fixed axis scales; automatic scaling has to be on again for the new line to
        // be shown whole.
        plot->setAxisAutoScale(QwtPlot::xBottom);
        plot->setAxisAutoScale(QwtPlot::yLeft);
    }
    ensureTreeRow();
    resetZoomBase();
    m_curve->setSymbol(nullptr);
    switch (m_style->style()) {
    case SuperProperty::Line:
        QwtPlotEx::applyLineProperty(m_style->lineProperty(), m_curve);
        break;
    case SuperProperty::Scatter:
        QwtPlotEx::applyDotProperty(m_style->dotProperty(), m_curve);
        break;
    case SuperProperty::Stick:
        QwtPlotEx::applyStickProperty(m_style->stickProperty(), m_curve);
        break;
    case SuperProperty::Area:
        QwtPlotEx::applyAreaProperty(m_style->areaProperty(), m_curve);
        break;
    default:
        break;
    }
    // Qwt fills below a curve that has a brush, so one left from the area style would still fill
    // under a line or scatter.
    if (m_style->style() != SuperProperty::Area)
        m_curve->setBrush(QBrush());
    m_highlight->detach();
    plot->replot();
}

void SuperExternalMdiPlotItem::restyle(int style)
{
    if (!m_style)
        return;
    m_style->setStyle(style);
    // Going from bars to a line must also take the series out of the shared chart, which plot()
    // alone would not do, so the window redraws everything.
    if (m_window)
        m_window->plotAll();
    else
        plot();
}

void SuperExternalMdiPlotItem::showMatrix()
{
    if (m_window && m_selector)
        m_window->showItemTable(m_eachRow, m_matrix, m_selector->currentIndex(), nullptr, 0);
}

QWidget* SuperExternalMdiPlotItem::makePanel(QWidget* parent)
{
    return new SuperPropertyWidgetExternal(this, parent);
}
