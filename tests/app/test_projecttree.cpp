// The project tree as a user meets it: the tree model, the context menu of
// each kind of node, renaming and deleting with their rules, favourites,
// duplicates, revealing nodes, the search dialog, the information and notes
// pane, and windows that close when their node is deleted.
#include <QtTest>

#include <QCheckBox>
#include <QClipboard>
#include <QDockWidget>
#include <QMimeData>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>

#include "app/MainWindowNew.h"
#include "base/MdiChild.h"
#include "app/MdiChild4.h"
#include "support/ModalDriver.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/core/NodeFoldProjectFavorites.h"
#include "nodes/core/NodeLayout4.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "project/SearchNodeDlg.h"
#include "TreeTestSupport.h"
#include "nodes/models/NodeModelPLS.h"

// Drives a project tree with simulated mouse and key input, then checks both the node objects and
// what the widgets show. Most tests build a Shown fixture, which bundles a project, its model, the
// view and the pane; nodes put into the project by hand reach the view through s.refresh(). Where
// a menu entry or an edit brings up a dialog, the answer is queued on a ModalDriver first, the
// action is triggered next, and driver.done() is awaited before the recorded texts are compared.
// Other tests use ProjectTreeModel without a view, or start a whole MainWindowNew.
Q_DECLARE_METATYPE(KVB::Interfaces::PlotCurveType)

using namespace KVB::Interfaces;
using TreeTest::Shown;

namespace {

// Starts the in-place editor of node through the menu's "Rename", types text
// and presses Enter.
void renameThroughMenu(Shown& s, NodeBase* node, const QString& text)
{
    // A failing QVERIFY returns from this helper only. The calling test is marked as failed but
    // runs on, so its next checks may meet a node that still has its old name.
    QVERIFY(TreeTest::rightClick(s.view(), node, QStringLiteral("Rename")));
    // The in-place editor of an item view is a child of its viewport, which is why the search
    // starts there and not at the view.
    auto* editor = s.view()->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    // With the old name selected, the first typed character replaces it; otherwise the text could
    // be added to the old name.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Qt's item delegates commit on Return through a queued call. Without this turn of the event
    // loop the caller could check the name before it has been set.
    QCoreApplication::processEvents();
}

// Destroys the objects that wait after deleteLater(). processEvents() leaves such events alone
// when they were posted at the same loop level, so a QPointer to a closed window would still be
// set. The null receiver means the events of every object in this thread are sent.
void deleteDeferred()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// Qt Test runs initTestCase() first and then the other slots in the order they are declared, all
// on one object. The class has no fields: each test keeps its project and widgets in locals. The
// text remembered by SearchNodeDlg is read through a static function and outlives a single dialog,
// so a test should not expect an empty search field.
class TestProjectTree : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void modelIndexesAndRoles();
    void menuOfEachKind();
    void renameRules();
    void renameRefreshesDescriptions();
    void deleteRules();
    void deleteClosesWindowsFirst();
    void favourites();
    void duplicateSubsetBecomesTopLevelMatrix();
    void expandItemRevealsDeepNode();
    void searchDialog();
    void paneShowsInformationAndNotes();
    void windowFactory();
    void treePaneInMainWindow();
};

void TestProjectTree::initTestCase()
{
    // QSignalSpy stores signal arguments as QVariants, and the tests read them back with
    // value<T>(). The types must therefore be registered before the first spy is made.
    // PlotCurveType is not a QObject pointer and has its own Q_DECLARE_METATYPE at the top of the
    // file.
    qRegisterMetaType<NodeBase*>();
    qRegisterMetaType<NodeBatchTreatment*>();
    qRegisterMetaType<PlotCurveType>();
}

void TestProjectTree::modelIndexesAndRoles()
{
    // createIndex() is protected in Qt's model classes. This subclass opens it up so that the test
    // can build an index the model would not hand out itself, here one in column 1.
    struct Model : ProjectTreeModel
    {
        using ProjectTreeModel::ProjectTreeModel;
        QModelIndex at(int row, int column, void* node) const { return createIndex(row, column, node); }
    };
    NodeProject project(QStringLiteral("P"));
    Model model(&project);
    auto* a = TreeTest::matrix(QStringLiteral("a"), 3, 2, &project);
    auto* b = TreeTest::matrix(QStringLiteral("b"), 3, 2, &project);
    // The set names b as the matrix it selects from, here rows 0 and 2 of three, but gets no
    // parent in the constructor. It enters the tree only when it is pushed into the folder.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), b, QVector<int>{0, 2}, nullptr);
    // With true, GetSubNode() creates the folder if it is missing; with false it only looks and
    // may return null. The tests rely on this difference to see whether an action made or removed
    // a folder.
    b->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    Q_UNUSED(a);

    // The project itself is no row of the model. Its two matrices are the top level, and its name
    // appears as the column header.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("P"));
    const QModelIndex ib = model.index(1, 0);
    QCOMPARE(ib.data().toString(), QStringLiteral("b"));
    // A top-level node has the project as its parent node but an invalid index as its model
    // parent, as Qt expects of a root item.
    QVERIFY(!model.parent(ib).isValid());
    const QModelIndex folder = model.index(0, 0, ib);
    const QModelIndex ir = model.index(0, 0, folder);
    QCOMPARE(ir.data().toString(), QStringLiteral("r"));
    // A parent that is not the first child keeps its true row.
    QCOMPARE(model.parent(folder).row(), 1);
    QCOMPARE(model.parent(ir), folder);
    // The folder is already at row 0, so sibling(0, 0) gives the same index again, and the one
    // child counted is the row set.
    QCOMPARE(model.rowCount(model.index(0, 0, ib).sibling(0, 0)), 1);
    // By Qt's convention only column 0 has children. Node b does have a child folder, so a model
    // that ignored the column would answer 1 here.
    QCOMPARE(model.rowCount(model.at(1, 1, b)), 0);
    QVERIFY(!model.index(5, 0).isValid());
    QVERIFY(model.flags(ib) & Qt::ItemIsEditable);
    // The flag must block both ways in: the view no longer offers an editor, and setData() refuses
    // a direct call.
    b->SetNameEditAble(false);
    QVERIFY(!(model.flags(ib) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(ib, QStringLiteral("x")));
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

void TestProjectTree::menuOfEachKind()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{0}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    auto* model = new NodeModelPLS(QStringLiteral("PLS"));
    s.project->PushBackChildNode(model);
    auto* batch = new NodeBatchTreatment(QStringLiteral("batch"));
    s.project->PushBackChildNode(batch);
    s.refresh();

    QStringList entries;
    // No entry name is given, so the call only collects the texts of the menu. Entries that are
    // switched off carry the suffix "(disabled)".
    QVERIFY(TreeTest::rightClick(s.view(), m, QString(), &entries));
    // The whole list is compared in order, so adding, removing or moving a menu entry means
    // updating this list too.
    QCOMPARE(entries, (QStringList{"Delete", "Rename", "Search Node", "Save", "Add to Favorites", "Plot",
                                   "Add Data (disabled)", "Check Data Invalidity", "Duplicate Data",
                                   "Save as txt File", "Save as csv File", "Add to Database (disabled)",
                                   "Copy Range", "Paste Range", "Range Define"}));
    // Nothing draws plots yet: the plot entries are there, disabled.
    QCOMPARE(TreeTest::subMenuEntries(s.view(), m, QStringLiteral("Plot")),
             (QStringList{"Line (disabled)", "Scatter (disabled)", "Stick (disabled)", "Area (disabled)",
                          "Bar (disabled)", "3D Scatter (disabled)", "3D Surface (disabled)"}));
    // A receiver of the plot requests enables them, and they reach it.
    QSignalSpy plots(&s.pane, &ProjectTreePan::PlotLine);
    // The spy's own connection counts as the receiver, so plots must stay alive until this check.
    // value(1) picks the second entry and gives an empty string if the submenu is shorter, where
    // an index operator would assert.
    QCOMPARE(TreeTest::subMenuEntries(s.view(), m, QStringLiteral("Plot")).value(1), QStringLiteral("Scatter"));

    // A row set deep in the tree: no "Save", no paste or define.
    QVERIFY(TreeTest::rightClick(s.view(), rows, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete", "Rename", "Search Node", "Add to Favorites", "Plot",
                                   "Check Data Invalidity", "Duplicate Data", "Save as txt File", "Save as csv File",
                                   "Add to Database (disabled)", "Copy Range"}));

    QVERIFY(TreeTest::rightClick(s.view(), model, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete", "Rename", "Search Node", "Save", "Modify Model (disabled)"}));
    QVERIFY(TreeTest::rightClick(s.view(), batch, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete", "Rename", "Search Node", "Modify Batch (disabled)",
                                   "Apply Batch (disabled)"}));
    // A receiver enables the batch entries.
    QSignalSpy modify(s.view(), &ProjectTreeView::signal_modifyBatch);
    // The spy on signal_modifyBatch is connected by now, so the entry that was listed as disabled
    // just above can be triggered.
    QVERIFY(TreeTest::rightClick(s.view(), batch, QStringLiteral("Modify Batch"), &entries));
    QCOMPARE(modify.count(), 1);
    // The signal carries the node that was clicked, not a copy of it.
    QCOMPARE(modify.at(0).at(0).value<NodeBatchTreatment*>(), batch);

    // Folders offer the three common entries; a node that may not be
    // renamed or deleted shows them disabled.
    NodeBase* folder = m->GetSubNode(NodeType::FolderRowSets, false);
    // These flags belong to the single node, not to its type, so other folders keep their enabled
    // entries.
    folder->SetNameEditAble(false);
    folder->SetDeleteEditAble(false);
    QVERIFY(TreeTest::rightClick(s.view(), folder, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete (disabled)", "Rename (disabled)", "Search Node"}));

    // A left click never opens a menu, nor does a right click on empty space.
    s.view()->setCurrentIndex(s.model.indexOfNode(m));
    // A menu that opened could hold up the mouse click in its own event loop. The check therefore
    // runs from a timer, which such a loop would still serve.
    bool menu = false;
    QTimer::singleShot(100, [&] { menu = QApplication::activePopupWidget() != nullptr; });
    QTest::mouseClick(s.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      s.view()->visualRect(s.model.indexOfNode(m)).center());
    // Five pixels above the lower edge lies below the last row of this small tree, so no node is
    // under the pointer.
    QTest::mouseClick(s.view()->viewport(), Qt::RightButton, Qt::NoModifier,
                      QPoint(10, s.view()->viewport()->height() - 5));
    // Must last longer than the 100 ms of the timer. Otherwise menu would be checked before the
    // lambda has run, and the test would pass without having looked.
    QTest::qWait(200);
    QVERIFY(!menu);
    Q_UNUSED(plots);
}

void TestProjectTree::renameRules()
{
    Shown s;
    auto* a = TreeTest::matrix(QStringLiteral("Alpha"), 2, 2, s.project);
    auto* b = TreeTest::matrix(QStringLiteral("Beta"), 2, 2, s.project);
    s.refresh();
    QSignalSpy renamed(&s.model, &ProjectTreeModel::nodeNameChanged);

    // A sibling's exact name is refused with a message; the old name stays.
    ModalDriver driver;
    QString title, text;
    // Queued before the rename, because the message comes up while the new name is being committed
    // inside renameThroughMenu().
    driver.thenMessage(&title, &text);
    renameThroughMenu(s, b, QStringLiteral("Alpha"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Errors"));
    QCOMPARE(text, QStringLiteral("The Name \"Alpha\" Exists, Please Use another One."));
    QCOMPARE(b->GetName(), QStringLiteral("Beta"));
    // The name is read through the model as well, since the view must not go on showing the
    // refused text.
    QCOMPARE(s.model.indexOfNode(b).data().toString(), QStringLiteral("Beta"));
    QCOMPARE(renamed.count(), 0);

    // Another case is another name; surrounding blanks go.
    renameThroughMenu(s, b, QStringLiteral("ALPHA"));
    // Names are compared case by case: "ALPHA" is accepted although the sibling is called "Alpha".
    QCOMPARE(b->GetName(), QStringLiteral("ALPHA"));
    renameThroughMenu(s, b, QStringLiteral("  Gamma  "));
    QCOMPARE(b->GetName(), QStringLiteral("Gamma"));
    // Two signals for two accepted renames, to "ALPHA" and to "Gamma"; the refused one sent none.
    QCOMPARE(renamed.count(), 2);
    // The same name again changes nothing and tells nothing.
    renameThroughMenu(s, b, QStringLiteral(" Gamma"));
    // The blanks are removed before the comparison, so " Gamma" equals the current name. No
    // message is expected either: the node's own name does not count as a clash with a sibling.
    QCOMPARE(renamed.count(), 2);
    QCOMPARE(a->GetName(), QStringLiteral("Alpha"));
}

void TestProjectTree::renameRefreshesDescriptions()
{
    NodeProject project(QStringLiteral("P"));
    ProjectTreeModel model(&project);
    auto* m = TreeTest::matrix(QStringLiteral("old"), 3, 2, &project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{1}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    // Builds the description of the set while its matrix is still called "old", so that the checks
    // below can tell whether it was rewritten.
    rows->resetDescription(false);
    // Only the matrix is renamed. The description of the set mentions its matrix, so the rename
    // has to reach the nodes below it as well.
    QVERIFY(model.setData(model.indexOfNode(m), QStringLiteral("new")));
    QVERIFY(m->GetDescription().contains(QStringLiteral("new")));
    QVERIFY(rows->GetDescription().contains(QStringLiteral("new")));
    QVERIFY(!rows->GetDescription().contains(QStringLiteral("old")));

    // A model's information is shown anew at once.
    auto* pls = new NodeModelPLS(QStringLiteral("PLS"));
    project.PushBackChildNode(pls);
    QSignalSpy info(&model, &ProjectTreeModel::updateNodeInfoDisplayRightNow);
    QVERIFY(model.setData(model.indexOfNode(pls), QStringLiteral("PLS 2")));
    // One rename asks for one refresh, and the signal names the renamed model so that a receiver
    // can tell whether it concerns the node on show.
    QCOMPARE(info.count(), 1);
    QCOMPARE(info.at(0).at(0).value<NodeBase*>(), pls);
}

void TestProjectTree::deleteRules()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("only"), m, QVector<int>{0, 1}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    auto* cols = new NodeMatrixColSet(QStringLiteral("c"), m, QVector<int>{2}, nullptr);
    m->GetSubNode(NodeType::FolderColSets, true)->PushBackChildNode(cols);
    s.refresh();
    // A QPointer turns null when its object is destroyed, so the test can ask about the node
    // without touching freed memory.
    QPointer<NodeBase> watchRows(rows);

    // Cancel keeps everything.
    ModalDriver driver;
    QString title, text;
    // The callback receives the open dialog. Title and text must be read before the click, since
    // the click ends the dialog.
    driver.then([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Delete")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("Are You Sure to Delete Node only ?"));
    QVERIFY(watchRows);
    // After Cancel the folder must still be there too, because accepting would remove it together
    // with its last set.
    QVERIFY(m->GetSubNode(NodeType::FolderRowSets, false));

    // OK deletes the only row set and its emptied "RSets" folder with it.
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Delete")));
    QTRY_VERIFY(driver.done());
    QVERIFY(!watchRows);
    QVERIFY(!m->GetSubNode(NodeType::FolderRowSets, false));
    // Only the emptied row set folder goes. The column set folder still has its child, so the
    // matrix is left with one row in the model.
    QVERIFY(m->GetSubNode(NodeType::FolderColSets, false));
    QCOMPARE(s.model.rowCount(s.model.indexOfNode(m)), 1);

    // A folder of another kind stays when its last child goes.
    auto* results = m->GetSubNode(NodeType::FolderResults, true);
    // Unlike the sets above, this node gets its parent in the constructor and is part of the tree
    // at once.
    auto* result = new NodeBase(QStringLiteral("result"), results);
    Q_UNUSED(result);
    s.refresh();
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    QVERIFY(TreeTest::rightClick(s.view(), result, QStringLiteral("Delete")));
    QTRY_VERIFY(driver.done());
    // Compares pointers, so the folder must be the same object and not one made anew.
    QCOMPARE(m->GetSubNode(NodeType::FolderResults, false), results);
    QVERIFY(results->GetChildren().isEmpty());

    // A node that may not be deleted says so when asked directly.
    cols->SetDeleteEditAble(false);
    // Makes the set the current node, which is the one the delete slot acts on.
    s.view()->expand_item(cols->GetGUID());
    driver.thenMessage(&title, &text);
    // The menu would show "Delete" as disabled and could not be used to get here, so the slot is
    // called by name. invokeMethod() returns false if no slot of that name exists, which guards
    // against a rename of the slot.
    QVERIFY(QMetaObject::invokeMethod(s.view(), "on_action_delete"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("This Node Cannot be Deleted!"));
    QCOMPARE(cols->GetParent()->GetNodeType(), NodeType::FolderColSets);
}

void TestProjectTree::deleteClosesWindowsFirst()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{0}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    auto* layout = new NodeLayout4(QStringLiteral("four"), s.project);
    s.refresh();

    // Windows of the matrix, of a set below it and one linked to it.
    QPointer<MdiChild> ofMatrix = new MdiChild(m);
    QPointer<MdiChild> ofRows = new MdiChild(rows);
    // The layout hangs directly under the project, outside the matrix that will be deleted. This
    // window has to close only because it is linked to the row set; the window named other shows
    // the same layout without a link and must stay.
    QPointer<MdiChild> linked = new MdiChild(layout);
    linked->setLinkedNode(rows);
    QPointer<MdiChild> other = new MdiChild(layout);
    for (MdiChild* w : {ofMatrix.data(), ofRows.data(), linked.data(), other.data()})
        w->show();
    // A window that would refuse to close still closes for a deletion.
    struct Refusing : MdiChild
    {
        using MdiChild::MdiChild;
        // Answers no to the usual question before closing. Deleting the node must not depend on
        // this answer, or a window would be left showing a node that is gone.
        bool mayClose() override { return false; }
    };
    QPointer<MdiChild> refusing = new Refusing(rows);
    refusing->show();

    bool closedBeforeGone = false;
    // Runs while the row set is being destroyed and looks at its two windows. They must be hidden
    // by then but not yet destroyed, as the lambda uses both pointers without a null check.
    connect(rows, &QObject::destroyed, this, [&] { closedBeforeGone = !ofRows->isVisible() && !refusing->isVisible(); });
    ModalDriver driver;
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    // Deletes the matrix, not the set, so the windows of nodes further down must be found as well.
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Delete")));
    QTRY_VERIFY(driver.done());
    QVERIFY(closedBeforeGone);
    // Closed windows are destroyed later by a posted event. Without this call the pointers below
    // could still be set.
    deleteDeferred();
    QVERIFY(!ofMatrix);
    QVERIFY(!ofRows);
    QVERIFY(!linked);
    QVERIFY(!refusing);
    QVERIFY(other);
    QVERIFY(other->isVisible());
    // No other object owns the surviving window, so the test deletes it while the layout node it
    // shows still exists.
    delete other;
}

void TestProjectTree::favourites()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{0}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    s.refresh();

    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Add to Favorites")));
    // Looks without creating, so a folder found here must have been made by the menu entry.
    auto* folder = qobject_cast<NodeFoldProjectFavorites*>(s.project->GetSubNode(NodeType::FolderFavorites, false));
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    auto* entry = qobject_cast<NodeProjectFavorites*>(folder->GetChildren().first());
    QVERIFY(entry);
    // The favourite refers to the node itself and also keeps the matrix it belongs to, which here
    // is the direct child of the project.
    QCOMPARE(entry->getNode(), rows);
    QCOMPARE(entry->getAncestorNode(), m);

    // The same node twice: a message, nothing added.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Add to Favorites")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("Node Exists already"));
    QCOMPARE(folder->GetChildren().size(), 1);

    // Entries and the folder offer no "Rename"; the folder sorts.
    QStringList entries;
    QVERIFY(TreeTest::rightClick(s.view(), entry, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete", "Search Node"}));
    // A second favourite is needed to see any sorting. The entries now stand for "r" and "data",
    // in the order they were added.
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Add to Favorites")));
    QVERIFY(TreeTest::rightClick(s.view(), folder, QString(), &entries));
    QCOMPARE(entries, (QStringList{"Delete", "Search Node", "Sorted by Name", "Sorted by Time"}));
    QVERIFY(TreeTest::rightClick(s.view(), folder, QStringLiteral("Sorted by Name")));
    // By name "data" comes before "r", so the matrix moves to the front. Sorting by time below
    // brings back the order of adding, with the row set first.
    QCOMPARE(qobject_cast<NodeProjectFavorites*>(folder->GetChildren().first())->getNode(), m);
    QVERIFY(TreeTest::rightClick(s.view(), folder, QStringLiteral("Sorted by Time")));
    QCOMPARE(qobject_cast<NodeProjectFavorites*>(folder->GetChildren().first())->getNode(), rows);
}

void TestProjectTree::duplicateSubsetBecomesTopLevelMatrix()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    // The set has the same name as its matrix on purpose. At the top level "data" is taken, so the
    // copy must become "data1", and the clone made later "data2".
    auto* rows = new NodeMatrixRowSet(QStringLiteral("data"), m, QVector<int>{1, 3}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    s.refresh();
    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Duplicate Data")));
    QCOMPARE(s.project->GetChildren().size(), 2);
    auto* copy = qobject_cast<NodeMatrix*>(s.project->GetChildren().last());
    QVERIFY(copy);
    // Unique among the top-level nodes, revealed and current.
    QCOMPARE(copy->GetName(), QStringLiteral("data1"));
    QCOMPARE(s.view()->currentNode(), copy);
    QCOMPARE(copy->rowCount(), 2);
    // Row 1 of the copy is the second selected row, which is row 3 of the source; column 2 is the
    // same in both.
    QCOMPARE(copy->getMat(1, 2), m->getMat(3, 2));
    QCOMPARE(s.pane.shownNode(), copy);

    // A plain matrix is cloned.
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Duplicate Data")));
    QCOMPARE(s.project->GetChildren().last()->GetName(), QStringLiteral("data2"));

    // A set of pretreated data keeps the record of how they were made.
    auto* record = new NodeBatchTreatment(QStringLiteral("Pretreatment Batch"));
    record->PushBackChildNode(new NodeCommandPretreatSNV());
    m->PushBackChildNode(record);
    s.refresh();
    QVERIFY(TreeTest::rightClick(s.view(), rows, QStringLiteral("Duplicate Data")));
    NodeBase* kept = s.project->GetChildren().last()->GetSubNode(NodeType::BatchTreatment, false);
    // The null check comes first, so a missing record fails the test and does not crash it.
    QVERIFY(kept && kept->GetChildren().size() == 1);
    QCOMPARE(kept->GetChildren().first()->GetNodeType(), NodeType::CommandPretreatSNV);
}

void TestProjectTree::expandItemRevealsDeepNode()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{0}, nullptr);
    NodeBase* folder = m->GetSubNode(NodeType::FolderRowSets, true);
    folder->PushBackChildNode(rows);
    s.refresh();
    QVERIFY(!s.view()->isExpanded(s.model.indexOfNode(m)));

    QSignalSpy current(s.view(), &ProjectTreeView::currentNodeChanged);
    // Reveals the set by its GUID: the nodes above it are opened and it becomes the current node.
    s.view()->expand_item(rows->GetGUID());
    QCOMPARE(s.view()->currentNode(), rows);
    QVERIFY(current.count() >= 1);
    // Looks at the last signal only, since the current node may change more than once on the way.
    QCOMPARE(current.last().at(0).value<NodeBase*>(), rows);
    // The open state is stored in the nodes as well as in the view, which is what the reset below
    // relies on.
    QVERIFY(m->isExpanded() && folder->isExpanded());
    // The flags survive a reset.
    s.refresh();
    // A model reset makes the view forget what was expanded and invalidates old indexes. The state
    // must come back from the nodes, and the indexes are looked up again.
    QVERIFY(s.view()->isExpanded(s.model.indexOfNode(m)));
    QVERIFY(s.view()->isExpanded(s.model.indexOfNode(folder)));
    // Collapsing by hand clears the flag.
    s.view()->collapse(s.model.indexOfNode(m));
    QVERIFY(!m->isExpanded());
    // An unknown GUID changes nothing.
    s.view()->setCurrentIndex(s.model.indexOfNode(m));
    s.view()->expand_item(QStringLiteral("{none}"));
    QCOMPARE(s.view()->currentNode(), m);
}

void TestProjectTree::searchDialog()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("PLS data"), 4, 3, s.project);
    auto* rows = new NodeMatrixRowSet(QStringLiteral("p Ls rows"), m, QVector<int>{0}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    auto* other = TreeTest::matrix(QStringLiteral("apls"), 2, 2, s.project);
    auto* unrelated = TreeTest::matrix(QStringLiteral("spectra"), 2, 2, s.project);
    Q_UNUSED(unrelated);
    s.refresh();

    ModalDriver driver;
    QStringList hits, below, headers;
    int columnsWithout = -1;
    // The checks in this callback return only from the callback when they fail. Results are
    // therefore copied into locals and compared after the dialog has closed.
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<SearchNodeDlg*>(w);
        QVERIFY(dlg);
        // The clicks further down use positions inside the result table, which are reliable only
        // once the dialog is on screen and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(dlg, kPatientMs));
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Search Project"));
        QCOMPARE(dlg->subNodeBox()->text(), QStringLiteral("Show [PLS data] Sub-node only"));
        // The field may open with the text of an earlier search, so it is emptied before typing.
        dlg->textField()->clear();
        // Blanks and case do not count: " p l s " acts as "pls" and finds "PLS data", "p Ls rows"
        // and "apls", but not "spectra".
        QTest::keyClicks(dlg->textField(), QStringLiteral(" p l s "));
        for (int r = 0; r < dlg->resultModel()->rowCount(); ++r)
            hits << dlg->resultModel()->index(r, 0).data().toString() + QLatin1Char('|')
                        + dlg->resultModel()->index(r, 1).data().toString() + QLatin1Char('|')
                        + dlg->resultModel()->index(r, 2).data().toString();
        for (int c = 0; c < 3; ++c)
            headers << dlg->resultModel()->headerData(c, Qt::Horizontal).toString();
        // Limits the search to nodes below the matrix that was clicked. The matrix itself matches
        // the text but is left out, so one hit remains.
        dlg->subNodeBox()->setChecked(true);
        for (int r = 0; r < dlg->resultModel()->rowCount(); ++r)
            below << dlg->resultModel()->index(r, 0).data().toString();
        dlg->subNodeBox()->setChecked(false);
        // Added to the text already there, this leaves no hit. The result model then drops its
        // columns too, and the start value of -1 keeps that 0 apart from a callback that never got
        // this far.
        QTest::keyClicks(dlg->textField(), QStringLiteral("zzz"));
        columnsWithout = dlg->resultModel()->columnCount();
        dlg->textField()->setText(QStringLiteral("apls"));
        // Double-clicking a hit reveals it in the tree and closes the dialog.
        QTableView* table = dlg->resultTable();
        const QPoint hit = table->visualRect(dlg->resultModel()->index(0, 0)).center();
        // Qt's item views report a double click only on the item that was pressed before, so a
        // single click on the same spot comes first.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, hit);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, hit);
    });
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Search Node")));
    QTRY_VERIFY(driver.done());
    // The hits follow the tree, a child directly after its parent. The path begins with the
    // project name and includes the folder, while the root name is the top-level node of the hit.
    QCOMPARE(hits, (QStringList{"PLS data|PLS data|Wheat/PLS data", "p Ls rows|PLS data|Wheat/PLS data/RSets/p Ls rows",
                                "apls|apls|Wheat/apls"}));
    QCOMPARE(headers, (QStringList{"Node Name", "Root Name", "Node Path"}));
    QCOMPARE(below, QStringList{"p Ls rows"});
    QCOMPARE(columnsWithout, 0);
    QCOMPARE(s.view()->currentNode(), other);
    QCOMPARE(SearchNodeDlg::rememberedText(), QStringLiteral("apls"));

    // The next dialog opens with the last text and its hits.
    SearchNodeDlg again(m, s.project, s.view());
    QCOMPARE(again.textField()->text(), QStringLiteral("apls"));
    QCOMPARE(again.resultModel()->rowCount(), 1);
    // OK without a selection changes nothing in the tree.
    s.view()->setCurrentIndex(s.model.indexOfNode(m));
    // The dialog is never shown here; clicking the button directly is enough to run its handler.
    again.okButton()->click();
    QCOMPARE(s.view()->currentNode(), m);
}

void TestProjectTree::paneShowsInformationAndNotes()
{
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("data"), 4, 3, s.project);
    // Fills the description, so that the comparison with the information page has something to
    // compare.
    m->resetDescription();
    m->SetNote(QStringLiteral("from the lab"));
    auto* n = TreeTest::matrix(QStringLiteral("second"), 2, 2, s.project);
    s.refresh();
    QCOMPARE(s.pane.tabs()->tabText(0), QStringLiteral("Information"));
    QCOMPARE(s.pane.tabs()->tabText(1), QStringLiteral("Notes"));

    QTest::mouseClick(s.view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      s.view()->visualRect(s.model.indexOfNode(m)).center());
    QCOMPARE(s.pane.shownNode(), m);
    QCOMPARE(s.pane.informationEditor()->toPlainText(), m->GetDescription());
    QVERIFY(s.pane.informationEditor()->isReadOnly());
    QCOMPARE(s.pane.notesEditor()->toPlainText(), QStringLiteral("from the lab"));

    // Typing goes into the node at once.
    s.pane.tabs()->setCurrentIndex(1);
    // A fresh cursor stands at the start of the text, and the typed words would land in front of
    // the note.
    s.pane.notesEditor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(s.pane.notesEditor(), QStringLiteral(", batch 7"));
    QCOMPARE(m->GetNote(), QStringLiteral("from the lab, batch 7"));
    // Rich text is kept as plain text.
    s.pane.notesEditor()->clear();
    // Offers the same note as HTML and as plain text. An editor that accepted rich text would take
    // the bold version.
    auto* mime = new QMimeData;
    mime->setHtml(QStringLiteral("<b>bold</b> note"));
    mime->setText(QStringLiteral("bold note"));
    // The clipboard takes ownership of the mime data, so the test must not delete it.
    QApplication::clipboard()->setMimeData(mime);
    s.pane.notesEditor()->paste();
    QVERIFY(!s.pane.notesEditor()->toHtml().contains(QStringLiteral("font-weight:600")));
    QCOMPARE(m->GetNote(), QStringLiteral("bold note"));

    // A rename shows the new description; another node's change does not.
    QVERIFY(s.model.setData(s.model.indexOfNode(m), QStringLiteral("renamed")));
    QVERIFY(s.pane.informationEditor()->toPlainText().contains(QStringLiteral("renamed")));
    s.view()->setCurrentIndex(s.model.indexOfNode(n));
    QCOMPARE(s.pane.shownNode(), n);
    // The pane now shows the other matrix, so it has to check which node a change belongs to
    // before it refreshes its text.
    m->SetDescription(QStringLiteral("changed elsewhere"));
    QCOMPARE(s.pane.informationEditor()->toPlainText(), n->GetDescription());

    // The shown node deleted: both pages empty, and nothing is stored later.
    ModalDriver driver;
    driver.then([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click(); });
    QVERIFY(TreeTest::rightClick(s.view(), n, QStringLiteral("Delete")));
    QTRY_VERIFY(driver.done());
    QVERIFY(!s.pane.shownNode());
    QVERIFY(s.pane.informationEditor()->toPlainText().isEmpty());
    QVERIFY(s.pane.notesEditor()->toPlainText().isEmpty());
    // With no node on show, typing must not be written to the deleted one.
    QTest::keyClicks(s.pane.notesEditor(), QStringLiteral("x"));
    QVERIFY(!s.pane.shownNode());
}

void TestProjectTree::windowFactory()
{
    MainWindowNew w;
    NodeBase plain(QStringLiteral("plain"));
    // The factory returns a window without a parent, hidden and owned by the caller. The node is
    // declared before the pointer, so the window is destroyed first.
    std::unique_ptr<MdiChild> a(w.createMdiChild(&plain, false));
    QVERIFY(a);
    // Compares the exact class name, because a qobject_cast would also accept a derived window
    // class.
    QCOMPARE(QString::fromLatin1(a->metaObject()->className()), QStringLiteral("MdiChild"));
    QVERIFY(!a->parent());
    QVERIFY(!a->isVisible());
    NodeLayout4 layout(QStringLiteral("four"));
    std::unique_ptr<MdiChild> b(w.createMdiChild(&layout, true));
    QVERIFY(qobject_cast<MdiChild4*>(b.get()));
    // Codes without a window give none.
    NodeProject project(QStringLiteral("p"));
    // The project node and a null node both give a null result, so callers have to check what they
    // get.
    QVERIFY(!w.createMdiChild(&project, false));
    QVERIFY(!w.createMdiChild(nullptr, false));
}

void TestProjectTree::treePaneInMainWindow()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wheat.nzk"));
    {
        // The inner block destroys this project after saving, so everything the window shows later
        // must have come from the file.
        NodeProject project(QStringLiteral("wheat"));
        TreeTest::matrix(QStringLiteral("spectra"), 3, 2, &project);
        QVERIFY(ProjectFile::save(&project, path).ok());
    }
    MainWindowNew w;
    QVERIFY(w.projectDock());
    QVERIFY(!w.projectDock()->isVisible());
    // openFile() and closeProject() report their outcome as message box codes, where Ok means
    // success.
    QCOMPARE(w.openFile(path), int(QMessageBox::Ok));
    // An open project shows its tree in the pane at the left.
    QVERIFY(w.projectDock()->isVisible());
    QCOMPARE(w.dockWidgetArea(w.projectDock()), Qt::LeftDockWidgetArea);
    // The view must use the very model object that the window hands out; the cast only gives both
    // sides the same type for the comparison.
    QCOMPARE(w.projectPane()->treeView()->model(), static_cast<QAbstractItemModel*>(w.treeModel()));
    QCOMPARE(w.treeModel()->index(0, 0).data().toString(), QStringLiteral("spectra"));
    QCOMPARE(w.treeModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("wheat"));
    ModalDriver driver;
    // Answers the box that comes up on closing with No. The project still closes: the call returns
    // Ok and the dock is hidden again.
    driver.then([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    QCOMPARE(w.closeProject(), int(QMessageBox::Ok));
    QVERIFY(!w.projectDock()->isVisible());
}

// Creates the QApplication that the widgets need and runs the slots. The moc file is included
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestProjectTree)
#include "test_projecttree.moc"
