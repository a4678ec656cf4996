#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModelSvmBase.h"
#include "nodes/models/NodeCommandModelWith.h"
#include "nodes/models/SvmParameter.h"

namespace KVB {
namespace Interfaces {

// Its own parameters: the libsvm ones and P, the epsilon of the regression loss.
struct SvrParms : SvmParms
{
    double p = 0.1;
};

// Support vector regression (SvmType 3 epsilon-SVR, 4 nu-SVR) with P, the epsilon of the loss.
class NodeCommandModelSVR : public NodeCommandModelWith<SvrParms, NodeCommandModelSvmBase>
{
    Q_OBJECT
public:
    explicit NodeCommandModelSVR(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSVR; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelSVR").
    static NodeCommandModelSVR* createDefaultNode(NodeBase* parent);

    static const ParmTable& table();

    using NodeCommandModelWith::setParm;
    // Takes the values when the table accepts them all, else keeps the old
    // ones and returns false. Of param the SVM and kernel type, degree,
    // gamma, coef0, C, nu and p are taken (see takeSvmParameter).
    bool setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                 const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights, const arma::rowvec& yWeights,
                 CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    // The command's settings as a libsvm record (svmParameterOf).
    svm_parameter getSvmParameter() const override { return svmParameterOf(parms(), parms().p); }

protected:
    Result fit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
               SVM::SvmResult& result) const override;
    NodeModelSVM* newModel() const override;
};

} // namespace Interfaces
} // namespace KVB
