/*
 * Specialises the support vector command for classification. The settings live in one parameter
 * record, which setParm replaces as a whole, and the inherited run calls fit and then newModel.
 */
#include "nodes/models/NodeCommandModelSVC.h"

#include "nodes/models/NodeModelSVM.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVC::table()
{
    // The arguments limit SvmType to the classification codes 0 and 1; regression uses 3 and 4.
    static const ParmTable t = ownTable("NodeCommandModelSVC", 0, 0, svmFields<Parms>(0, 0, 1));
    return t;
}

NodeCommandModelSVC::NodeCommandModelSVC(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("SVC"), parent, table())
{
}

bool NodeCommandModelSVC::setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // Edits go to a copy, and only setParms can commit it, so a rejected value leaves none of the
    // others half applied. Fields not assigned below, such as the Y weights, keep their current
    // values.
    Parms p = parms();
    takeSvmParameter(p, param);
    p.setCrossValidation(cvType, yOrder, fold, start, cvIndex);
    p.xWeights = xWeights;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandModelSVC* NodeCommandModelSVC::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVC(parent);
}

Result NodeCommandModelSVC::fit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
                                SVM::SvmResult& result) const
{
    return SVM::fitSvc(X, y, p, result);
}

NodeModelSVM* NodeCommandModelSVC::newModel() const
{
    return new NodeModelSVC();
}

} // namespace Interfaces
} // namespace KVB
