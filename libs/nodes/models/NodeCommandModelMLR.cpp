#include "nodes/models/NodeCommandModelMLR.h"

#include "algorithms/models/Mlr.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/io/NodeContentIO.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelMLR.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelMLR::NodeCommandModelMLR(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("MLR"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
}

NodeCommandModelMLR* NodeCommandModelMLR::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelMLR(parent);
}

bool NodeCommandModelMLR::setParm(bool withIntercept, CV_Type cvType, CV_Y_Order yOrder, int fold, int start,
                                  const arma::Col<unsigned int>& cvIndex, const arma::rowvec& xWeights,
                                  const arma::rowvec& yWeights, CDataPretreat::CenterMethod center,
                                  CDataPretreat::ScaleMethod scale)
{
    m_withIntercept = withIntercept;
    return storeParameters(0, cvType, yOrder, fold, getMaxPC(), start, cvIndex, xWeights, yWeights, center, scale);
}

NodeModel* NodeCommandModelMLR::createModelNode() const
{
    return new NodeModelMLR();
}

int NodeCommandModelMLR::run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control)
{
    if (!hasValidParameters())
        return fail(ResultError, QStringLiteral("The parameters are out of range."));
    if (!x || x->isMatEmpty())
        return fail(ResultError, QStringLiteral("There are no data to model."));
    arma::mat Y;
    QStringList yTitles;
    QString error;
    if (!selectY(*x, yNames, Y, yTitles, error))
        return fail(ResultError, error);
    MlrParameters params;
    params.withIntercept = m_withIntercept;
    params.scale = CDataPretreat::ScaleMethod(getScaleMethod());
    params.xWeights = getXWeights();
    params.control = &control;
    if (!segments(x->getMat()->n_rows, Y.col(0), params.cvIndex, error))
        return fail(ResultError, error);

    MlrResult result;
    const Result status = MLR::fitMlr(*x->getMat(), Y, params, result);
    if (status != ResultOk)
        return fail(status, result.message.isEmpty() ? QStringLiteral("The model could not be fitted.")
                                                     : result.message);
    auto* model = new NodeModelMLR();
    try {
        model->SetName(GetName());
        model->setMlrModel(result, m_withIntercept, *x, yTitles, qobject_cast<const NodeBatchTreatment*>(GetParent()));
    } catch (...) {
        delete model;
        throw;
    }
    m_pending = model;
    return ResultOk;
}

void NodeCommandModelMLR::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    QDomElement e = doc.createElement(QStringLiteral("MLR"));
    e.setAttribute(QStringLiteral("withIntercept"), NodeContentIO::boolText(m_withIntercept));
    content.appendChild(e);
}

void NodeCommandModelMLR::ReadFromXML_Content(QDomElement& content)
{
    const bool with = NodeContentIO::readBool(content.firstChildElement(QStringLiteral("MLR")),
                                              QStringLiteral("withIntercept"), m_withIntercept);
    NodeCommandModel::ReadFromXML_Content(content);
    m_withIntercept = with;
}

void NodeCommandModelMLR::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelMLR*>(other))
        m_withIntercept = src->m_withIntercept;
}

} // namespace Interfaces
} // namespace KVB
