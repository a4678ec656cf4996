#pragma once

#include <QPointer>
#include <QWidget>

class Property;
class QAction;
class QComboBox;
class QGroupBox;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class LegendProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The "Legend" panel of the property editor: shows or hides the legend and
// puts it outside the canvas (a QwtLegend on one side) or inside it (a legend
// item at an edge or in a corner). The live legend objects are named by the
// node's legend record; each change deletes them and builds the legend
// anew. Without a legend record the panel is disabled.
class LegendPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    LegendPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, Property* dialog,
                         QWidget* parent);

    // The plot widget's show/hide-legend action; it is kept checked while
    // the legend is visible.
    void setLegendAction(QAction* action) { m_legendAction = action; }

public slots:
    void visibleChanged(bool isChecked);
    void visibleChanged();

private slots:
    void stateChange();

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    KVB::Interfaces::LegendProperty* m_record;
    QwtPlot* m_plot;
    Property* m_dialog;
    QPointer<QAction> m_legendAction;
    QGroupBox* m_visible;
    QComboBox* m_location;
    QComboBox* m_direction;
};
