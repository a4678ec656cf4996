#pragma once

#include <QList>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeGUIDRef.h"

namespace KVB {
namespace Interfaces {

// A layout of up to four nodes of the same project shown together in one
// window, two by two: top left, top right, bottom left, bottom right. The
// node refers to them by GUID and owns none of them; a pane may be empty.
class NodeLayout4 : public NodeBase
{
    Q_OBJECT
public:
    static constexpr int kMaxPanes = 4;

    explicit NodeLayout4(const QString& name = QStringLiteral("Layout"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::Layout4; }

    // The nodes of the panes in pane order; an empty pane, or one whose node
    // no longer exists in this tree, gives null.
    QList<NodeBase*> getSubNodeList() const;
    // Sets the panes (null for an empty one); more than four is refused.
    bool setSubNodeList(const QList<NodeBase*>& nodes);

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    QList<NodeGUIDRef> m_panes;
};

} // namespace Interfaces
} // namespace KVB
