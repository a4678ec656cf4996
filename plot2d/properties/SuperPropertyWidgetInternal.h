#pragma once

#include <QPointer>
#include <QWidget>

class SuperInternalMdiPlotItem;

// The panel of one item of an internal overlay, shown in the property
// editor's panel container while the item is selected: the scatter style
// panel when the item is drawn as scatter, else nothing.
class SuperPropertyWidgetInternal : public QWidget
{
    Q_OBJECT
public:
    SuperPropertyWidgetInternal(SuperInternalMdiPlotItem* item, QWidget* parent);

    QWidget* container() const { return m_container; }
    QWidget* stylePanel() const { return m_panel; }

    void showStylePanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SuperInternalMdiPlotItem* m_item;
    QWidget* m_container;
    QPointer<QWidget> m_panel;
};
