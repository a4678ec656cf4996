#include "nodes/models/NodeCommandModelHCA.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelHCA::table()
{
    using F = ParmsOf<Parms>;
    static const ParmTable t =
        plannedTable("NodeCommandModelHCA", 0, 0,
                     distanceFields<Parms>() + QVector<ParmField>{F::field<&Parms::linkage>("Linkage", 0, 6, 0)});
    return t;
}

NodeCommandModelHCA::NodeCommandModelHCA(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("HCA"), parent, table())
{
}

bool NodeCommandModelHCA::setParm(const arma::rowvec& xWeights, int distance, int distanceParameter, int linkage,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    Parms p = parms();
    p.xWeights = xWeights;
    p.distance = distance;
    p.distanceParameter = distanceParameter;
    p.linkage = linkage;
    p.center = center;
    p.scale = scale;
    return setParms(p);
}

NodeCommandModelHCA* NodeCommandModelHCA::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelHCA(parent);
}

} // namespace Interfaces
} // namespace KVB
