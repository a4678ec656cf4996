#pragma once

#include <QList>

#include "base/MdiChild.h"

// The window of a four-pane layout node: the windows of up to four nodes in
// a two-by-two arrangement of splitters (top left, top right, bottom left,
// bottom right). A node of any other kind gives an empty window.
class MdiChild4 : public MdiChild
{
    Q_OBJECT
public:
    explicit MdiChild4(KVB::Interfaces::NodeBase* layoutNode);

    // The window title (not the node's name).
    QString title() const override;
    virtual QList<KVB::Interfaces::NodeBase*> subNodeList() const;

    // The window that shows node in a pane, by the node's type code (a plain
    // node, a layout, a matrix, a row, column or subset set, or a plot of
    // one), made as the window factory makes it but without its wiring; null
    // for a null node and for kinds that have no pane window.
    static MdiChild* createChildWindow(KVB::Interfaces::NodeBase* node);
    // The window of a plain node and of a layout node, as the window factory
    // registers them.
    static MdiChild* makePlainWindow(KVB::Interfaces::NodeBase* node);
    static MdiChild* makeLayoutWindow(KVB::Interfaces::NodeBase* node);

private:
    QList<KVB::Interfaces::NodeBase*> m_subNodes;
};
