#pragma once

#include "algorithms/classify/Simca.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelKept.h"

namespace KVB {
namespace Interfaces {

class NodeModelPCA;

// A SIMCA model. It owns copies of its class models: one PCA model node
// (with all the PCA results) per class in the "Class Models" folder
// (0x10c, tag "Class Models"), each tagged with its class value; it keeps
// the class values and each class's residual scale. Results folder:
// "Class Distances" (n x C) and the class tables (addClassSummary).
class NodeModelSIMCA : public NodeModelKept
{
    Q_OBJECT
public:
    explicit NodeModelSIMCA(const QString& name = QStringLiteral("SIMCA Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelSIMCA; }

    void setSimcaModel(const SIMCA::SimcaResult& result, const NodeMatrix& train, const arma::vec& y,
                       const NodeBatchTreatment* batch);
    arma::vec getClasses() const;
    // The class model of class value c, or null.
    NodeModelPCA* classModel(double c) const;
    int predictClasses(const arma::mat& Xnew, arma::vec& classes, arma::mat& distances, QString& message) const;

protected:
    QString stateError() const override;
};

} // namespace Interfaces
} // namespace KVB
