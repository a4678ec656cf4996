#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QObject>
#include <QSharedPointer>

#include "params/MethodActionHost.h"

namespace KVB::Interfaces {
class Msg;
class NodeMatrix;
}

// How the pretreatment and sample-partition launchers run their dialogs on
// a host's project (the entries of registerPretreatMethods and
// registerPartitionMethods, and the main windows' launcher slots).
class PretreatLaunch
{
public:
    // Runs one pretreatment or sample-partition dialog; with preselect, it
    // starts with the tree's current node chosen once the pane was clicked.
    template <class Dialog>
    static void runMethodDialog(MethodActionHost& host, bool preselect);
    // A hand-correction tool alone (option as its constructor takes it), or
    // after the automatic method run in its manual-operation mode on the
    // pane's node. An accepted tool's result joins the project.
    template <class Tool>
    static void runManualTool(MethodActionHost& host, int option);
    template <class Automatic, class Tool>
    static void runManualChain(MethodActionHost& host);

    // Appends a manual tool's result matrix to the project.
    static void takeManualResult(MethodActionHost& host, KVB::Interfaces::NodeMatrix* result);
};

template <class Dialog>
void PretreatLaunch::runMethodDialog(MethodActionHost& host, bool preselect)
{
    Dialog dialog(host.launcherTreeModel(), host.launcherProject(), nullptr);
    QObject::connect(&dialog, &Dialog::reportMsg, host.launcherWindow(),
                     [&host](QSharedPointer<KVB::Interfaces::Msg> msg) { host.launcherMessage(msg); });
    QModelIndex index;
    if (preselect && host.launcherPreselection(index)) {
        dialog.setTreeViewCurrentIndex(index);
        dialog.addMatrix(true);
    }
    if (dialog.exec() == QDialog::Accepted)
        host.launcherDialogAccepted();
}

template <class Tool>
void PretreatLaunch::runManualTool(MethodActionHost& host, int option)
{
    Tool tool(option, host.launcherTreeModel(), host.launcherProject());
    if (tool.exec() == QDialog::Accepted)
        takeManualResult(host, tool.createResultMatrix());
}

template <class Automatic, class Tool>
void PretreatLaunch::runManualChain(MethodActionHost& host)
{
    Automatic automatic(host.launcherTreeModel(), host.launcherProject(), nullptr);
    automatic.setManualOperationMode();
    QObject::connect(&automatic, &Automatic::reportMsg, host.launcherWindow(),
                     [&host](QSharedPointer<KVB::Interfaces::Msg> msg) { host.launcherMessage(msg); });
    QModelIndex index;
    if (host.launcherPreselection(index)) {
        automatic.setTreeViewCurrentIndex(index);
        automatic.addMatrix(true);
    }
    if (automatic.exec() != QDialog::Accepted)
        return;
    automatic.hide();
    Tool tool(0, host.launcherTreeModel(), host.launcherProject());
    tool.setInputMatrix(automatic.getResultMatrix());
    if (tool.exec() == QDialog::Accepted)
        takeManualResult(host, tool.createResultMatrix());
}
