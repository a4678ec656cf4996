#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;

namespace KVB {
namespace Interfaces {
class NodeModelPredictedReferenceBase;
}
} // namespace KVB

// The predicted versus reference window of every regression kind: for one
// y entry and one number of components, each sample's predicted value
// against its reference value, for the calibration fit and the
// cross-validated fit; marks samples. The predicted matrices hold the
// prediction of y entry j with c + 1 components in column nY·c + j.
//
// The O-PLS windows (MdiModelOrthPredictedReferenceBase) use it over a model
// series: the predicted matrices hold model m (the predictive component and
// m orthogonal ones) in column nY·m + j, and the component combo offers the
// models from model 1 ("PC1 + 1") on, item c standing for model c + 1.
class MdiModelPredictedReferenceBase : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiModelPredictedReferenceBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiModelPredictedReferenceBase() override;

    KVB::Interfaces::NodeModelPredictedReferenceBase* predictedNode() const;

public slots:
    void updatePlot() override;
    void calAction();
    void valAction();

protected:
    // orthModels: the O-PLS numbering above.
    MdiModelPredictedReferenceBase(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node, bool orthModels);

    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_yCombo = nullptr;
    QAction* m_calAction = nullptr;
    QAction* m_valAction = nullptr;
    ClassSymbolCurve* m_calCurve = nullptr;
    ClassSymbolCurve* m_valCurve = nullptr;
    arma::vec m_calX, m_calY, m_valX, m_valY;

private:
    void createSampleCurves();
    bool m_orthModels = false;
    bool m_calDrawn = false;
    bool m_valDrawn = false;
};
