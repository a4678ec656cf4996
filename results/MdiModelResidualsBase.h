#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelResidualsBase;
}
} // namespace KVB

// The residuals window of every model kind: the Q residual of each sample
// at a chosen number of components, the sample names along the x axis;
// marks samples. The component combo offers the residual matrix's columns
// from the second on (column 0 is the fit without components).
//
// The O-PLS windows (MdiModelOrthResidualsBase) use it over a model series,
// model j in column j: the combo offers the models from model 1
// ("PC1 + 1") on, combo item c drawing column c + 1 as well.
class MdiModelResidualsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelResidualsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelResidualsBase() override;

    KVB::Interfaces::NodeModelResidualsBase* residualsNode() const;

public slots:
    void updatePlot() override;

protected:
    // orthModels: the O-PLS numbering above.
    MdiModelResidualsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, bool orthModels);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QwtPlotCurve* m_curve = nullptr;
    arma::vec m_x, m_y;

private:
    bool m_orthModels = false;
    KVB::Interfaces::NodeMatrix* m_drawn = nullptr;
};
