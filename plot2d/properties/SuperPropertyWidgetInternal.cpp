/*
 * Shows the scatter settings of one plot item, and stays empty for an item of another style. The
 * constructor builds the panel once; showStylePanel can be called again after a style change,
 * since it discards the old panel before it looks at the item.
 */
#include "plot2d/properties/SuperPropertyWidgetInternal.h"

#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/props/SuperProperty.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperInternalMdiPlotItem.h"

using namespace KVB::Interfaces;

SuperPropertyWidgetInternal::SuperPropertyWidgetInternal(SuperInternalMdiPlotItem* item, QWidget* parent)
    : QWidget(parent), m_item(item), m_container(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_container);
    showStylePanel();
    if (parentWidget())
        resize(parentWidget()->size());
}

void SuperPropertyWidgetInternal::showStylePanel()
{
    delete m_panel.data();
    m_panel = nullptr;
    SuperProperty* style = m_item ? m_item->style() : nullptr;
    if (!style)
        return;
    QwtPlotCurve* curve = m_item->curve();
    Property* property = m_item->plotWidget() ? m_item->plotWidget()->getProperty() : nullptr;
    // This comes before the scatter test, so line, stick and area curves are attached too although
    // they get no panel.
    if (style->style() != SuperProperty::Bar && curve && property && property->plot())
        curve->attach(property->plot());
    if (style->style() != SuperProperty::Scatter)
        return;
    m_panel = new DotPropertyWidget(curve, style->getProperty(SuperProperty::Scatter), property, m_container);
    // No layout manages the panel, so it takes the container's size here and again in resizeEvent.
    m_panel->resize(m_container->size());
    m_panel->show();
}

void SuperPropertyWidgetInternal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_panel)
        m_panel->resize(m_container->size());
}
