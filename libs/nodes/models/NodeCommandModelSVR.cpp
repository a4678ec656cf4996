/*
 * Specialises the support vector command for regression, adding the loss width P and Y weights to
 * what the classification command accepts. New settings are gathered in a copy of the parameter
 * record and committed together; the inherited run later calls fit and newModel.
 */
#include "nodes/models/NodeCommandModelSVR.h"

#include "nodes/models/NodeModelSVM.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVR::table()
{
    using F = ParmsOf<Parms>;
    // P is appended to the shared libsvm fields with the range 0 to 1e10 and the default 0.1,
    // matching the initial value in SvrParms.
    static const ParmTable t = ownTable("NodeCommandModelSVR", 0, 0,
                                        svmFields<Parms>(3, 3, 4) +
                                            QVector<ParmField>{F::field<&Parms::p>("P", 0, 1e10, 0.1)});
    return t;
}

NodeCommandModelSVR::NodeCommandModelSVR(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("SVR"), parent, table())
{
}

bool NodeCommandModelSVR::setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                  CDataPretreat::ScaleMethod scale)
{
    Parms p = parms();
    takeSvmParameter(p, param);
    // Copied separately because p belongs to SvrParms and not to the SvmParms part shared with
    // classification. For example, -0.5 lies below the table's minimum of 0, so setParms returns
    // false and the old record stays.
    p.p = param.p;
    p.setCrossValidation(cvType, yOrder, fold, start, cvIndex);
    p.xWeights = xWeights;
    p.yWeights = yWeights;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandModelSVR* NodeCommandModelSVR::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVR(parent);
}

Result NodeCommandModelSVR::fit(const arma::mat& X, const arma::vec& y, const SVM::SvmParameters& p,
                                SVM::SvmResult& result) const
{
    return SVM::fitSvr(X, y, p, result);
}

NodeModelSVM* NodeCommandModelSVR::newModel() const
{
    return new NodeModelSVR();
}

} // namespace Interfaces
} // namespace KVB
