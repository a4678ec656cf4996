#pragma once

#include <QVector>
#include <QWidget>

class Property;
class QComboBox;
class QSlider;
class QSpinBox;
class QwtPlotMultiBarChart;

namespace KVB {
namespace Interfaces {
class BarRootProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// The panel of the "Bar" group of the property editor: the distance between
// bar groups and the names of the bar series (legend and tree) from one
// label source, in the dialog's bar chart and in the node's BarRootProperty.
// Built, it applies the stored names at once. Without that record the
// panel is disabled.
class BarRootPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    BarRootPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, const QVector<QString>& titles,
                          Property* dialog, QWidget* parent);

    QComboBox* nameBox() const { return m_name; }
    QSlider* distanceSlider() const { return m_distanceSlider; }
    QSpinBox* distanceBox() const { return m_distanceBox; }

private slots:
    void barTitleComboBox();
    void distanceChangedSlider();
    void distanceChangedSpinBox();

private:
    void setDistance(int value);
    void replot();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
    QVector<QString> m_titles;
    Property* m_dialog;
    QwtPlotMultiBarChart* m_chart = nullptr;
    KVB::Interfaces::BarRootProperty* m_record = nullptr;

    QSlider* m_distanceSlider;
    QSpinBox* m_distanceBox;
    QComboBox* m_name;
};
