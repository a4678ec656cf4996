#pragma once

#include <QPointer>
#include <QWidget>

class QComboBox;
class SuperExternalMdiPlotItem;

// The panel of one item of an external overlay, shown in the property
// editor's panel container while the item is selected: a "Plot Style"
// selector (line, scatter, stick, area or bar) and below it the style panel
// of the chosen way of drawing, editing the item's record of that style.
// Choosing another style stores it in the item, draws the window again and
// replaces the style panel.
class SuperPropertyWidgetExternal : public QWidget
{
    Q_OBJECT
public:
    SuperPropertyWidgetExternal(SuperExternalMdiPlotItem* item, QWidget* parent);

    QComboBox* styleSelector() const { return m_styleSelector; }
    QWidget* container() const { return m_container; }
    // The style panel shown, null when none (bars have none yet).
    QWidget* stylePanel() const;

    // Builds the style panel of the item's style (replacing one shown).
    void showStylePanel();
    void deleteStylePanels();
    // The item was restyled from outside (the window's Plot group, which
    // draws the window itself): the selector and the style panel follow.
    void followItemStyle();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void plotTypeChanged(int i);

private:
    SuperExternalMdiPlotItem* m_item;
    QComboBox* m_styleSelector;
    QWidget* m_container;
    QPointer<QWidget> m_panels[5]; // by style; at most one set
};
