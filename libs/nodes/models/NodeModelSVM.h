#pragma once

#include <memory>

#include <QMutex>

#include "algorithms/svm/Svm.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeModelKept.h"

namespace KVB {
namespace Interfaces {

// A support vector model (SVC: classification, SVR: regression) through
// libsvm. Kept: the training rows and y, the libsvm record and the
// preprocessing. libsvm's trained model is rebuilt from them on the first
// prediction after a file was read or the node cloned: training is
// deterministic (no probability estimates are trained), so the rebuilt
// model is the one that was fitted.
//
// Results: validation folder "Y Predicted Calibration", "Y Predicted
// Validation" (without segments none), "Y Predicted Error Calibration",
// "Y Predicted Error Validation" (y minus the prediction); overview
// "Support Vectors" (1-based sample numbers), SVC "Accuracy" (per cent,
// calibration and cross-validation) and its class tables, SVR "Prediction
// Diagnostics"; the predicted-versus-reference plot node. Its information
// text names the trainings libsvm stopped at its iteration limit (empty
// when none did).
class NodeModelSVM : public NodeModelKept
{
    Q_OBJECT
public:
    void setSvmModel(const SVM::SvmResult& result, const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
                     const NodeMatrix& train, const QString& yTitle, const NodeBatchTreatment* batch);
    bool isClassification() const { return m_classification; }
    int predictY(const arma::mat& Xnew, arma::vec& yPredicted, QString& message) const;

    void ReadFromXML_Content(QDomElement& content) override;

protected:
    NodeModelSVM(const QString& name, bool classification, NodeBase* parent)
        : NodeModelKept(name, parent)
        , m_classification(classification)
    {
    }
    QString stateError() const override;

private:
    // The kept state as the fit takes it; false when it is incomplete or
    // its parameters are out of range (why, when given, then names them).
    bool svmParameters(SVM::SvmParameters& p, arma::mat& X, arma::vec& y, QString* why = nullptr) const;

    bool m_classification;
    mutable QMutex m_lock;
    mutable std::shared_ptr<SVM::SvmResult> m_trained;
};

class NodeModelSVC : public NodeModelSVM
{
    Q_OBJECT
public:
    explicit NodeModelSVC(const QString& name = QStringLiteral("SVC Model"), NodeBase* parent = nullptr)
        : NodeModelSVM(name, true, parent)
    {
    }
    int GetNodeType() const override { return NodeType::ModelSVC; }
};

class NodeModelSVR : public NodeModelSVM
{
    Q_OBJECT
public:
    explicit NodeModelSVR(const QString& name = QStringLiteral("SVR Model"), NodeBase* parent = nullptr)
        : NodeModelSVM(name, false, parent)
    {
    }
    int GetNodeType() const override { return NodeType::ModelSVR; }
};

} // namespace Interfaces
} // namespace KVB
