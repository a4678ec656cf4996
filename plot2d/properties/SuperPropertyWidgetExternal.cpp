/*
 * Lets the user pick how one plot item is drawn and edit the settings of that style. The
 * selector's index doubles as the item's style number, and showStylePanel builds the matching
 * editor inside the container. A choice by the user goes through plotTypeChanged, which stores the
 * style, redraws and rebuilds the editor; a change from outside goes through followItemStyle,
 * which only catches up. The item is not owned, and without an item or its style record no editor
 * is shown.
 */
#include "plot2d/properties/SuperPropertyWidgetExternal.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <qwt_plot_curve.h>

#include "nodes/props/SuperProperty.h"
#include "plot2d/properties/AreaPropertyWidget.h"
#include "plot2d/properties/BarPropertyWidget.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/LinePropertyWidget.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/StickPropertyWidget.h"
#include "plot2d/view/SuperExternalMdiPlotItem.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"

using namespace KVB::Interfaces;

SuperPropertyWidgetExternal::SuperPropertyWidgetExternal(SuperExternalMdiPlotItem* item, QWidget* parent)
    : QWidget(parent), m_item(item), m_styleSelector(new QComboBox(this)), m_container(new QWidget(this))
{
    struct Entry { const char* text; const char* icon; };
    const Entry entries[] = {
        {QT_TR_NOOP("Line"), "plot_Line.png"},   {QT_TR_NOOP("Scatter"), "plot_Scatter.png"},
        {QT_TR_NOOP("Stick"), "plot_Stick.png"}, {QT_TR_NOOP("Area"), "plot_Area.png"},
        {QT_TR_NOOP("Bar"), "plot_Bar.png"},
    };
    for (const Entry& e : entries)
        m_styleSelector->addItem(QIcon(QStringLiteral(":/res/") + QLatin1String(e.icon)), tr(e.text));
    // The entries above must stay in style-number order, because the index is used as the style
    // both here and in plotTypeChanged. The signal is connected further down, so this first
    // selection does not trigger a redraw.
    if (m_item && m_item->style())
        m_styleSelector->setCurrentIndex(m_item->style()->style());

    auto* box = new QGroupBox(this);
    auto* row = new QHBoxLayout(box);
    row->addWidget(new QLabel(tr("Plot Style"), box));
    row->addWidget(m_styleSelector, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box, 0);
    layout->addWidget(m_container, 2);

    showStylePanel();
    connect(m_styleSelector, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SuperPropertyWidgetExternal::plotTypeChanged);
    if (parentWidget())
        resize(parentWidget()->size());
}

QWidget* SuperPropertyWidgetExternal::stylePanel() const
{
    for (const QPointer<QWidget>& p : m_panels)
        if (p)
            return p;
    return nullptr;
}

void SuperPropertyWidgetExternal::showStylePanel()
{
    deleteStylePanels();
    SuperProperty* style = m_item ? m_item->style() : nullptr;
    if (!style)
        return;
    const int type = style->style();
    QwtPlotCurve* curve = m_item->curve();
    Property* property = m_item->plotWidget() ? m_item->plotWidget()->getProperty() : nullptr;
    // The style panels work on a curve that belongs to the plot, so it is attached first. Bars are
    // drawn by the shared chart, and their curve is left alone.
    if (type != SuperProperty::Bar && curve && property && property->plot())
        curve->attach(property->plot());

    QWidget* panel = nullptr;
    switch (type) {
    case SuperProperty::Line:
        panel = new LinePropertyWidget(style->getProperty(type), curve, m_container);
        break;
    case SuperProperty::Scatter:
        panel = new DotPropertyWidget(curve, style->getProperty(type), property, m_container);
        break;
    case SuperProperty::Stick:
        panel = new StickPropertyWidget(style->getProperty(type), curve, m_container);
        break;
    case SuperProperty::Area:
        panel = new AreaPropertyWidget(style->getProperty(type), curve, m_container);
        break;
    case SuperProperty::Bar:
        // The item's bar of the window's shared chart.
        panel = new BarPropertyWidget(style->getProperty(type), m_item->barChart(), m_item->barIndex(), m_container);
        break;
    default:
        break;
    }
    if (!panel)
        return;
    // An unknown style has left panel null and returned above, so type is one of the five handled
    // styles when it is used as an index.
    m_panels[type] = panel;
    panel->resize(m_container->size());
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    panel->show();
}

void SuperPropertyWidgetExternal::deleteStylePanels()
{
    for (QPointer<QWidget>& p : m_panels) {
        // Deleting a null pointer does nothing, so empty slots need no check.
        delete p.data();
        p = nullptr;
    }
}

void SuperPropertyWidgetExternal::followItemStyle()
{
    if (m_item && m_item->style()) {
        // Without the blocker the new index would run plotTypeChanged, which would store the style
        // and draw again.
        const QSignalBlocker block(m_styleSelector);
        m_styleSelector->setCurrentIndex(m_item->style()->style());
    }
    showStylePanel();
}

void SuperPropertyWidgetExternal::plotTypeChanged(int i)
{
    if (!m_item || !m_item->style())
        return;
    m_item->style()->setStyle(i);
    // The old panel goes before the redraw and the new one comes after it, so the new panel takes
    // the curve and bar index as drawing left them.
    deleteStylePanels();
    if (m_item->window())
        m_item->window()->plotAll();
    else
        m_item->plot();
    showStylePanel();
}

void SuperPropertyWidgetExternal::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The container has no layout, so the panel has to be given its size by hand.
    for (const QPointer<QWidget>& p : m_panels)
        if (p)
            p->resize(m_container->size());
}
