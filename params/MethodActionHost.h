#pragma once

#include <QModelIndex>
#include <QSharedPointer>
#include <QString>

class QWidget;
class ProjectTreeModel;
namespace KVB::Interfaces {
class Msg;
class NodeProject;
}

// What the method launchers need of the window that offers them: its
// project and tree, where a dialog starts, and where messages and new nodes
// go. Both main windows are hosts, so they offer the same launchers.
class MethodActionHost
{
public:
    virtual ~MethodActionHost() = default;

    // Parent of the launchers' actions and runners, and the context of their
    // connections.
    virtual QWidget* launcherWindow() = 0;
    virtual ProjectTreeModel* launcherTreeModel() const = 0;
    virtual KVB::Interfaces::NodeProject* launcherProject() const = 0;
    // True once the user has clicked the project pane: the dialog then starts
    // with the tree's current node (index) chosen.
    virtual bool launcherPreselection(QModelIndex& index) const = 0;
    virtual void launcherMessage(QSharedPointer<KVB::Interfaces::Msg> msg) = 0;
    // An accepted method dialog has added its nodes under their sources.
    virtual void launcherDialogAccepted() = 0;
    // A launcher has appended this node to the project.
    virtual void launcherNodeAdded(const QString& guid) = 0;
};
