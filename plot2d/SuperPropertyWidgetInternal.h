#pragma once

#include <QWidget>

class QComboBox;
class SuperInternalMdiPlotItem;

// The style panel of one item of an internal overlay, shown in the property
// editor's panel container while the item is selected: the way the item is
// drawn (line or scatter).
class SuperPropertyWidgetInternal : public QWidget
{
    Q_OBJECT
public:
    SuperPropertyWidgetInternal(SuperInternalMdiPlotItem* item, QWidget* parent);

    QComboBox* styleSelector() const { return m_styleSelector; }

private:
    SuperInternalMdiPlotItem* m_item;
    QComboBox* m_styleSelector;
};
