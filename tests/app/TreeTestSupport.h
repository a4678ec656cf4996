#pragma once
// Shared helpers of the project-tree tests: a project shown in the project
// pane, the right-click context menu driven as a user drives it, and small
// node builders.

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "projectmodel/ProjectTreeModel.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"

namespace TreeTest {

// A project with its tree model, shown in a project pane.
struct Shown
{
    KVB::Interfaces::NodeProject* project = new KVB::Interfaces::NodeProject(QStringLiteral("Wheat"));
    ProjectTreeModel model{project};
    ProjectTreePan pane;

    Shown()
    {
        pane.setModel(&model);
        pane.resize(420, 640);
        pane.show();
        (void)QTest::qWaitForWindowExposed(&pane, kPatientMs);
    }
    ~Shown()
    {
        pane.setModel(nullptr);
        delete project;
    }
    ProjectTreeView* view() const { return pane.treeView(); }
    // Re-reads the tree after a change made outside the model.
    void refresh()
    {
        model.beginResetModel();
        model.endResetModel();
        view()->collapse_expand_item();
    }
};

// Makes node current in the view (revealing it) and right-clicks it. When the
// context menu opens, its entries (disabled ones marked "(disabled)") go to
// entries, and the entry named choice is chosen with the keyboard; an empty
// or missing choice closes the menu. Returns whether a menu opened.
inline bool rightClick(ProjectTreeView* view, KVB::Interfaces::NodeBase* node, const QString& choice = QString(),
                       QStringList* entries = nullptr)
{
    view->expand_item(node->GetGUID());
    const QModelIndex index = view->currentIndex();
    if (!index.isValid() || index.internalPointer() != node)
        return false;
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    bool opened = false;
    int tries = 100;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (--tries <= 0)
                poll.stop();
            return;
        }
        poll.stop();
        opened = true;
        QAction* chosen = nullptr;
        QStringList seen;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const QString text = a->menu() ? a->menu()->title() : a->text();
            seen << (a->isEnabled() ? text : text + QStringLiteral(" (disabled)"));
            if (text == choice && a->isEnabled())
                chosen = a;
        }
        if (entries)
            *entries = seen;
        if (!chosen) {
            menu->close();
            return;
        }
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    poll.start();
    QTest::mouseClick(view->viewport(), Qt::RightButton, Qt::NoModifier, at);
    QCoreApplication::processEvents();
    return opened;
}

// The entries of a sub-menu of node's context menu, as rightClick lists them.
inline QStringList subMenuEntries(ProjectTreeView* view, KVB::Interfaces::NodeBase* node, const QString& title)
{
    std::unique_ptr<QMenu> menu(view->createContextMenu(node));
    for (QAction* a : menu->actions()) {
        if (a->menu() && a->menu()->title() == title) {
            QStringList out;
            for (QAction* b : a->menu()->actions())
                out << (b->isEnabled() ? b->text() : b->text() + QStringLiteral(" (disabled)"));
            return out;
        }
    }
    return {};
}

// A matrix of n x m values v(i, j) = 10 i + j + 0.5, with one name column
// ("#1", ...), one label row ("V1", ...), an X row and a Y column.
inline KVB::Interfaces::NodeMatrix* matrix(const QString& name, int n, int m, KVB::Interfaces::NodeBase* parent)
{
    arma::mat v(static_cast<arma::uword>(n), static_cast<arma::uword>(m));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < m; ++j)
            v(arma::uword(i), arma::uword(j)) = 10 * i + j + 0.5;
    auto* node = new KVB::Interfaces::NodeMatrix(name, v, true, true, nullptr);
    arma::mat x(1, static_cast<arma::uword>(m));
    for (int j = 0; j < m; ++j)
        x(0, arma::uword(j)) = 1000 + 2 * j;
    node->setX(x);
    node->fixColTableAppendY();
    for (int i = 0; i < n; ++i)
        node->setY(i, 0, 1.5 * i);
    if (parent)
        parent->PushBackChildNode(node);
    return node;
}

} // namespace TreeTest
