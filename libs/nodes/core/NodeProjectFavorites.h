#pragma once

#include <QPointer>

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {

// An entry of the project's favourites folder: a shortcut to a node of the
// same project. It stores the GUIDs of the node it refers to and of an
// ancestor that gives the context (the data matrix, model, validation or
// prediction the node belongs to); the project tree and the windows let the
// entry stand for the node. An entry whose node was deleted stays and refers
// to nothing.
class NodeProjectFavorites : public NodeBase
{
    Q_OBJECT
public:
    // An empty name takes the name of the node referred to.
    explicit NodeProjectFavorites(const QString& name = QString(), NodeBase* node = nullptr,
                                  NodeBase* ancestor = nullptr, NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::FavoriteEntry; }
    QString GetIconPath() const override;

    // The node referred to, or null when it no longer exists in this tree.
    NodeBase* getNode() const;
    NodeBase* getAncestorNode() const;
    QString getNodeGUID() const { return m_nodeGUID; }
    QString getAncestorGUID() const { return m_ancestorGUID; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeBase* resolve(const QString& guid, const QPointer<NodeBase>& cached) const;

    QString m_nodeGUID;
    QString m_ancestorGUID;
    QPointer<NodeBase> m_node;
    QPointer<NodeBase> m_ancestor;
};

} // namespace Interfaces
} // namespace KVB
