#pragma once

#include "results/MdiModelResultBase.h"

class QwtPlotCurve;

namespace KVB {
namespace Interfaces {
class NodeModelOLoadingBase;
}
} // namespace KVB

// The orthogonal loadings of an O-PLS or O-PLS-DA model: one dot per
// variable at its loading on a chosen predictive component ("X", named
// "PC %1") and on a chosen orthogonal component ("Y", "PC1 + %1": item c
// is row c + 1 of the orthogonal loadings). Marks variables.
class MdiModelOrthOLoadingsBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelOrthOLoadingsBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelOrthOLoadingsBase() override;

    KVB::Interfaces::NodeModelOLoadingBase* oLoadingsNode() const;

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_xComponent = nullptr;
    QComboBox* m_yComponent = nullptr;
    QwtPlotCurve* m_curve = nullptr;
    arma::vec m_x, m_y;
};
