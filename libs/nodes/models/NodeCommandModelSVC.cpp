#include "nodes/models/NodeCommandModelSVC.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVC::table()
{
    static const ParmTable t = plannedTable("NodeCommandModelSVC", 0, 0, svmFields<Parms>(0, 0, 1));
    return t;
}

NodeCommandModelSVC::NodeCommandModelSVC(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("SVC"), parent, table())
{
}

bool NodeCommandModelSVC::setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    Parms p = parms();
    takeSvmParameter(p, param);
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.start = start;
    p.cvIndex = cvIndex;
    p.xWeights = xWeights;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandModelSVC* NodeCommandModelSVC::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVC(parent);
}

} // namespace Interfaces
} // namespace KVB
