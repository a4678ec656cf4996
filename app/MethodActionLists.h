#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QList>
#include <QModelIndex>

#include <memory>

#include "app/MethodActionHost.h"

class QAction;
class ModelApplyLaunchers;
class ModelBaseDialog;
namespace KVB::Interfaces {
class NodeMatrix;
}

// The method launchers a main window offers the project tree: the sample
// partition, pretreatment, variable-selection and model set-up actions, made
// once from one table for whichever window hosts them. Triggering an action
// runs the method's dialog modally on the host's project.
class MethodActionLists
{
    Q_DECLARE_TR_FUNCTIONS(MethodActionLists)
public:
    // Makes the actions, parented to the host's window.
    explicit MethodActionLists(MethodActionHost& host);
    ~MethodActionLists();

    QList<QAction*> samplePartitionActions() const { return m_partition; }
    QList<QAction*> pretreatActions() const { return m_pretreat; }
    // The methods of one family share a sub-menu: its action stands for it.
    QList<QAction*> varSelActions() const { return m_varSel; }
    QList<QAction*> modelingActions() const { return m_modeling; }
    // Validation, prediction and transfer of stored models.
    const ModelApplyLaunchers& modelApply() const { return *m_modelApply; }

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
    // Runs the registered variable-selection dialog of this key.
    static void runVarSelDialog(MethodActionHost& host, const QString& key);
    // Builds the model the accepted dialog describes and appends it to the
    // project; a run that makes no model says "Calculation Failed".
    static void buildModel(MethodActionHost& host, ModelBaseDialog& dialog);

private:
    void addPartition(MethodActionHost& host);
    void addPretreat(MethodActionHost& host);
    void addManualTools(MethodActionHost& host);
    void addModeling(MethodActionHost& host);
    void addVarSel(MethodActionHost& host);
    // Appends the manual tool's result matrix to the project.
    static void takeManualResult(MethodActionHost& host, KVB::Interfaces::NodeMatrix* result);

    QList<QAction*> m_partition;
    QList<QAction*> m_pretreat;
    QList<QAction*> m_varSel;
    QList<QAction*> m_modeling;
    std::unique_ptr<ModelApplyLaunchers> m_modelApply;
};

template <class Dialog>
void MethodActionLists::runMethodDialog(MethodActionHost& host, bool preselect)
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
void MethodActionLists::runManualTool(MethodActionHost& host, int option)
{
    Tool tool(option, host.launcherTreeModel(), host.launcherProject());
    if (tool.exec() == QDialog::Accepted)
        takeManualResult(host, tool.createResultMatrix());
}

template <class Automatic, class Tool>
void MethodActionLists::runManualChain(MethodActionHost& host)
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
