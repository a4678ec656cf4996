/*
 * Runs the custom plot dialog and puts its result into the project. run() makes one node of each
 * kind, gives both to the dialog and then hands them to keep(), which passes the chosen one to the
 * project's folder and deletes the other. Whatever stops it on the way, such as Cancel, no project
 * or a refused child, deletes both and gives null.
 */
#include "plot2d/dialogs/CustomPlotLauncher.h"

#include <QIcon>
#include <QObject>

#include <memory>

#include "nodes/core/NodeTypes.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "plot2d/dialogs/CustomerPlotWidget.h"

using namespace KVB::Interfaces;

NodeBase* CustomPlotLauncher::run(QAbstractItemModel* treeModel, NodeBase* project, const QIcon& icon)
{
    auto* external = new SuperNodeMatrixSubSetPlotExternal(QString(), nullptr);
    auto* internal = new SuperNodeMatrixSubSetPlotInternal(QString(), nullptr);
    bool ok = false;
    bool answered = false;
    bool isInternal = false;
    {
        // The inner block ends the dialog before keep() deletes nodes it was given;
        // isInternalPlot() must be read while it still exists.
        CustomerPlotWidget dialog(treeModel, external, internal);
        dialog.setWindowIcon(icon);
        // The dialog does not close itself: its answer ends it here, and it
        // is deleted once its loop has returned, not inside its own signal.
        QObject::connect(&dialog, &CustomerPlotWidget::signal_deleteCustomerPlotWidget, &dialog,
                         [&](bool isOkClicked) {
                             ok = isOkClicked;
                             answered = true;
                             dialog.done(isOkClicked ? 1 : 0);
                         });
        dialog.exec();
        isInternal = dialog.isInternalPlot();
    }
    return keep(project, answered && ok, isInternal, external, internal);
}

NodeBase* CustomPlotLauncher::keep(NodeBase* project, bool ok, bool internal,
                                   SuperNodeMatrixSubSetPlotExternal* externalNode,
                                   SuperNodeMatrixSubSetPlotInternal* internalNode)
{
    // Owned from the start, so that each early return deletes both nodes.
    std::unique_ptr<SuperNodeMatrixSubSetPlotExternal> external(externalNode);
    std::unique_ptr<SuperNodeMatrixSubSetPlotInternal> internalPlot(internalNode);
    NodeBase* folder = ok && project ? project->GetSubNode(NodeType::FolderCustomPlots, true) : nullptr;
    if (!folder)
        return nullptr;
    SuperNodeMatrixSubSetPlotBase* kept = internal ? static_cast<SuperNodeMatrixSubSetPlotBase*>(internalPlot.get())
                                                   : static_cast<SuperNodeMatrixSubSetPlotBase*>(external.get());
    if (!kept)
        return nullptr;
    kept->SetDeleteEditAble(true, true);
    kept->SetName(folder->AssignNewChildName(QStringLiteral("Custom Plot"), true));
    kept->resetDescription(false);
    if (!folder->PushBackChildNode(kept))
        return nullptr;
    // Released only after the folder has accepted the node: earlier, a refusal would leak it;
    // without the release, the node would be deleted under the folder.
    if (internal)
        internalPlot.release();
    else
        external.release();
    return kept;
}
