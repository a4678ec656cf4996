#pragma once

#include "plot2d/view/PredictionPlotItem.h"

// The set of a validation or prediction window that plots one line of a
// data matrix against the point positions 0, 1, ... (leverage and Hotelling
// T², predicted values, residuals), with its line selector. A scatter of
// samples is a SymbolCurve; otherwise a plain curve, drawn as a line for
// line plots and as dots for scatters.
class ExternalMdiPlotItem : public PredictionPlotItem
{
    Q_OBJECT
public:
    ExternalMdiPlotItem(QString name, int curveNumber, QwtPlotEx* plot, KVB::Interfaces::NodeMatrixSubSetPlot* node,
                        MdiChildMatrixPlot* window);
    ~ExternalMdiPlotItem() override;

    // Plots line `index` of the data matrix (a row when the points are
    // columns, else a column); the bottom axis names the points when they
    // have names. An index out of range plots nothing.
    void plotLine(int index);

    QComboBox* selector() const { return m_selector; }
    int index() const;
    KVB::Interfaces::NodeMatrix* dataMatrix() const override;

protected:
    bool refreshesLabels() const override;

private:
    QwtPlotCurve::CurveStyle plotStyle() const;

    QComboBox* m_selector;
};
