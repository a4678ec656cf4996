#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

#include "app/MethodActionHost.h"
#include "modeling/ModelLaunch.h"
#include "pretreat/PretreatLaunch.h"

class QAction;
class ModelApplyLaunchers;
class ModelBaseDialog;

// The method launchers a main window offers the project tree: the sample
// partition, pretreatment, variable-selection and model set-up actions, made
// once from the method registries (MethodRegistry, and
// VarSelectDialogRegistry for the selections) for whichever window hosts
// them. Triggering an action runs the method's dialog modally on the host's
// project.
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

    // Runs the launcher registered for a command type code, or under a name
    // (a launcher without a command); nothing when none is registered.
    static void launch(MethodActionHost& host, int type);
    static void launch(MethodActionHost& host, const QString& name);

    template <class Dialog>
    static void runMethodDialog(MethodActionHost& host, bool preselect)
    {
        PretreatLaunch::runMethodDialog<Dialog>(host, preselect);
    }
    template <class Tool>
    static void runManualTool(MethodActionHost& host, int option)
    {
        PretreatLaunch::runManualTool<Tool>(host, option);
    }
    template <class Automatic, class Tool>
    static void runManualChain(MethodActionHost& host)
    {
        PretreatLaunch::runManualChain<Automatic, Tool>(host);
    }
    // Runs the registered variable-selection dialog of this key.
    static void runVarSelDialog(MethodActionHost& host, const QString& key);
    static void buildModel(MethodActionHost& host, ModelBaseDialog& dialog) { ModelLaunch::buildModel(host, dialog); }

private:
    void addVarSel(MethodActionHost& host);

    QList<QAction*> m_partition;
    QList<QAction*> m_pretreat;
    QList<QAction*> m_varSel;
    QList<QAction*> m_modeling;
    std::unique_ptr<ModelApplyLaunchers> m_modelApply;
};
