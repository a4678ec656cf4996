/*
 * A window on one project node: the node gives the title, and a close request goes through
 * mayClose(), which here accepts unconditionally.
 */
#include "MdiChild.h"

#include <QCloseEvent>

#include "NodeBase.h"

using KVB::Interfaces::NodeBase;

MdiChild::MdiChild(NodeBase* node)
    : QWidget(nullptr), m_node(node)
{
    // An accepted close deletes the window, so a raw pointer kept to it must not be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    if (node)
        setWindowTitle(node->GetName());
}

QString MdiChild::title() const
{
    return m_node ? m_node->GetName() : tr("Untitled");
}

NodeBase* MdiChild::node() const
{
    return m_node.data();
}

NodeBase* MdiChild::linkedNode() const
{
    return m_linkedNode.data();
}

void MdiChild::setLinkedNode(NodeBase* node)
{
    m_linkedNode = node;
}

bool MdiChild::mayClose()
{
    return true;
}

void MdiChild::documentWasModified()
{
}

void MdiChild::closeEvent(QCloseEvent* event)
{
    if (mayClose())
        event->accept();
    else
        event->ignore();
}
