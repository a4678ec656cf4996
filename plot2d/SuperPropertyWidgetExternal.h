#pragma once

#include <QWidget>

class QComboBox;
class SuperExternalMdiPlotItem;

// The style panel of one item of an external overlay, shown in the property
// editor's panel container while the item is selected: the way the item is
// drawn (line, scatter, stick, area or bar).
class SuperPropertyWidgetExternal : public QWidget
{
    Q_OBJECT
public:
    SuperPropertyWidgetExternal(SuperExternalMdiPlotItem* item, QWidget* parent);

    QComboBox* styleSelector() const { return m_styleSelector; }

private:
    SuperExternalMdiPlotItem* m_item;
    QComboBox* m_styleSelector;
};
