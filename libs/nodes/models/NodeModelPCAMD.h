#pragma once

#include <vector>

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"
#include "algorithms/models/PcaMdResult.h"

namespace KVB {
namespace Interfaces {

// A fitted PCA-MD model: the PCA model of X with all its result nodes and
// plots (as a PCA model has them), and the class centres and pooled
// covariance in the score space for every number of components.
//
// Besides the PCA results: the "Prediction Diagnostics" of the overview
// folder hold, per number of components, the correct rates and the
// misclassification counts of the calibration and the cross-validated
// samples; the validation folder holds "Y Predicted Calibration" and "Y
// Predicted Validation" (the class given to each sample, one column per
// number of components) and "Y Predicted" (the classes at the suggested
// number of components, or at the largest one without a suggestion).
class NodeModelPCAMD : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelPCAMD(const QString& name = QStringLiteral("PCA-MD Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelPCAMD; }

    void setPcaMdModel(const PcaMdResult& result, const NodeMatrix& train, const QString& classTitle,
                       const NodeBatchTreatment* batch);

    QString getClassTitle() const { return m_classTitle; }
    // Its one y: the class column.
    QStringList getYNames() const override { return m_classTitle.isEmpty() ? QStringList() : QStringList{m_classTitle}; }
    const arma::vec& getClasses() const { return m_classes; }

    // Classes of new samples, one column per number of components; 0 or the
    // computation's code with message.
    int predictClasses(const arma::mat& Xnew, arma::mat& classes, QString& message) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

private:
    QString m_classTitle;
    arma::vec m_classes;
    std::vector<PcaMdClassModel> m_perComponents;
};

} // namespace Interfaces
} // namespace KVB
