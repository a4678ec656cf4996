#include "nodes/models/NodeCommandModelSVC.h"

#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"
#include "nodes/models/SvmParameters.h"

namespace KVB {
namespace Interfaces {

NodeCommandModelSVC::NodeCommandModelSVC(NodeBase* parent)
    : NodeCommandModel(QStringLiteral("SVC"), parent)
{
    storeParameters(0, CV_Interleaved, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                    CDataPretreat::ScaleNone);
    SvmParameters::define(*this, 0, 0, 1);
}

NodeCommandModelSVC* NodeCommandModelSVC::createDefaultNode(NodeBase* parent)
{
    return new NodeCommandModelSVC(parent);
}

int NodeCommandModelSVC::run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&)
{
    return fail(ResultError, QStringLiteral("This model is not available in this version; nothing was built."));
}

void NodeCommandModelSVC::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeCommandModel::Save2XML_Content(doc, content);
    saveParms(doc, content);
}

void NodeCommandModelSVC::ReadFromXML_Content(QDomElement& content)
{
    NodeCommandModel::ReadFromXML_Content(content);
    readParms(content, QStringLiteral("NodeCommandModelSVC"));
}

void NodeCommandModelSVC::CopyContentFrom(const NodeBase* other)
{
    NodeCommandModel::CopyContentFrom(other);
    if (const auto* src = qobject_cast<const NodeCommandModelSVC*>(other))
        copyParms(*src);
}

} // namespace Interfaces
} // namespace KVB
