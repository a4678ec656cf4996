#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelBetaCoefficientsBase;
}
} // namespace KVB

// The regression coefficients window of every regression kind: the
// coefficients of one y entry and one number of components as a line over
// the X variables, with the variable names along the x axis; marks
// variables. The coefficient matrix holds row nY·c + j for y entry j and
// c + 1 components, one column per X variable and the intercept last; the
// intercept is neither drawn nor marked.
class MdiModelBetaCoefficientsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelBetaCoefficientsBase() override;

    KVB::Interfaces::NodeModelBetaCoefficientsBase* coefficientsNode() const;

public slots:
    void updatePlot() override;

protected:
    // For a window of another numbering: its titles, the curve made, and
    // finishConstruction left to the derived constructor (so that its
    // toolbar and plot are the ones built).
    MdiModelBetaCoefficientsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, const Titles& titles);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;
    // Draws row r of the coefficient matrix (its last column, the
    // intercept, left out) over the variables, with that x-axis title;
    // a row outside the matrix draws nothing and empties the table.
    void drawCoefficients(int r, const QString& xTitle);

    QComboBox* m_yCombo = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_drawn = false;
};
