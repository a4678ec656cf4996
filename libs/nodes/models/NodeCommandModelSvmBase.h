#pragma once

#include "algorithms/Result.h"
#include "algorithms/svm/Svm.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/models/SvmParameter.h"

namespace KVB {
namespace Interfaces {

class NodeModelSVM;

// The support vector commands (SVC, SVR): the class's libsvm settings with
// the common centring, scaling, X weights and cross-validation, fitted to
// one y, and a support vector model node of the fit. A class of this family
// (on NodeCommandModelWith<Own, NodeCommandModelSvmBase>) gives its name,
// type code, its own fields, its libsvm record, its fit and its model node.
class NodeCommandModelSvmBase : public NodeCommandModel
{
public:
    // The command's settings as a libsvm record (svmParameterOf).
    virtual svm_parameter getSvmParameter() const = 0;

protected:
    using NodeCommandModel::NodeCommandModel;

    // The class's machine trained on X (samples in rows) and y.
    virtual Result fit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
                       SVM::SvmResult& result) const = 0;
    // A new, empty model node of the class's kind.
    virtual NodeModelSVM* newModel() const = 0;

    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
};

} // namespace Interfaces
} // namespace KVB
