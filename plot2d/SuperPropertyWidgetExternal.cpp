/*
 * Offers five ways of drawing an overlay item and passes the user's choice to the item as a style
 * number.
 */
#include "plot2d/SuperPropertyWidgetExternal.h"

#include <QComboBox>
#include <QFormLayout>

#include "nodes/props/SuperProperty.h"
#include "plot2d/SuperExternalMdiPlotItem.h"

SuperPropertyWidgetExternal::SuperPropertyWidgetExternal(SuperExternalMdiPlotItem* item, QWidget* parent)
    : QWidget(parent), m_item(item), m_styleSelector(new QComboBox(this))
{
    // The position in the list is the style number (2 stick, 3 area, 4 bar), so reordering the
    // entries would change what restyle() gets.
    m_styleSelector->addItems({tr("Line"), tr("Scatter"), tr("Stick"), tr("Area"), tr("Bar")});
    // Without an item or style the box stays at its first entry, Line.
    if (m_item && m_item->style())
        m_styleSelector->setCurrentIndex(m_item->style()->style());
    auto* form = new QFormLayout(this);
    form->addRow(tr("Style"), m_styleSelector);
    // Only the user's choice restyles; the window sets the index itself.
    connect(m_styleSelector, QOverload<int>::of(&QComboBox::activated), this, [this](int style) {
        if (m_item)
            m_item->restyle(style);
    });
}
