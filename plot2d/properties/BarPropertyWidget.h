#pragma once

#include <QWidget>

class ColorButton;
class QComboBox;
class QSpinBox;
class QwtPlot;
class QwtPlotMultiBarChart;

namespace KVB {
namespace Interfaces {
class BarProperty;
class NodeMatrixSubSetPlot;
class PropertyBase;
} // namespace Interfaces
} // namespace KVB

// The panel of one bar series: colour, filling pattern and outline width of
// its bars. Each edit goes at once into the series' column symbol in the bar
// chart and into its BarProperty. Without a record the panel is empty.
class BarPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    // The series at position barIndex of the node's curve GUIDs.
    BarPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlotMultiBarChart* chart, int barIndex,
                      QwtPlot* plot, QWidget* parent);
    // A series styled by the given record (a BarProperty); the plot is the
    // chart's.
    BarPropertyWidget(KVB::Interfaces::PropertyBase* record, QwtPlotMultiBarChart* chart, int barIndex,
                      QWidget* parent);

    ColorButton* colorButton() const { return m_color; }
    QComboBox* patternBox() const { return m_pattern; }
    QSpinBox* widthBox() const { return m_width; }

private slots:
    void brushColorChanged();
    void penChanged();
    void brushStyleChange();

private:
    void build();
    // Puts a column symbol like the series' current one, changed by change,
    // into the chart (the chart hands out its symbols read-only).
    template <class Change>
    void changeSymbol(Change change);
    void replot();

    KVB::Interfaces::NodeMatrixSubSetPlot* m_node = nullptr;
    KVB::Interfaces::BarProperty* m_record = nullptr;
    QwtPlotMultiBarChart* m_chart;
    QwtPlot* m_plot = nullptr;
    int m_barIndex;
    ColorButton* m_color = nullptr;
    QComboBox* m_pattern = nullptr;
    QSpinBox* m_width = nullptr;
};
