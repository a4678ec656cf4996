#include "nodes/models/NodeCommandModelSVC.h"

#include <QCoreApplication>

#include <memory>

#include "algorithms/OrvaneDLLSwitches.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ProgressRelay.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelSVM.h"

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

int NodeCommandModelSVC::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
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
    const Result status = SVM::fitSvc(*x->getMat(), y, p, result);
    if (status != ResultOk)
        return fitFailed(status, result.message);
    std::unique_ptr<NodeModelSVC> model(new NodeModelSVC());
    model->SetName(GetName().isEmpty() ? model->GetName() : GetName());
    model->setSvmModel(result, *x->getMat(), y, p, *x, title, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    return keepModel(model.release());
}

} // namespace Interfaces
} // namespace KVB
