/*
 * Offers the top-level nodes of a loaded project for picking and moves the chosen ones into the
 * current project. The constructor fills the tree inherited from NodePickDlg, and mayAdd() vetoes
 * names the project already has. Ok runs the move first and closes the dialog afterwards, so the
 * imported GUIDs are ready once the dialog has been accepted. The move takes place inside a reset
 * of the tree model, with refusals collected and shown after it.
 */
#include "project/ImportNodeDlg.h"

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QSplitter>
#include <QTreeWidget>

#include "nodes/core/NodeBase.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

ImportNodeDlg::ImportNodeDlg(NodeBase* fileProject, NodeBase* project, ProjectTreeModel* model, QWidget* parent)
    : NodePickDlg(parent), m_fileProject(fileProject), m_project(project), m_model(model)
{
    m_remove->setEnabled(false);
    splitter()->setChildrenCollapsible(false);

    if (fileProject) {
        for (NodeBase* c : fileProject->GetChildren()) {
            if (!c || c->GetNodeType() == NodeType::FolderFavorites)
                continue;
            auto* item = new QTreeWidgetItem(m_tree);
            item->setIcon(0, c->GetIcon());
            item->setText(0, c->GetName().isNull() ? tr("Unknown") : c->GetName());
            // The count is 1 only right after the first listed node was added, so that one becomes
            // current even if skipped entries came before it.
            if (m_tree->topLevelItemCount() == 1)
                m_tree->setCurrentItem(item);
        }
    }

    // The dialog closes even when some or all nodes were refused; importedGUIDs() tells what
    // really moved.
    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        slot_okClicked();
        accept();
    });

    setWindowTitle(tr("Import Node"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

bool ImportNodeDlg::mayAdd(const QString& name)
{
    if (m_project && m_project->hasChildNamed(name)) {
        QMessageBox::information(this, tr("information"), tr("This Node [  ") + name + tr("  ] Exists already!"));
        return false;
    }
    return true;
}

void ImportNodeDlg::slot_okClicked()
{
    m_imported.clear();
    // Leaves before the model reset begins, so that no reset is left open.
    if (!m_fileProject || !m_project)
        return;
    const QStringList names = chosenNames();
    QStringList refused;
    if (m_model)
        m_model->beginResetModel();
    // A list held apart from the project, because takeChildNode() removes children while the loop
    // runs.
    const QList<NodeBase*> candidates = m_fileProject->GetChildren();
    for (NodeBase* node : candidates) {
        // Matching is by name, so if two nodes share a chosen name, both are handled.
        if (!node || node->GetNodeType() == NodeType::FolderFavorites || !names.contains(node->GetName()))
            continue;
        // The search covers the whole tree, including nodes that earlier passes of this loop have
        // moved in.
        if (NodeBase* existing = m_project->FindNodeInWholeTree(node->GetGUID())) {
            refused << tr("Ignored to Import the Node since it Exists in the Navigation List.") + QStringLiteral("\n[ ")
                           + existing->GetName() + QStringLiteral(" ] ") + tr(" Same with") + QStringLiteral(" [ ")
                           + node->GetName() + QStringLiteral(" ]") + tr(".");
            continue;
        }
        // The node is taken out of its old parent before the new one receives it, so it does not
        // hang in both trees.
        m_fileProject->takeChildNode(node);
        m_project->PushBackChildNode(node);
        // A node below it may be one the project holds already (saved
        // alone and imported before): the copy gets a GUID of its own.
        m_project->RenewDuplicateGUIDs();
        // References to other nodes (a set's matrix, a plot's matrices) are
        // resolved in the project the node now belongs to.
        node->UpdateNodeGUID2NodePtr();
        // Read only after the duplicates were renewed, so that the list holds the GUID the node
        // now has in the project.
        m_imported << node->GetGUID();
    }
    if (m_model)
        m_model->endResetModel();
    // Messages only once the tree model is whole again.
    for (const QString& text : refused)
        QMessageBox::information(this, tr("information"), text);
}
