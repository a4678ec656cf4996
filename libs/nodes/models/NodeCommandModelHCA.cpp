/*
 * Runs a hierarchical clustering command: it declares its parameters, takes new ones through a
 * typed setter and fits them to a matrix. The setter and the run both read the one parameter
 * struct, whose ranges come from the table. A run goes from the input check through the linkage
 * check to HCA::fitHca, and only a successful fit becomes a node, left pending for takeModel. Each
 * failure leaves through fail or fitFailed, so it is reported and no node is made.
 */
#include "nodes/models/NodeCommandModelHCA.h"

#include <QCoreApplication>

#include "algorithms/classify/Clustering.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelClustering.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelHCA::table()
{
    using F = ParmsOf<Parms>;
    static const ParmTable t =
        ownTable("NodeCommandModelHCA", 0, 0,
                 distanceFields<Parms>() + QVector<ParmField>{F::field<&Parms::linkage>("Linkage", 0, 6, 0)});
    return t;
}

NodeCommandModelHCA::NodeCommandModelHCA(NodeBase* parent)
    : NodeCommandModelWith(QStringLiteral("HCA"), parent, table())
{
}

bool NodeCommandModelHCA::setParm(const arma::rowvec& xWeights, int distance, int distanceParameter, int linkage,
                                  CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale)
{
    // The table alone would let 5 and 6 through, so this test must come before setParms; a
    // negative code is left to the table.
    if (linkage > HCA::WardLinkage)
        return false;
    // Starting from a copy keeps the common fields that have no argument here, such as the segment
    // vector, and leaves the command unchanged if setParms refuses.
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

int NodeCommandModelHCA::run(NodeMatrix* x, const QStringList&, const KVB_OrvaneDLL_Control_Data& control)
{
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    // Files keep the codes 5 and 6 readable; no linkage answers to them.
    if (parms().linkage > HCA::WardLinkage)
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModelHCA",
                                                "Linkage %1 is not known; the linkages are 0 single, 1 complete, "
                                                "2 average, 3 median and 4 Ward.")
                        .arg(parms().linkage));
    HCA::HcaParameters p;
    p.linkage = HCA::HCALinkageMethods(parms().linkage);
    p.distance = Gfun::Distance_Type(parms().distance);
    p.P = parms().distanceParameter;
    takeRunSettings(p, control);
    HCA::HcaResult result;
    const Result status = HCA::fitHca(*x->getMat(), p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    // The lambda may capture result by reference because keepNewModel calls it before returning.
    return keepNewModel(std::make_unique<NodeModelHCA>(),
                        [&](NodeModelHCA& m) { m.setHcaModel(result, *x, ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
