/*
 * Each node the window is bound to has one connection from its aboutToBeDeleted signal to
 * closeForDeletion. That close still passes through closeEvent, where the flag set beforehand
 * outranks mayClose.
 */
#include "base/MdiChild.h"

#include <QCloseEvent>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeText.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeText;

MdiChild::MdiChild(NodeBase* node)
    : QWidget(nullptr), m_node(node)
{
    setAttribute(Qt::WA_DeleteOnClose);
    if (node)
        setWindowTitle(NodeText::shown(node->GetName()));
    watch(node, m_nodeDeletion);
}

void MdiChild::watch(NodeBase* node, QMetaObject::Connection& connection)
{
    // The old connection goes first, so that a node no longer linked cannot close this window.
    disconnect(connection);
    if (node)
        connection = connect(node, &NodeBase::aboutToBeDeleted, this, &MdiChild::closeForDeletion);
}

void MdiChild::closeForDeletion()
{
    // close() calls closeEvent before it returns, so the flag has to be set ahead of it.
    m_closingForDeletion = true;
    close();
}

QString MdiChild::title() const
{
    return m_node ? NodeText::shown(m_node->GetName()) : tr("Untitled");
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
    watch(node, m_linkedDeletion);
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
    if (m_closingForDeletion || mayClose())
        event->accept();
    else
        event->ignore();
}
