/*
 * Runs the tree's menu commands on the nodes behind the view's model, which is fetched through
 * m_view at the time of each command. Questions and file dialogs come first, so a cancel leaves
 * the tree as it is. Structural changes then happen inside a model reset, begun and ended by hand
 * in remove and by the view's changeTree elsewhere. A reset makes the view forget which branches
 * are open, so they are restored afterwards from the flags kept in the nodes. For a deletion,
 * modelNeeding may widen the node to its whole model, and deleteQuestion words the question to
 * match.
 */
#include "project/ProjectTreeCommands.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSet>

#include <functional>

#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/core/Msg.h"
#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "project/ProjectController.h"
#include "project/ProjectTreeView.h"
#include "project/SaveModelToFileDlg.h"
#include "project/SearchNodeDlg.h"
#include "projectmodel/NodeKinds.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

void ProjectTreeCommands::remove(NodeBase* node)
{
    if (!node)
        return;
    if (!node->GetDeleteEditAble()) {
        QMessageBox::information(nullptr, QStringLiteral(" "), tr("This Node Cannot be Deleted!"), QMessageBox::Ok);
        return;
    }
    // A model cannot be without its data folder or its copy of the data:
    // deleting one deletes the model, which the question says.
    const NodeBase* asked = node;
    // From here on node is what gets deleted, while asked stays the node the user picked, so that
    // the question can name both.
    if (NodeBase* model = modelNeeding(node))
        node = model;
    // Closing the box without a choice counts as Cancel, since anything but Ok returns.
    if (QMessageBox::information(nullptr, tr("Warning!"), deleteQuestion(node, asked),
                                 QMessageBox::Ok | QMessageBox::Cancel)
        != QMessageBox::Ok)
        return;
    ProjectTreeModel* m = m_view->treeModel();
    if (!m)
        return;
    // The view's indexes carry raw node pointers, so the reset has to begin before a node goes
    // away; otherwise the view could still use an index to a deleted node.
    m->beginResetModel();
    // Windows bound to the node or a descendant close on aboutToBeDeleted,
    // which the removal sends while every node is still whole.
    if (NodeBase* parent = node->GetParent()) {
        parent->RemoveChildNode(node);
        emit m->updateNodeInfoDisplayRightNow(nullptr);
        // Folders that are dropped once empty. The test goes one level up and no further: when the
        // last plot leaves its FolderPlots, the folder goes too, but the folder's own parent stays
        // even if it has no children left.
        static const QSet<int> emptiedFolders = {NodeType::FolderColSets, NodeType::FolderRowSets,
                                                 NodeType::FolderSubSets,  NodeType::FolderPlots,
                                                 NodeType::FolderCustomPlots, NodeType::FolderBatches,
                                                 NodeType::FolderFavorites};
        if (parent->GetChildren().isEmpty() && emptiedFolders.contains(parent->GetNodeType())) {
            if (NodeBase* grand = parent->GetParent())
                grand->RemoveChildNode(parent);
        }
    } else {
        // A node without a parent has nobody to remove it from, so it is deleted directly.
        delete node;
        emit m->updateNodeInfoDisplayRightNow(nullptr);
    }
    m->endResetModel();
    // The nodes still hold their expanded flags, which the view applies again after the reset.
    m_view->collapse_expand_item();
}

// Two cases give a model: node is a model's copy of the data, as NodeModelX::ofDataCopy finds it,
// or node is the FolderData directly below a model. The const is cast away because remove goes on
// to delete the model returned.
NodeBase* ProjectTreeCommands::modelNeeding(const NodeBase* node)
{
    if (!node)
        return nullptr;
    if (const NodeModelX* model = NodeModelX::ofDataCopy(node))
        return const_cast<NodeModelX*>(model);
    auto* model = qobject_cast<NodeModelX*>(node->GetParent());
    return model && node->GetNodeType() == NodeType::FolderData ? model : nullptr;
}

// Tries three wordings in turn: a part that takes its model along, the record of a matrix's making
// or one of its methods, and the plain question for the rest.
QString ProjectTreeCommands::deleteQuestion(const NodeBase* node, const NodeBase* asked)
{
    // The three texts go into one arg() call, which replaces all placeholders in a single pass, so
    // a "%2" inside a node's name is not taken for a placeholder.
    if (asked && asked != node)
        if (const auto* model = qobject_cast<const NodeModelX*>(node))
            return tr("\"%1\" is part of the model \"%3\" (%2), which cannot be kept without it: deleting it "
                      "deletes the model.\nDelete the model \"%3\"?")
                .arg(NodeText::shown(asked->GetName()), model->essentialPartName(asked),
                     NodeText::shown(model->GetName()));
    // The record of how a matrix was made (MakingMethods), or one of its
    // methods: what models do with new samples follows from it.
    const NodeBase* record = qobject_cast<const NodeBatchTreatment*>(node);
    // Stays null when node is the record itself; when set, it switches both the explanation and
    // the closing question to the wording for a single method.
    const NodeBase* method = nullptr;
    if (!record && node && qobject_cast<const NodeBatchTreatment*>(node->GetParent())) {
        record = node->GetParent();
        method = node;
    }
    // A NodeBatchTreatment counts as a record only directly below a matrix. One that sits
    // elsewhere, such as in a folder of batches, gets the plain question.
    const auto* matrix = record ? qobject_cast<const NodeMatrix*>(record->GetParent()) : nullptr;
    if (!matrix)
        return tr("Are You Sure to Delete Node ") + node->GetName() + tr(" ?");
    // The model is named only if the matrix lies in a FolderData directly below it and is the very
    // matrix getTrainMatrix returns; another matrix in that folder does not qualify.
    const NodeBase* folder = matrix->GetParent();
    const auto* model = folder && folder->GetNodeType() == NodeType::FolderData
                            ? qobject_cast<const NodeModelX*>(folder->GetParent())
                            : nullptr;
    if (model && model->getTrainMatrix() != matrix)
        model = nullptr;
    // Lists the record's methods in order, the one to be deleted included: children A and B give
    // "A", "B".
    QStringList names;
    for (const NodeBase* m : record->GetChildren())
        names << QStringLiteral("\"%1\"").arg(NodeText::shown(m->GetName()));
    QString text = method ? tr("\"%1\" is one of the methods recorded as having made \"%2\" (%3). Deleted, the "
                               "data no longer say they went through it: models built on \"%2\" afterwards take "
                               "new samples without it, so samples are not treated as these data were.")
                                .arg(NodeText::shown(method->GetName()), NodeText::shown(matrix->GetName()),
                                     names.join(QStringLiteral(", ")))
                          : tr("\"%1\" records how \"%2\" was made: %3. Deleted, the data count as taken as they "
                               "are: models built on \"%2\" afterwards take new samples as they are, without these "
                               "methods, so samples are not treated as these data were.")
                                .arg(NodeText::shown(record->GetName()), NodeText::shown(matrix->GetName()),
                                     names.join(QStringLiteral(", ")));
    if (model)
        text += QLatin1Char(' ')
                + tr("These are the data of the model \"%1\": the model itself then treats new samples so.")
                      .arg(NodeText::shown(model->GetName()));
    return text + QLatin1Char('\n') + (method ? tr("Delete the method from the record?") : tr("Delete the record?"));
}

void ProjectTreeCommands::search(NodeBase* node)
{
    // The root is passed as null when the view has no tree model. exec() blocks until the dialog
    // closes, so it can be deleted here instead of living on as a child of the view.
    ProjectTreeModel* m = m_view->treeModel();
    auto* dlg = new SearchNodeDlg(node, m ? m->rootNode() : nullptr, m_view);
    dlg->exec();
    dlg->hide();
    delete dlg;
}

void ProjectTreeCommands::saveAsProject(NodeBase* node)
{
    ProjectTreeModel* m = m_view->treeModel();
    if (!node || !m || !m->rootNode())
        return;
    // The proposed path is the last save folder, a slash, the node's name and the extension:
    // "D:/data" and "Corn" give "D:/data/Corn.nzk".
    const QString path = QFileDialog::getSaveFileName(
        m_view, tr("Save File"),
        nodePreferenceValue::Instance()->getBasicSet()->getSavePath() + QStringLiteral("/") + node->GetName()
            + QStringLiteral(".nzk"),
        tr("Project File (*.nzk)"));
    if (path.isEmpty())
        return;

    // A model's validations and predictions go in only when chosen. The
    // question comes before anything is written, so a cancel leaves an
    // existing file as it was.
    std::function<bool(const NodeBase*)> keep;
    if (qobject_cast<NodeModelX*>(node)) {
        // Looks at direct children only. Without a validation or prediction among them there is
        // nothing to choose: no dialog opens and keep stays an empty function.
        bool candidates = false;
        for (NodeBase* c : node->GetChildren())
            candidates = candidates || NodeKinds::isValidation(c) || NodeKinds::isPrediction(c);
        if (candidates) {
            SaveModelToFileDlg dlg(node);
            if (dlg.exec() != QDialog::Accepted)
                return;
            const QStringList chosen = dlg.chosenNames();
            // The names are captured by value because the dialog is gone by the time saveNode
            // calls the filter. Matching is by name, so two predictions with the same name are
            // kept or left out together.
            keep = [chosen](const NodeBase* c) {
                if (NodeKinds::isValidation(c) || NodeKinds::isPrediction(c))
                    return chosen.contains(c->GetName());
                return true;
            };
        }
    }

    // Remembered before the write, so the next dialog starts in this folder even if the save
    // fails.
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(QFileInfo(path).absolutePath());
    m_view->setCursor(Qt::WaitCursor);
    // Handles pending events before the save blocks the event loop, so that the wait cursor can
    // appear.
    QCoreApplication::processEvents();
    const ProjectFile::Result r = ProjectFile::saveNode(m->rootNode(), node, path, keep);
    m_view->setCursor(Qt::ArrowCursor);
    if (!r.ok()) {
        // The second line says why; an earlier file of that name is untouched.
        QMessageBox::information(m_view, tr("Errors"), ProjectController::saveFailureText(r), QMessageBox::Ok);
        return;
    }
    ReportMsg::msg(Msg(node->GetName() + tr("File Saved Success."), 0, 0));
}

void ProjectTreeCommands::addToFavorites(NodeBase* node)
{
    ProjectTreeModel* m = m_view->treeModel();
    if (!node || !m || !m->rootNode())
        return;
    // Looks for an existing entry by GUID, so a renamed node is still recognised as a favourite.
    NodeBase* folder = m->rootNode()->GetSubNode(NodeType::FolderFavorites, false);
    if (folder) {
        for (NodeBase* c : folder->GetChildren()) {
            auto* entry = qobject_cast<NodeProjectFavorites*>(c);
            if (entry && entry->getNodeGUID() == node->GetGUID()) {
                QMessageBox::information(nullptr, QStringLiteral(" "), tr("Node Exists already"), QMessageBox::Ok);
                return;
            }
        }
    }
    // The loop runs up to the root without stopping at a match, so the outermost one wins: for a
    // plot of a matrix inside a model it is the model. The walk starts at node, which can thus be
    // its own ancestor here.
    NodeBase* ancestor = nullptr;
    for (NodeBase* p = node; p; p = p->GetParent())
        if (qobject_cast<NodeMatrix*>(p) || qobject_cast<NodeModelX*>(p) || NodeKinds::isValidation(p)
            || NodeKinds::isPrediction(p))
            ancestor = p;
    m_view->changeTree([&] {
        NodeBase* f = m->rootNode()->GetSubNode(NodeType::FolderFavorites, true);
        if (!f)
            return;
        // Made only once the folder is known to exist, so no entry is left without an owner.
        auto* entry = new NodeProjectFavorites(QString(), node, ancestor, nullptr);
        entry->SetDeleteEditAble(true, true);
        f->PushBackChildNode(entry);
    });
}

void ProjectTreeCommands::sortFavorites(const QString& order)
{
    ProjectTreeModel* m = m_view->treeModel();
    if (!m || !m->rootNode())
        return;
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(m->rootNode()->GetSubNode(NodeType::FolderFavorites, false));
    if (!folder)
        return;
    // The strings are the action data createContextMenu sets, not the translated menu texts; both
    // places must change together. Another string leaves the order as it is.
    m_view->changeTree([&] {
        if (order == QLatin1String("Sort With Name"))
            folder->sortWithName();
        else if (order == QLatin1String("Sort With Create Time"))
            folder->sortWithCreateTime();
    });
}

void ProjectTreeCommands::duplicate(NodeBase* node)
{
    ProjectTreeModel* m = m_view->treeModel();
    if (!node || !m || !m->rootNode())
        return;
    NodeBase* copy = nullptr;
    // Sets and data references become matrices of their own; other nodes are cloned as what they
    // are.
    if (auto* subset = qobject_cast<NodeMatrixSubSet*>(node)) {
        copy = subset->Convert2Matrix();
    } else if (auto* ref = qobject_cast<NodeMatrixDataRef*>(node)) {
        copy = ref->Convert2Matrix();
    } else {
        copy = node->Clone();
    }
    if (!copy)
        return;
    // A copy of data keeps the record of how they were made (a set's is its
    // matrix's; a model's copy of its data adds the model's methods).
    if (auto* matrix = qobject_cast<NodeMatrix*>(copy); matrix && !MakingMethods::record(node, *matrix)) {
        // The copy has not joined the tree yet, so it needs no model reset to be deleted.
        delete copy;
        return;
    }
    copy->SetName(m->rootNode()->AssignNewChildName(copy->GetName(), false));
    m_view->changeTree([&] { m->rootNode()->PushBackChildNode(copy); });
    // Finds the copy through the model by its GUID, so it has to come after the reset has ended.
    m_view->expand_item(copy->GetGUID());
}
