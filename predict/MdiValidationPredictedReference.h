#pragma once

#include "results/MdiModelResultBase.h"

class ClassSymbolCurve;

namespace KVB {
namespace Interfaces {
class NodeValidationPredictedReference;
}
} // namespace KVB

// Predicted against reference y of the samples of a validation, for one
// response and one number of components (predicted column response +
// responses × component); marks samples.
//
// The reference column is the chosen response's, except for a node with a
// response name of its own (a discriminant model's class column), whose
// one reference column serves every response. A column the matrices do not
// have draws nothing.
class MdiValidationPredictedReference : public MdiModelResultBase
{
    Q_OBJECT
public:
    MdiValidationPredictedReference(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* node);
    ~MdiValidationPredictedReference() override;

    KVB::Interfaces::NodeValidationPredictedReference* referenceNode() const;
    QComboBox* responseCombo() const { return m_responseCombo; }
    QComboBox* pcCombo() const { return m_componentCombo; }
    // The columns drawn now, -1 when nothing is drawn.
    int predictedColumn() const { return m_predictedColumn; }
    int referenceColumn() const { return m_referenceColumn; }
    const arma::vec& referenceValues() const { return m_reference; }
    const arma::vec& predictedValues() const { return m_predicted; }

public slots:
    void updatePlot() override;

protected:
    void createToolbar() override;
    QVector<ShownSet> shownSets() const override;

    QComboBox* m_responseCombo = nullptr;
    ClassSymbolCurve* m_curve = nullptr;
    arma::vec m_reference, m_predicted;
    int m_predictedColumn = -1;
    int m_referenceColumn = -1;
};
