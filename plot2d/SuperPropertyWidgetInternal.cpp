/*
 * Lets the user switch an overlay item between line and scatter by handing the chosen index to its
 * restyle().
 */
#include "plot2d/SuperPropertyWidgetInternal.h"

#include <QComboBox>
#include <QFormLayout>

#include "nodes/props/SuperProperty.h"
#include "plot2d/SuperInternalMdiPlotItem.h"

SuperPropertyWidgetInternal::SuperPropertyWidgetInternal(SuperInternalMdiPlotItem* item, QWidget* parent)
    : QWidget(parent), m_item(item), m_styleSelector(new QComboBox(this))
{
    // List position and style number are the same here: 0 line, 1 scatter.
    m_styleSelector->addItems({tr("Line"), tr("Scatter")});
    // A missing item or style leaves the box at Line.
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
