#include "nodes/models/NodeCommandModelSVR.h"

#include <QCoreApplication>

#include <memory>

#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ProgressRelay.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelSVM.h"

namespace KVB {
namespace Interfaces {

const ParmTable& NodeCommandModelSVR::table()
{
    using F = ParmsOf<Parms>;
    static const ParmTable t = plannedTable("NodeCommandModelSVR", 0, 0,
                                            svmFields<Parms>(3, 3, 4) +
                                                QVector<ParmField>{F::field<&Parms::p>("P", 0, 1e10, 0.1)});
    return t;
}

NodeCommandModelSVR::NodeCommandModelSVR(NodeBase* parent)
    : NodeCommandModelPlanned(QStringLiteral("SVR"), parent, table())
{
}

bool NodeCommandModelSVR::setParm(const svm_parameter& param, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                  CDataPretreat::ScaleMethod scale)
{
    Parms p = parms();
    takeSvmParameter(p, param);
    p.p = param.p;
    p.cvType = cvType;
    p.cvYOrder = yOrder;
    p.fold = fold;
    p.start = start;
    p.cvIndex = cvIndex;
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

int NodeCommandModelSVR::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    arma::vec y;
    QString title, error;
    if (!prepare(x, yNames, true, y, title, error))
        return fail(ResultError, error);
    SVM::SvmParameters p;
    p.svm = getSvmParameter();
    p.center = CDataPretreat::CenterMethod(getCenterMethod());
    p.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    p.xWeights = getXWeights();
    if (!segments(x->getMat()->n_rows, y, p.cvIndex, error))
        return fail(ResultError, error);
    p.threads = KVB::allowedThreadCount();
    p.control = &control;
    p.progress = &relayProgress;
    p.progressContext = progressContext(this);
    SVM::SvmResult result;
    const Result status = SVM::fitSvr(*x->getMat(), y, p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    std::unique_ptr<NodeModelSVR> model(new NodeModelSVR());
    model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
    model->setSvmModel(result, *x->getMat(), y, p, *x, title, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    return keepModel(model.release());
}

} // namespace Interfaces
} // namespace KVB
