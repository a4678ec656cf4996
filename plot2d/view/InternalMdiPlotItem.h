#pragma once

#include "plot2d/view/PredictionPlotItem.h"

// The set of a validation or prediction window that plots one line of an x
// matrix against one line of a y matrix (score plots, biplots, influence
// plots), with the two line selectors. Curve kind 0 draws it as a
// SymbolCurve (a symbol per class, point labels), 1 as a plain dot curve.
class InternalMdiPlotItem : public PredictionPlotItem
{
    Q_OBJECT
public:
    InternalMdiPlotItem(QString name, int curveNumber, int curveKind, QwtPlotEx* plot,
                        KVB::Interfaces::NodeMatrixSubSetPlot* node, MdiChildMatrixPlot* window);
    ~InternalMdiPlotItem() override;

    // Also refreshes the point labels when the set is shown or hidden.
    void setShowAction(QAction* show) override;
    // Plots line xIndex of the x matrix against line yIndex of the y matrix
    // (rows when the points are columns, else columns); an index out of
    // range plots nothing.
    void plotLine(int xIndex, int yIndex);

    QComboBox* xSelector() const { return m_xSelector; }
    QComboBox* ySelector() const { return m_ySelector; }
    int xIndex() const;
    int yIndex() const;
    KVB::Interfaces::NodeMatrix* dataMatrix() const override;

public slots:
    // Sends an empty marked list.
    void unmarkAll() override;

private:
    QComboBox* m_xSelector;
    QComboBox* m_ySelector;
};
