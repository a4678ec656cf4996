#pragma once

#include <QStringList>

#include "project/NodePickDlg.h"

class ProjectTreeModel;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
} // namespace KVB

// "Import Node": copies chosen top-level nodes of another project file into
// the current project.
//
// The file is read beforehand by the project file reader (ProjectFile::read),
// so the nodes arrive whole, with their matrix contents. The dialog lists the
// file's top-level nodes (the favourites folder left out), the user collects
// names with Add and Remove, and OK moves every node of a chosen name into
// the project as its last top-level child, unless a node with the same GUID
// exists anywhere in the project.
class ImportNodeDlg : public NodePickDlg
{
    Q_OBJECT
public:
    // fileProject: the project read from the file (the caller owns it; the
    // imported nodes leave it). project and model: the current project and
    // its tree model.
    ImportNodeDlg(KVB::Interfaces::NodeBase* fileProject, KVB::Interfaces::NodeBase* project, ProjectTreeModel* model,
                  QWidget* parent = nullptr);

    // GUIDs of the nodes the last OK imported, in order.
    QStringList importedGUIDs() const { return m_imported; }

    QTreeWidget* fileTree() const { return m_tree; }

protected:
    // A node whose name the project already has is refused, with a message.
    bool mayAdd(const QString& name) override;

private slots:
    void slot_okClicked();

private:
    KVB::Interfaces::NodeBase* m_fileProject = nullptr;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    ProjectTreeModel* m_model = nullptr;
    QStringList m_imported;
};
