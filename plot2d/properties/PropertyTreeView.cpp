/*
 * Sets up the property tree with its five fixed rows. Their labels are translated while their keys
 * stay untranslated, so a lookup by key does not depend on the interface language.
 */
#include "plot2d/properties/PropertyTreeView.h"

#include "plot2d/properties/Property.h"
#include "plot2d/properties/StandardItem.h"

PropertyTreeView::PropertyTreeView(Property* parent)
    : KeyedTreeView(parent),
      m_canvasItem(keyedItem(tr("Canvas"), QStringLiteral("Canvas"))),
      m_legendItem(keyedItem(tr("Legend"), QStringLiteral("Legend"))),
      m_axisXItem(keyedItem(tr("x-axis"), QStringLiteral("axisX"))),
      m_axisYItem(keyedItem(tr("y-axis"), QStringLiteral("axisY"))),
      m_tittleItem(keyedItem(tr("Title"), QStringLiteral("Tittle")))
{
    // The row numbers set the display order from top to bottom.
    m_model->setItem(0, 0, m_canvasItem);
    m_model->setItem(1, 0, m_legendItem);
    m_model->setItem(2, 0, m_axisXItem);
    m_model->setItem(3, 0, m_axisYItem);
    m_model->setItem(4, 0, m_tittleItem);
    setModel(m_model);
    setHeaderHidden(true);
    setExpandsOnDoubleClick(true);
}
