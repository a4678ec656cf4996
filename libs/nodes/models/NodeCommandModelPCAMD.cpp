/*
 * Classifies samples by Mahalanobis distance in PCA score space, using one y column of classes.
 * Unlike a plain PCA command it has its own run, because the fit needs that column. The run checks
 * the matrix, selects Y and insists on a single column, then gathers the settings from the command
 * and from program-wide switches. Only a successful, representable result reaches a new model
 * node.
 */
#include "nodes/models/NodeCommandModelPCAMD.h"

#include <QCoreApplication>

#include "nodes/models/CommandModel_PCAMD.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/PcaMd.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelPCAMD::table()
{
    // NIPALS is both the highest code and the starting one, so a new command begins with NIPALS
    // although SVD, code 0, is accepted too.
    static const ParmTable t = modelParmTable<ModelParms>("NodeCommandModelPCAMD", PCA::PCA_NIPALS, PCA::PCA_NIPALS);
    return t;
}

NodeCommandModelPCAMD::NodeCommandModelPCAMD(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("PCA-MD"), parent)
{
    declareModelParms(table());
}

NodeCommandModelPCAMD* NodeCommandModelPCAMD::createDefaultNode(NodeBase* parent)
{
    auto* command = new NodeCommandModelPCAMD(parent);
    command->applyRecord(
        NodeDefultValue::Instance()->getDefault<CommandModel_PCAMD>(defaultKey()));
    return command;
}

bool NodeCommandModelPCAMD::setParm(PCA::PCA_Algorithm algorithm, CV_Type cvType, CV_Y_Order yOrder, int fold,
                                    int maxPC, int start, const arma::Col<unsigned int>& cvIndex,
                                    const arma::rowvec& xWeights, CDataPretreat::CenterMethod center,
                                    CDataPretreat::ScaleMethod scale)
{
    // The Y weights are passed empty, since y holds classes here and not a response to be
    // weighted.
    return setModelParms(algorithm, cvType, yOrder, fold, maxPC, start, cvIndex, xWeights, {}, center, scale);
}

NodeModel* NodeCommandModelPCAMD::createModelNode() const
{
    return new NodeModelPCAMD();
}

int NodeCommandModelPCAMD::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (const QString why = inputProblem(x); !why.isEmpty())
        return fail(ResultError, why);
    arma::mat Y;
    QStringList titles;
    QString error;
    if (!selectY(*x, yNames, Y, titles, error))
        return fail(ResultError, error);
    // Selection may succeed with several columns, so the count is checked separately. Everything
    // below relies on it: column 0 is the whole of Y, and the first title belongs to it.
    if (Y.n_cols != 1)
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModelPCAMD",
                                                "PCA-MD needs exactly one dependent variable y with the classes."));

    LatentModelParameters params;
    params.kind = LatentModelKind::PCA;
    params.algorithm = getAlgorithm();
    params.maxComponents = getMaxPC();
    params.center = CDataPretreat::CenterMethod(getCenterMethod());
    params.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    params.xWeights = getXWeights();
    if (!segments(x->getMat()->n_rows, arma::vec(Y.col(0)), params.cvIndex, error))
        return fail(ResultError, error);
    // The residual switch, the T2 limit switch and the thread count are read at each run, so a
    // change applies from the next run on and is not part of the command's parameters.
    params.computeXResiduals = gCalculate_x_residual;
    params.t2LimitF = gHotellingT2_limit_F;
    params.threads = KVB::allowedThreadCount();
    // Only the address is stored, so params must not outlive this call.
    params.control = &control;

    PcaMdResult result;
    const Result status = PCAMD::fitPcaMd(*x->getMat(), arma::vec(Y.col(0)), params, result);
    // The message comes from the nested PCA result, as does the representable flag below.
    if (status != ResultOk)
        return fitFailed(status, result.pca.message);
    if (!result.pca.representable)
        return refuseOutOfRange();
    return keepNewModel(std::make_unique<NodeModelPCAMD>(),
                        [&](NodeModelPCAMD& m) { m.setPcaMdModel(result, *x, titles.first(), ownBatch()); });
}

} // namespace Interfaces
} // namespace KVB
