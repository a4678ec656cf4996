#pragma once

#include "nodes/models/ModelNodeTypes.h"
#include "nodes/models/NodeCommandModel.h"
#include "nodes/commands/NamedParameters.h"

namespace KVB {
namespace Interfaces {

// Orthogonal PLS discriminant analysis with OrthogonalPC orthogonal components.
// The command holds its parameters (the model commands' common ones and its
// own by name); the computation comes with the numeric issues, and until then
// Apply2Matrix reports that the model is not available and builds nothing.
class NodeCommandModelOPLSDA : public NodeCommandModel, public NamedParameters
{
    Q_OBJECT
public:
    explicit NodeCommandModelOPLSDA(NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::CommandModelOPLSDA; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    LatentModelKind modelKind() const override { return LatentModelKind::PLS; }
    int maxAlgorithm() const override { return 2; }
    NodeModel* createModelNode() const override { return nullptr; }
    int run(NodeMatrix* x, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control) override;
    void CopyContentFrom(const NodeBase* other) override;
};

} // namespace Interfaces
} // namespace KVB
