#pragma once

#include <QComboBox>
#include <QPointer>

#include "nodes/matrix/NodeMatrix.h"

#include "plot2d/view/SuperMdiPlotItemBase.h"

class QwtPlotMultiBarChart;
class SuperMdiMatrixSubSetPlotExternal;


// One item of an external overlay: a row or column (chosen in its ribbon
// selector) of the item's own matrix, drawn against its position as line,
// scatter, stick or area, or as one bar series of the window's grouped bar
// chart.
class SuperExternalMdiPlotItem : public SuperMdiPlotItemBase
{
    Q_OBJECT
public:
    SuperExternalMdiPlotItem(QString guid, QwtPlotEx* plotWidget, KVB::Interfaces::NodeBase* node);
    ~SuperExternalMdiPlotItem() override;

    QComboBox* selector() const { return m_selector; }
    KVB::Interfaces::NodeMatrix* matrix() const { return m_matrix; }
    SuperMdiMatrixSubSetPlotExternal* window() const { return m_window; }
    void setWindow(SuperMdiMatrixSubSetPlotExternal* window) { m_window = window; }
    QwtPlotMultiBarChart* barChart() const { return m_barChart; }
    void setBarChart(QwtPlotMultiBarChart* chart) { m_barChart = chart; }
    int barIndex() const { return m_barIndex; }
    void setBarIndex(int index) { m_barIndex = index; }

    // Reads the selected line into the item's x and y; false (x and y kept)
    // when the selector names no line of the matrix.
    bool computeLine();
    // For the bar chart: the curve leaves the plot, the tree row is made.
    void takeOutForBars();

    void restyle(int style) override;

public slots:
    void plot() override;
    void showMatrix() override;

protected:
    QWidget* makePanel(QWidget* parent) override;

private:
    QPointer<QComboBox> m_selector;
    int m_barIndex = -1;
    QwtPlotMultiBarChart* m_barChart = nullptr;
    SuperMdiMatrixSubSetPlotExternal* m_window = nullptr;
    QPointer<KVB::Interfaces::NodeMatrix> m_matrix;
};
