#pragma once

#include "algorithms/models/MlrResult.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModel.h"

namespace KVB {
namespace Interfaces {

// A fitted multiple linear regression model. Children as NodeModel's; the
// model itself is its coefficient matrix, m x (p + 1), the intercepts last.
class NodeModelMLR : public NodeModel
{
    Q_OBJECT
public:
    explicit NodeModelMLR(const QString& name = QStringLiteral("MLR Model"), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::ModelMLR; }

    // Keeps the fit and builds the children. Throws std::bad_alloc only.
    void setMlrModel(const MlrResult& result, bool withIntercept, const NodeMatrix& train,
                     const QStringList& yTitles, const NodeBatchTreatment* batch);
    bool getWithIntercept() const { return m_withIntercept; }
    const arma::mat& getCoefficients() const { return m_coefficients; }
    QStringList getMlrYNames() const { return m_mlrYNames; }
    // Its responses are its own; the latent model it derives from is empty.
    QStringList getYNames() const override { return m_mlrYNames; }

    // Predicted y of new samples (n x m); 0 or the computation's code with
    // the reason in message.
    int predictMlr(const arma::mat& Xnew, arma::mat& yPredicted, QString& message) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

private:
    bool m_withIntercept = true;
    arma::mat m_coefficients;
    QStringList m_mlrYNames;
};

} // namespace Interfaces
} // namespace KVB
