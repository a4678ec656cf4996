// The tree's "Variable Selection" menu: every registered method dialog is
// offered (families as sub-menus); UVE(PLS) opened from it on gasoline starts
// with the matrix chosen, runs in the background, and OK adds the selected
// columns as a new top-level matrix.
#include <QtTest>

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

#include "support/BoxCatcher.h"
#include "support/RunnerWatch.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/frame/VarSelectBaseDialog.h"

using namespace KVB::Interfaces;

namespace {

// Opens a feature selection dialog from a tree's context menu and follows it through to the matrix
// it adds. Two helpers find a node's index in the item model and a sub-menu by its text. The one
// test puts a matrix into a main window's project, selects it, compares the menu with the dialog
// registry and triggers one entry. That call has to block while the dialog is open, so a timer
// started beforehand works the dialog from within, and the results are checked afterwards.
QModelIndex indexOf(QAbstractItemModel* model, NodeBase* node, const QModelIndex& parent = QModelIndex())
{
    for (int r = 0; r < model->rowCount(parent); ++r) {
        const QModelIndex i = model->index(r, 0, parent);
        if (static_cast<NodeBase*>(i.internalPointer()) == node)
            return i;
        // Depth first: an invalid result only means this branch lacks the node, so the next row is
        // tried.
        const QModelIndex inner = indexOf(model, node, i);
        if (inner.isValid())
            return inner;
    }
    return {};
}

QMenu* subMenu(QMenu* menu, const QString& text)
{
    // The text must match exactly; a plain action with the same text is passed over.
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == text)
            return a->menu();
    return nullptr;
}

} // namespace

class TestVarSelMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void uvePlsFromTheTreeMenu();

private:
    QTemporaryDir m_settings;
};

void TestVarSelMenu::initTestCase()
{
    // Set before a window is created, because QSettings objects made earlier would keep the old
    // path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestVarSelMenu::uvePlsFromTheTreeMenu()
{
    MainWindowNew w;
    NodeMatrix* gasoline = TestFixtures::loadGasoline();
    QVERIFY(gasoline);
    // The node goes straight into the project without the model's insert calls, so the reset makes
    // views read the tree again.
    w.treeModel()->beginResetModel();
    w.project()->PushBackChildNode(gasoline);
    w.treeModel()->endResetModel();
    ProjectTreeView* view = w.projectPane()->treeView();
    view->setCurrentIndex(indexOf(w.treeModel(), gasoline));
    emit view->signal_leftMouseClicked();

    // Every registered dialog is in the menu, in its family's sub-menu.
    std::unique_ptr<QMenu> menu(view->createContextMenu(gasoline));
    QMenu* varSel = subMenu(menu.get(), QStringLiteral("Variable Selection"));
    QVERIFY(varSel);
    const auto& entries = VarSelectDialogRegistry::instance().entries();
    QVERIFY(!entries.isEmpty());
    int offered = 0;
    QAction* uvePls = nullptr;
    // Counts leaves: two plain entries and a family of three would give 5.
    for (QAction* a : varSel->actions()) {
        if (!a->menu()) {
            ++offered;
            continue;
        }
        for (QAction* inner : a->menu()->actions()) {
            ++offered;
            if (a->text() == QStringLiteral("UVE Methods") && inner->text() == QStringLiteral("UVE-PLS"))
                uvePls = inner;
        }
    }
    QCOMPARE(offered, entries.size());
    QVERIFY(uvePls);

    RunnerWatch runner;
    BoxCatcher boxes;
    QStringList seen;
    int tableRows = -1;
    bool driven = false;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<VarSelectBaseDialog*>(QApplication::activeModalWidget());
        if (!d || driven)
            return;
        // Set before the clicks below, so that a timer tick during the computation cannot start
        // the sequence twice.
        driven = true;
        seen << d->windowTitle() << (d->dataListWidget->count() ? d->dataListWidget->item(0)->text() : QString())
             << d->yComboBox->currentText();
        d->maxPCSpinBox->setValue(3);
        d->computeBtn->click();
        // Read right after the click, which therefore has to return with the table already filled.
        tableRows = d->resultTable->rowCount();
        // One of the two branches must close the dialog, or the trigger below would not return.
        if (d->okBtn->isEnabled())
            d->okBtn->click();
        else
            d->reject();
    });
    poll.start();
    const int before = w.project()->GetChildren().size();
    uvePls->trigger();
    poll.stop();

    // If no dialog appeared, the list is still empty and this comparison fails.
    QCOMPARE(seen, (QStringList{QStringLiteral("UVE(PLS) for Variable Selection"), QStringLiteral("gasoline"),
                                QStringLiteral("octane")}));
    QCOMPARE(runner.models, 1);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QVERIFY(tableRows > 0);
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    auto* applied = qobject_cast<NodeMatrix*>(w.project()->GetChildren().last());
    QVERIFY(applied && applied != gasoline);
    QCOMPARE(int(applied->getMat()->n_rows), 60);
    // Each row of the result table stands for one selected column, so both counts agree.
    QCOMPARE(int(applied->getMat()->n_cols), tableRows);
    QCOMPARE(gasoline->getMat()->n_cols, arma::uword(401));
}

QTEST_MAIN(TestVarSelMenu)
#include "test_varsel_menu.moc"
