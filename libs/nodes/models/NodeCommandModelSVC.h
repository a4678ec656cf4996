#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/commands/NamedParameters.h"

namespace KVB {
namespace Interfaces {

// Support vector classification (libsvm codes: SvmType 0 C-SVC, 1 nu-SVC; KernelType 0 linear, 1 polynomial, 2 RBF, 3 sigmoid).
// The command holds its parameters (the model commands' common ones and its
// own by name); the computation comes with the numeric issues, and until then
// Apply2Matrix reports that the model is not available and builds nothing.
class NodeCommandModelSVC : public NodeCommandModel, public NamedParameters
{
    Q_OBJECT
public:
    explicit NodeCommandModelSVC(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelSVC; }
    // A command with the library's default parameters (the stored defaults
    // are a node of this class kept by NodeDefultValue under "NodeCommandModelSVC").
    static NodeCommandModelSVC* createDefaultNode(NodeBase* parent);

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PCA; }
    int maxAlgorithm() const override { return 0; }
    NodeModel* createModelNode() const override { return nullptr; }
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
    void CopyContentFrom(const NodeBase* other) override;
};

} // namespace Interfaces
} // namespace KVB
