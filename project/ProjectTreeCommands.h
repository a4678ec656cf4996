#pragma once

#include <QCoreApplication>
#include <QString>

class ProjectTreeView;

namespace KVB {
namespace Interfaces {
class NodeBase;
} // namespace Interfaces
} // namespace KVB

// The project tree's menu commands that change or walk the tree itself:
// delete a node, search the project, save a node as a project file, add a
// node to the favourites and sort them, duplicate a node. Each change is
// bracketed by a reset of the view's tree model and followed by the view's
// re-applying of the expansion flags; the dialogs have the view as parent.
class ProjectTreeCommands
{
    Q_DECLARE_TR_FUNCTIONS(ProjectTreeView)
public:
    explicit ProjectTreeCommands(ProjectTreeView* view)
        : m_view(view)
    {
    }

    // "Delete": asks first; a set, plot, batch or favourites folder left
    // empty goes with its last child. The record of how a matrix was made
    // (or a method of it) is asked for with what deleting it means.
    void remove(KVB::Interfaces::NodeBase* node);
    // The question "Delete" asks about node.
    // asked: the node the user chose, where node is the model that goes
    // with it (modelNeeding).
    static QString deleteQuestion(const KVB::Interfaces::NodeBase* node,
                                  const KVB::Interfaces::NodeBase* asked = nullptr);
    // The model that cannot be without node (its data folder or its copy
    // of the data), or null.
    static KVB::Interfaces::NodeBase* modelNeeding(const KVB::Interfaces::NodeBase* node);
    // "Search Node": the search dialog over the project, from node.
    void search(KVB::Interfaces::NodeBase* node);
    // "Save": the node with its sub-tree as a project file of its own (a
    // model's validations and predictions only when chosen).
    void saveAsProject(KVB::Interfaces::NodeBase* node);
    // "Add to Favorites": an entry for node in the favourites folder.
    void addToFavorites(KVB::Interfaces::NodeBase* node);
    // "Sorted by Name" / "Sorted by Time": order is the entry's action data.
    void sortFavorites(const QString& order);
    // "Duplicate Data": a matrix copy of node as the last top-level node.
    void duplicate(KVB::Interfaces::NodeBase* node);

private:
    ProjectTreeView* m_view;
};
