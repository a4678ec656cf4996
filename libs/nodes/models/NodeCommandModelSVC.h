#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelSvmBase.h"
#include "nodes/models/NodeCommandModelWith.h"
#include "nodes/models/SvmParameter.h"

namespace KVB {
namespace Interfaces {

// Support vector classification (SvmType 0 C-SVC, 1 nu-SVC).
class NodeCommandModelSVC : public NodeCommandModelWith<SvmParms, NodeCommandModelSvmBase>
{
    Q_OBJECT
public:
    explicit NodeCommandModelSVC(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSVC; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelSVC").
    static NodeCommandModelSVC* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old
    // ones and returns false. Of param the SVM and kernel type, degree,
    // gamma, coef0, C and nu are taken (see takeSvmParameter).
    bool setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    // The command's settings as a libsvm record (svmParameterOf, p 0.1).
    svm_parameter getSvmParameter() const override { return svmParameterOf(parms(), 0.1); }

protected:
    Result fit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
               SVM::SvmResult& result) const override;
    NodeModelSVM* newModel() const override;
};

} // namespace Interfaces
} // namespace KVB
