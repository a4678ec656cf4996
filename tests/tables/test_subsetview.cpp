// The read-only frozen-header subset view and the subset window: what the
// user sees, selections turned into GUIDs and back, new sets from a
// selection, copy and find.
#include <QClipboard>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "tables/FreezeSubTabeView.h"
#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/MdiChildMatrixSubSet.h"
#include "support/ModalDriver.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include "support/TestFixtures.h"

using namespace KVB::Interfaces;

namespace {
// Texts of the entries of the next popup menu; the menu is closed.
QStringList nextMenuTexts(std::function<void()> open)
{
    // Filled by the timer while open() is still running, so entries arrive only if open() blocks
    // in the menu's nested event loop. The timer therefore has to be armed before open() is
    // called, and the list is captured by reference because it is returned afterwards.
    QStringList texts;
    QTimer::singleShot(50, [&texts] {
        // With no popup active, or a popup that isn't a QMenu, the cast gives null and the list
        // stays empty.
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                texts << a->text();
            menu->close();
        }
    });
    open();
    return texts;
}

// Triggers the entry with that text of the next popup menu.
void chooseInNextMenu(const QString& text, std::function<void()> open)
{
    // The text is captured by value, so the callback doesn't depend on the caller's string. As
    // above, the timer is armed first because open() may block until the menu closes.
    QTimer::singleShot(50, [text] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                if (a->text() == text) {
                    // Closed before the action is triggered, so whatever the action starts runs
                    // without the popup still holding mouse and keyboard input.
                    menu->close();
                    a->trigger();
                    return;
                }
            // Reached when no entry has that text: the menu still has to close, or a blocking
            // open() would not return.
            menu->close();
        }
    });
    open();
}
} // namespace

// Qt Test runs init() before and cleanup() after each test slot, so every test gets a fresh
// project and matrix and may sort, rename or edit them freely. The windows are locals of the tests
// and are therefore destroyed before cleanup() deletes the project whose nodes they show.
class TestSubsetView : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void showsTheSetWithFrozenHeaders();
    void windowFollowsTheMatrix();
    void selectionToGUIDs();
    void guidsToSelectionWithPlotLines();
    void cornerMenuCreatesSets();
    void createSubsetMenuHiddenForResults();
    void copyAndFind();
    void otherNodeTypesGiveEmptyWindows();

private:
    NodeProject* m_project = nullptr;
    // Valid between init() and cleanup(); the tests use it both as the data source and as the last
    // constructor argument of their sets.
    NodeMatrix* m_matrix = nullptr;
};

void TestSubsetView::init()
{
    m_project = new NodeProject(QStringLiteral("p"));
    m_matrix = TestFixtures::loadGasoline(m_project);
    // A failed check in init() makes Qt Test skip the test slot that would follow, so the tests
    // can use the matrix without checking it for null.
    QVERIFY(m_matrix);
}

void TestSubsetView::cleanup()
{
    delete m_project;
    m_project = nullptr;
}

void TestSubsetView::showsTheSetWithFrozenHeaders()
{
    // The indices are deliberately unsorted: view row 0 must show the name of matrix row 4, which
    // proves that the set keeps the order it was given.
    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), m_matrix, QVector<int>{4, 1, 9}, m_matrix);
    MdiChildMatrixSubSet w(set);
    w.resize(700, 400);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    QCOMPARE(w.windowTitle(), QStringLiteral("rs"));
    FreezeSubTabeView* v = w.view();
    QVERIFY(v);
    QCOMPARE(v->centreTable()->model()->rowCount(), 3);
    // A row set restricts rows alone, so all 401 matrix columns remain beside its 3 rows.
    QCOMPARE(v->centreTable()->model()->columnCount(), 401);
    QCOMPARE(v->fixedColumnTable()->model()->index(0, 0).data().toString(), m_matrix->getRowNames().at(0).at(4));
    QCOMPARE(v->fixedColumnTable()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("octane"));
    QCOMPARE(v->fixedRowTable()->model()->index(0, 0).data().toString(), QStringLiteral("900"));
    // Frozen: one X row of 25 pixels on top, the name and Y columns on the left.
    QCOMPARE(v->fixedRowTable()->height(), 25);
    QCOMPARE(v->cornerButton()->height(), 25);
    QCOMPARE(v->fixedColumnTable()->width(), 160);
    // Scrolling the values carries the fixed tables along.
    v->centreTable()->horizontalScrollBar()->setValue(50);
    QCOMPARE(v->fixedRowTable()->horizontalScrollBar()->value(), 50);
    // Resizing a value column resizes the X row's column.
    v->centreTable()->horizontalHeader()->resizeSection(2, 150);
    QCOMPARE(v->fixedRowTable()->columnWidth(2), 150);
    // Only one table holds a selection.
    v->centreTable()->selectAll();
    v->fixedColumnTable()->selectRow(1);
    QVERIFY(!v->centreTable()->selectionModel()->hasSelection());
    // No cell opens an editor.
    QVERIFY(!(v->centreTable()->model()->flags(v->centreTable()->model()->index(0, 0)) & Qt::ItemIsEditable));
}

void TestSubsetView::windowFollowsTheMatrix()
{
    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), m_matrix, QVector<int>{0, 1}, m_matrix);
    // Recorded before the sort, because GUIDs identify the samples while their row numbers change.
    const QStringList samples = set->getRowGUIDs();
    MdiChildMatrixSubSet w(set);
    // This pointer is used again after the sort and the edits, so the window has to refresh this
    // same model instead of replacing it.
    QAbstractItemModel* names = w.view()->fixedColumnTable()->model();
    const QString first = names->index(0, 0).data().toString();
    // Sorting the matrix moves its rows; the set still shows the same samples.
    m_matrix->cTableSortDec(0);
    QCOMPARE(set->getRowGUIDs(), samples);
    QCOMPARE(names->index(0, 0).data().toString(), first);
    // The sort may have moved the sample, so its current matrix row is looked up by GUID; a fixed
    // index 0 could rename a different sample.
    m_matrix->setRowName(m_matrix->rowIndexOf(samples.at(0)), 0, QStringLiteral("renamed"));
    // The rename is announced by hand here, whereas the setMat() below is expected to show up
    // without an extra signal from the test.
    emit m_matrix->updataModel(m_matrix);
    QCOMPARE(names->index(0, 0).data().toString(), QStringLiteral("renamed"));
    m_matrix->setMat(m_matrix->rowIndexOf(samples.at(1)), 3, 123.5);
    QCOMPARE(w.view()->centreTable()->model()->index(1, 3).data().toDouble(), 123.5);
}

void TestSubsetView::selectionToGUIDs()
{
    auto* set = new NodeMatrixSubSet(QStringLiteral("s"), m_matrix, QVector<int>{0, 1, 2, 3}, QVector<int>{5, 6, 7},
                                     m_matrix);
    MdiChildMatrixSubSet w(set);
    FreezeSubTabeView* v = w.view();
    QTableView* t = v->centreTable();
    // The preset entry shows that a call with nothing selected returns false and leaves the
    // caller's list as it was.
    QStringList rows{QStringLiteral("keep")}, cols;
    bool wr = false, wc = false;
    QVERIFY(!v->getSelectedGUIDs(rows, cols, wr, wc));
    QCOMPARE(rows, QStringList{QStringLiteral("keep")});

    QItemSelectionModel* sel = t->selectionModel();
    // Cells are picked out of order, row 2 before row 0, yet the GUIDs come back in view order:
    // rows 0 and 2, columns 1 and 2. Rows and columns are collected separately, so two single
    // cells name two of each, and "keep" is replaced rather than appended to.
    sel->select(t->model()->index(2, 1), QItemSelectionModel::Select);
    sel->select(t->model()->index(0, 2), QItemSelectionModel::Select);
    QVERIFY(v->getSelectedGUIDs(rows, cols, wr, wc));
    QCOMPARE(rows, (QStringList{set->getRowGUIDs().at(0), set->getRowGUIDs().at(2)}));
    QCOMPARE(cols, (QStringList{set->getColGUIDs().at(1), set->getColGUIDs().at(2)}));
    QVERIFY(!wr && !wc);

    // A full selection consists of whole rows and whole columns alike; the row flag wins and the
    // column flag stays false.
    t->selectAll();   // every cell: whole rows first
    QVERIFY(v->getSelectedGUIDs(rows, cols, wr, wc));
    QVERIFY(wr && !wc);
    QCOMPARE(cols, set->getColGUIDs());
    t->selectColumn(1);
    QVERIFY(v->getSelectedGUIDs(rows, cols, wr, wc));
    QVERIFY(!wr && wc);
    QCOMPARE(cols, QStringList{set->getColGUIDs().at(1)});
    QCOMPARE(rows, set->getRowGUIDs());
}

void TestSubsetView::guidsToSelectionWithPlotLines()
{
    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), m_matrix, QVector<int>{0, 1, 2, 3, 4}, m_matrix);
    MdiChildMatrixSubSet w(set);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeSubTabeView* v = w.view();
    QTableView* t = v->centreTable();
    const QStringList guids = set->getRowGUIDs();
    // The unknown GUID is skipped without failing the call. With 0, 0 as the last arguments whole
    // rows are selected, which is why selectedRows() counts 2.
    QVERIFY(v->selectByGUIDs({guids.at(1), guids.at(3), QStringLiteral("{unknown}")}, true, 0, 0));
    QCOMPARE(t->selectionModel()->selectedRows().size(), 2);
    t->clearSelection();
    // With 2 and 5 as the last arguments the match in row 3 selects just its cells in those two
    // columns.
    QVERIFY(v->selectByGUIDs({guids.at(3)}, true, 2, 5));
    QModelIndexList cells = t->selectionModel()->selectedIndexes();
    // The selection model promises no order for its indexes; QModelIndex sorts by row, then
    // column, which makes the comparison stable.
    std::sort(cells.begin(), cells.end());
    QCOMPARE(cells, (QModelIndexList{t->model()->index(3, 2), t->model()->index(3, 5)}));
    // A press on any value now selects that row's two line cells.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(1, 0)).center());
    cells = t->selectionModel()->selectedIndexes();
    std::sort(cells.begin(), cells.end());
    QCOMPARE(cells, (QModelIndexList{t->model()->index(1, 2), t->model()->index(1, 5)}));
}

void TestSubsetView::cornerMenuCreatesSets()
{
    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), m_matrix, QVector<int>{3, 8, 20}, m_matrix);
    MdiChildMatrixSubSet w(set);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeSubTabeView* v = w.view();
    QSignalSpy created(v, qOverload<QString>(&FreezeSubTabeView::updata_project));
    // Two whole rows of a row set: a new row set under the matrix.
    v->centreTable()->selectRow(0);
    // Select without Clear adds to row 0, and the Rows flag widens the one index to its full row.
    // View rows 0 and 2 stand for matrix rows 3 and 20.
    v->centreTable()->selectionModel()->select(v->centreTable()->model()->index(2, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    v->createSelectedDataMatrix();
    QCOMPARE(created.count(), 1);
    // The signal's string argument is what locates the new node in the matrix's tree.
    auto* rs = qobject_cast<NodeMatrixRowSet*>(m_matrix->FindNodeInWholeTree(created.at(0).at(0).toString()));
    QVERIFY(rs);
    QCOMPARE(rs->GetParent()->GetNodeType(), int(NodeType::FolderRowSets));
    QCOMPARE(rs->getParentMatrix(), m_matrix);
    QCOMPARE(rs->getRowGUIDs(), (QStringList{set->getRowGUIDs().at(0), set->getRowGUIDs().at(2)}));
    // Two whole columns of a row set: a subset of all its rows and those columns.
    v->centreTable()->clearSelection();
    v->centreTable()->selectColumn(4);
    v->centreTable()->selectionModel()->select(v->centreTable()->model()->index(0, 7),
                                               QItemSelectionModel::Select | QItemSelectionModel::Columns);
    v->createSelectedDataMatrix();
    QCOMPARE(created.count(), 2);
    auto* ss = qobject_cast<NodeMatrixSubSet*>(m_matrix->FindNodeInWholeTree(created.at(1).at(0).toString()));
    QVERIFY(ss);
    // The cast would also accept a derived class, so the node type is checked as well.
    QCOMPARE(ss->GetNodeType(), int(NodeType::SubSet));
    QCOMPARE(ss->getRowGUIDs(), set->getRowGUIDs());
    QCOMPARE(ss->getColGUIDs(), (QStringList{m_matrix->getColGUIDs().at(4), m_matrix->getColGUIDs().at(7)}));
    // Right-clicking the corner selects everything and offers the entries.
    const QStringList texts = nextMenuTexts([v] {
        emit v->cornerButton()->customContextMenuRequested(QPoint(1, 1));
    });
    QCOMPARE(texts, (QStringList{"Copy", "Find", "Skip to a Row", "Skip to a Column", "Create Subset"}));
    QCOMPARE(v->centreTable()->selectionModel()->selectedIndexes().size(), 3 * 401);
}

void TestSubsetView::createSubsetMenuHiddenForResults()
{
    auto* set = new NodeMatrixSubSet(QStringLiteral("s"), m_matrix, QVector<int>{0, 1}, QVector<int>{0, 1}, m_matrix);
    MdiChildMatrixSubSet w(set);
    FreezeSubTabeView* v = w.view();
    // This flag removes "Create Subset" from the menu, while the property set next puts "Switch to
    // Graphical" in front of the others.
    v->noCreateSubset = true;
    v->setProperty("IsNeedGraphicalAction", true);
    QSignalSpy graphics(v, &FreezeSubTabeView::showGraphicsSignal);
    const QStringList texts = nextMenuTexts([v] { emit v->cornerButton()->customContextMenuRequested(QPoint(1, 1)); });
    QCOMPARE(texts, (QStringList{"Switch to Graphical", "Copy", "Find", "Skip to a Row", "Skip to a Column"}));
    chooseInNextMenu(QStringLiteral("Switch to Graphical"),
                     [v] { emit v->centreTable()->customContextMenuRequested(QPoint(5, 5)); });
    QCOMPARE(graphics.count(), 1);
}

void TestSubsetView::copyAndFind()
{
    auto* set = new NodeMatrixColSet(QStringLiteral("cs"), m_matrix, QVector<int>{0, 1}, m_matrix);
    MdiChildMatrixSubSet w(set);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    FreezeSubTabeView* v = w.view();
    QTableView* t = v->centreTable();
    // Two diagonal cells are copied as their 2 by 2 bounding block: unselected cells become empty
    // fields, tabs separate columns and "\r\n" separates rows.
    t->selectionModel()->select(t->model()->index(0, 0), QItemSelectionModel::Select);
    t->selectionModel()->select(t->model()->index(1, 1), QItemSelectionModel::Select);
    t->setFocus();
    QTest::keyClick(t, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             NodeMatrix::numberText(m_matrix->getMat(0, 0)) + "\t\r\n\t" + NodeMatrix::numberText(m_matrix->getMat(1, 1)));
    // Find in the names: a whole name, case ignored.
    const QString name = m_matrix->getRowNames().at(0).at(7);
    QTableView* names = v->fixedColumnTable();
    names->setFocus();
    QTest::keyClick(names, Qt::Key_F, Qt::ControlModifier);
    auto* dialog = v->findChild<QDialog*>();
    QVERIFY(dialog && dialog->isVisible());
    auto* edit = dialog->findChild<QLineEdit*>();
    edit->setText(name.toUpper());
    // Called by name through the meta-object, which returns false if no such invokable method
    // exists. In the same thread it runs directly, so the current index can be checked on the next
    // line.
    QVERIFY(QMetaObject::invokeMethod(v, "FixColDialogFind"));
    QCOMPARE(names->currentIndex(), names->model()->index(7, 0));
    ModalDriver driver;
    QString title, text;
    // Set up before the failing search, since the message box may block inside the call until it
    // is answered.
    driver.thenMessage(&title, &text);
    edit->setText(QStringLiteral("no such sample"));
    QVERIFY(QMetaObject::invokeMethod(v, "FixColDialogFind"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("No Found!"));
}

void TestSubsetView::otherNodeTypesGiveEmptyWindows()
{
    // The matrix itself is not a set, so the window builds neither view nor layout; users of
    // view() have to expect null.
    MdiChildMatrixSubSet w(m_matrix);
    QVERIFY(!w.view());
    QVERIFY(!w.layout());
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(TestSubsetView)
#include "test_subsetview.moc"
