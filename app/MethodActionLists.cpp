/*
 * Turns the method registries into menu actions for a host window and runs the chosen method on
 * that host. The constructor walks the registries once and builds the actions; a later trigger
 * calls the registered launcher or, for variable selection, looks the dialog up again by key. The
 * launch() overloads reach registered launchers without an action. The lambdas keep a pointer to
 * the host, so it must outlive the actions.
 */
#include "app/MethodActionLists.h"

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QWidget>

#include <functional>
#include <memory>
#include <type_traits>

#include "app/ModelApplyLaunchers.h"
#include "nodes/core/Msg.h"
#include "params/MethodRegistry.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"

using namespace KVB::Interfaces;

namespace {

QAction* newAction(MethodActionHost& host, const QString& text, std::function<void()> run)
{
    // The launcher window is both parent and connection context, so the action and its connection
    // end with it.
    auto* action = new QAction(text, host.launcherWindow());
    QObject::connect(action, &QAction::triggered, host.launcherWindow(), std::move(run));
    return action;
}

// One action per registered launcher of the family, in registration order.
QList<QAction*> actionsOf(MethodActionHost& host, MethodRegistry::Family family)
{
    QList<QAction*> actions;
    MethodActionHost* h = &host;
    for (const MethodRegistry::Entry* e : MethodRegistry::instance().launchers(family)) {
        // The launcher is copied into the lambda, so a trigger does not depend on the registry
        // entry.
        const std::function<void(MethodActionHost&)> run = e->launch;
        actions << newAction(host, MethodActionLists::tr(e->text), [h, run] { run(*h); });
    }
    return actions;
}

} // namespace

MethodActionLists::MethodActionLists(MethodActionHost& host)
{
    m_partition = actionsOf(host, MethodRegistry::Partition);
    m_pretreat = actionsOf(host, MethodRegistry::Pretreat);
    m_modeling = actionsOf(host, MethodRegistry::Model);
    addVarSel(host);
    m_modelApply = std::make_unique<ModelApplyLaunchers>(host);
}

// Defined here because the header only forward-declares ModelApplyLaunchers, and unique_ptr needs
// the full type to delete it.
MethodActionLists::~MethodActionLists() = default;

void MethodActionLists::launch(MethodActionHost& host, int type)
{
    const MethodRegistry::Entry* e = MethodRegistry::instance().find(type);
    if (e && e->launch)
        e->launch(host);
}

void MethodActionLists::launch(MethodActionHost& host, const QString& name)
{
    const MethodRegistry::Entry* e = MethodRegistry::instance().findNamed(name);
    if (e && e->launch)
        e->launch(host);
}

// ---------------------------------------------------------------- variable selection

// One action per registered method dialog; the methods of one family share a
// sub-menu named after it.
void MethodActionLists::addVarSel(MethodActionHost& host)
{
    MethodActionHost* h = &host;
    QHash<QString, QMenu*> groups;
    for (const VarSelectDialogRegistry::Entry& e : VarSelectDialogRegistry::instance().entries()) {
        const QString key = e.key;
        QAction* action = newAction(host, e.text, [h, key] { runVarSelDialog(*h, key); });
        if (!e.icon.isEmpty())
            action->setIcon(QIcon(e.icon));
        if (e.group.isEmpty()) {
            m_varSel << action;
            continue;
        }
        // operator[] adds a null menu for a new group, and the reference lets the new menu be
        // stored in place. Three entries with groups none, G and G give two items in m_varSel: the
        // first action and one menu holding the other two.
        QMenu*& menu = groups[e.group];
        if (!menu) {
            menu = new QMenu(e.group, host.launcherWindow());
            m_varSel << menu->menuAction();
        }
        menu->addAction(action);
    }
}

void MethodActionLists::runVarSelDialog(MethodActionHost& host, const QString& key)
{
    const VarSelectDialogRegistry::Entry* entry = VarSelectDialogRegistry::instance().find(key);
    if (!entry || !entry->create)
        return;
    std::unique_ptr<VarSelectBaseDialog> dialog(
        entry->create(host.launcherTreeModel(), host.launcherProject(), nullptr));
    if (!dialog)
        return;
    MethodActionHost* h = &host;
    QObject::connect(dialog.get(), &VarSelectBaseDialog::reportMsg, host.launcherWindow(),
                     [h](QSharedPointer<KVB::Interfaces::Msg> msg) { h->launcherMessage(msg); });
    QModelIndex index;
    // A node chosen in the tree is added as if the user had clicked; the index must be set before
    // the add step that uses it.
    if (host.launcherPreselection(index)) {
        dialog->setCurrentTreeIndex(index);
        dialog->clickAddBtn();
    }
    if (dialog->exec() == QDialog::Accepted)
        host.launcherDialogAccepted();
}
