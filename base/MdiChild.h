#pragma once

#include <QPointer>
#include <QWidget>

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

class QCloseEvent;

namespace Qtitan {
class RibbonPage;
}

// Base of every window that shows one project node: tables, plots, result
// windows and the start page. The window is bound to its node (which it does
// not own), takes the node's name as its title, and deletes itself when it is
// closed. When its node (or its linked node) is about to be deleted from the
// project, the window closes first (whatever mayClose says), so that no
// window shows a node that is gone.
class MdiChild : public QWidget
{
    Q_OBJECT
public:
    explicit MdiChild(KVB::Interfaces::NodeBase* node);

    // The node's current name, or "Untitled" without a node.
    virtual QString title() const;
    virtual KVB::Interfaces::NodeBase* node() const;
    // A second node the window stands for in the project tree (a result
    // window shows a node of a model, for example); null unless set.
    virtual KVB::Interfaces::NodeBase* linkedNode() const;
    virtual void setLinkedNode(KVB::Interfaces::NodeBase* node);
    // Asked before the window closes; a false answer keeps it open.
    virtual bool mayClose();

    // Windows with commands on the main window's plot page add their groups
    // there once, right after they are built, and show or hide them as they
    // come to the front or leave it. Others have none.
    virtual bool usesPlotPage() const { return false; }
    virtual void createRibbonGroups(Qtitan::RibbonPage*) {}
    virtual void showRibbonGroups(bool) {}

public slots:
    virtual void documentWasModified();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void watch(KVB::Interfaces::NodeBase* node, QMetaObject::Connection& connection);
    void closeForDeletion();

    QPointer<KVB::Interfaces::NodeBase> m_node;
    QPointer<KVB::Interfaces::NodeBase> m_linkedNode;
    QMetaObject::Connection m_nodeDeletion;
    QMetaObject::Connection m_linkedDeletion;
    bool m_closingForDeletion = false;
};
