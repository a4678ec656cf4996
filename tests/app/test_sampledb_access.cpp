// Reaching the sample database: the Home command opens one database window
// as a central tab; "Add to Database" in the tree and in a matrix table
// turns rows into records; the gasoline matrix goes into the database and
// comes back into a new matrix bit for bit.
#include <QtTest>

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>

#include <cstring>

#include "GasolineWindow.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "TreeTestSupport.h"
#include "app/MainWindowNew.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeTypes.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/dataBaseModel.h"
#include "sampledb/database.h"
#include "sampledb/loadDataFromBase2Tab.h"
#include "sampledb/loadDataFromTab.h"
#include "tables/FreezeTabeView.h"
#include "tables/MdiChildMatrix.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;

namespace {

// The gasoline window, shown, with its database tabs.
struct GasolineDb : GasolineWindow
{
    // The result of the wait is dropped, so a platform that never activates the window costs the
    // timeout but fails no test here.
    GasolineDb()
    {
        w.show();
        (void)QTest::qWaitForWindowActive(&w);
    }
    ProjectTreeView* view() const { return w.projectPane()->treeView(); }
    // Finds the tabs by type, not by title, in tab order. The tests take its size as the number of
    // open database windows.
    QList<database*> databaseTabs() const
    {
        QList<database*> out;
        for (int i = 0; i < w.centralTabs()->count(); ++i)
            if (auto* d = qobject_cast<database*>(w.centralTabs()->widget(i)))
                out << d;
        return out;
    }
    // Gives null when the action is missing or disabled, and also when the tab in front after the
    // trigger is not a database window. The current tab is read straight after trigger(), so the
    // command has to open or raise the window before it returns.
    database* openDatabase() const
    {
        QAction* act = w.findChild<QAction*>(QStringLiteral("sampleDatabaseAct"));
        if (!act || !act->isEnabled())
            return nullptr;
        act->trigger();
        return qobject_cast<database*>(w.centralTabs()->currentWidget());
    }
};

// Answers the table-rows dialog: names the records and presses Ok.
ModalDriver::Handler storeRowsAs(const QString& name, arma::mat* previewed = nullptr)
{
    // The handler runs after storeRowsAs() has returned, so it holds its own copy of the name. Of
    // the preview it holds only the pointer: the caller's matrix must live until the dialog has
    // been answered.
    return [name, previewed](QWidget* w) {
        auto* d = qobject_cast<loadDataFromTab*>(w);
        if (!d)
            return;
        // The preview is copied before Ok is pressed, while the dialog and its model are still
        // there to read. A cell that does not convert to a number arrives as 0.
        if (previewed) {
            QAbstractItemModel* m = d->preview()->model();
            previewed->set_size(arma::uword(m->rowCount()), arma::uword(m->columnCount()));
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    (*previewed)(arma::uword(r), arma::uword(c)) = m->index(r, c).data().toDouble();
        }
        d->field(loadDataFromTab::RecordName)->setText(name);
        d->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    };
}

} // namespace

// Each test builds its own window and project, but all of them use the one sample database, so the
// record counts they expect hold only because init() empties the table first.
class TestSampleDbAccess : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test function; if either check fails, Qt Test skips that function.
        QVERIFY(SampleDatabase::open());
        QVERIFY(QSqlQuery().exec(QStringLiteral("delete from sample")));
    }

    void homeCommandOpensOneDatabaseWindow()
    {
        GasolineDb g;
        // A QPointer turns null when the window is destroyed, which is how the closing further
        // down is noticed.
        QPointer<database> first = g.openDatabase();
        QVERIFY(first);
        QCOMPARE(g.w.centralTabs()->tabText(g.w.centralTabs()->currentIndex()), QStringLiteral("DataBase"));
        QCOMPARE(first->matrix(), g.matrix);   // the project's first matrix
        QVERIFY(g.w.centralTabs()->tabBar()->isVisible());
        // A second request brings the same window to the front.
        g.w.centralTabs()->setCurrentIndex(0);
        // openDatabase() returns the tab in front, so this one comparison covers both that the
        // window is the same object and that it was raised.
        QCOMPARE(g.openDatabase(), first.data());
        QCOMPARE(g.databaseTabs().size(), 1);
        // Its tab closes it; the records stay for the next window.
        SampleRecord r;
        r.Sam_RecordName = QStringLiteral("kept");
        r.Sam_DataPoints = 1;
        r.Sam_DataY = {1.0};
        QVERIFY(SampleDatabase::insert(r));
        // Stands in for a click on the tab's close button. The window may be deleted only once the
        // event loop runs, hence the waiting check that follows.
        emit g.w.centralTabs()->tabCloseRequested(g.w.centralTabs()->indexOf(first));
        QTRY_VERIFY(!first);
        QVERIFY(g.databaseTabs().isEmpty());
        database* second = g.openDatabase();
        QVERIFY(second);
        // The one row is the record inserted while the first window was open, read by a window
        // made after it.
        QCOMPARE(second->model()->rowCount(), 1);
    }

    void gasolineGoesInAndComesBackBitForBit()
    {
        GasolineDb g;
        const int n = int(g.matrix->getRowGUIDs().size());

        // The tree's entry, with the dialog answered as a user would.
        ModalDriver driver;
        // The answer is queued before the menu entry is chosen, because a modal dialog holds up
        // the code that opened it.
        driver.then(storeRowsAs(QStringLiteral("G")));
        QVERIFY(TreeTest::rightClick(g.view(), g.matrix, QStringLiteral("Add to Database")));
        QTRY_VERIFY(driver.done());
        QTRY_COMPARE(SampleDatabase::count(), n);
        // Ordered by Sam_ID so that position i in recs can be compared with row i of the matrix.
        // The record at index 0 keeps the plain name "G" and the one at index 2 is "G_2", so the
        // suffix fits a count from zero.
        QList<int> ids;
        QSqlQuery q(QStringLiteral("select Sam_ID from sample order by Sam_ID"));
        while (q.next())
            ids << q.value(0).toInt();
        QList<SampleRecord> recs;
        QVERIFY(SampleDatabase::readRecords(ids, recs));
        QCOMPARE(recs.size(), n);
        QCOMPARE(recs.at(0).Sam_RecordName, QStringLiteral("G"));
        QCOMPARE(recs.at(2).Sam_RecordName, QStringLiteral("G_2"));
        QCOMPARE(recs.at(5).Sam_GUIDs, g.matrix->getRowGUIDs().at(5));
        QVERIFY(TestSupport::sameBits(recs.at(5).Sam_DataX, g.matrix->getRowX()));
        QVERIFY(TestSupport::sameBits(recs.at(5).Sam_DataY, g.matrix->getMat()->row(5)));

        // Back out of the database window into a new matrix.
        database* db = g.openDatabase();
        QVERIFY(db);
        dataBaseModel* model = db->model();
        // The records are rows of the project's matrix: a half mark each.
        QCOMPARE(model->data(model->index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::PartiallyChecked));
        // Everything is fetched before the loop below reads rowCount(); a record not yet loaded
        // would stay unmarked and be absent from the new matrix.
        while (model->canFetchMore())
            model->fetchMore();
        for (int r = 0; r < model->rowCount(); ++r)
            QVERIFY(model->setData(model->index(r, 0), Qt::Checked, Qt::CheckStateRole));
        // Two dialogs follow one click, first the choice of matrix, then the loading options, and
        // the handlers are queued in that order. A QVERIFY that fails inside a handler leaves only
        // the handler, though the failure still counts against the test.
        driver.then([](QWidget* w) {
            auto* chooser = qobject_cast<selectMatrixForLoadDataDlg*>(w);
            QVERIFY(chooser);
            chooser->matrixCombo()->setCurrentIndex(0);   // "Create New Data"
            chooser->slot_ok();
        });
        driver.then([](QWidget* w) {
            auto* dialog = qobject_cast<loadDataFromBase2Tab*>(w);
            QVERIFY(dialog);
            dialog->findChild<QComboBox*>(QStringLiteral("xModeBox"))->setCurrentIndex(0);
            dialog->findChild<QCheckBox*>(QStringLiteral("allSamplesCheck"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
        });
        QPushButton* toTable = nullptr;
        // The button is found by its shown text, so the search depends on the language of the
        // interface.
        for (QPushButton* b : db->findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Add to Basic Table"))
                toTable = b;
        QVERIFY(toTable);
        toTable->click();
        QTRY_VERIFY(driver.done());

        NodeMatrix* copy = nullptr;
        // Looks only at the project's direct children and takes a matrix that is not the source.
        for (NodeBase* c : g.w.project()->GetChildren())
            if (auto* m = qobject_cast<NodeMatrix*>(c); m && m != g.matrix)
                copy = m;
        QVERIFY(copy);
        QVERIFY(TestSupport::sameBits(*copy->getMat(), *g.matrix->getMat()));
        QCOMPARE(copy->getRowGUIDs(), g.matrix->getRowGUIDs());
        // The tree shows the new matrix as the current node.
        QCOMPARE(g.view()->currentIndex().internalPointer(), static_cast<void*>(copy));
    }

    void aSubsetGoesInAsItsOwnRows()
    {
        GasolineDb g;
        NodeBase* folder = g.matrix->GetSubNode(NodeType::FolderSubSets, true);
        // Rows 4, 7 and 9 with the first five columns. The subset is made without a parent and
        // attached between the model's reset calls, so that the view drops its old indexes before
        // the tree changes.
        auto* subset = new NodeMatrixSubSet(QStringLiteral("part"), g.matrix, QVector<int>{4, 7, 9},
                                            QVector<int>{0, 1, 2, 3, 4}, nullptr);
        g.w.treeModel()->beginResetModel();
        folder->PushBackChildNode(subset);
        g.w.treeModel()->endResetModel();
        ModalDriver driver;
        driver.then(storeRowsAs(QStringLiteral("part")));
        QVERIFY(TreeTest::rightClick(g.view(), subset, QStringLiteral("Add to Database")));
        QTRY_VERIFY(driver.done());
        QTRY_COMPARE(SampleDatabase::count(), 3);
        QList<int> ids;
        QSqlQuery q(QStringLiteral("select Sam_ID from sample order by Sam_ID"));
        while (q.next())
            ids << q.value(0).toInt();
        QList<SampleRecord> recs;
        QVERIFY(SampleDatabase::readRecords(ids, recs));
        for (int i = 0; i < 3; ++i) {
            // Record i belongs to the i-th listed row, so i = 1 is checked against matrix row 7.
            // Armadillo's submat bounds are inclusive: columns 0 to 4 are five values, matching
            // head(5) for the axis.
            const int row = QVector<int>{4, 7, 9}.at(i);
            QCOMPARE(recs.at(i).Sam_GUIDs, g.matrix->getRowGUIDs().at(row));
            QVERIFY(TestSupport::sameBits(recs.at(i).Sam_DataY, g.matrix->getMat()->submat(row, 0, row, 4)));
            QVERIFY(g.matrix->isX_Empty() ? recs.at(i).Sam_DataX.is_empty()
                                          : TestSupport::sameBits(recs.at(i).Sam_DataX, g.matrix->getRowX().head(5)));
        }
    }

    void tableCellsGoInWithTheirAxis()
    {
        GasolineDb g;
        g.w.showNodeWindow(g.matrix);
        auto* window = qobject_cast<MdiChildMatrix*>(g.w.centralTabs()->currentWidget());
        QVERIFY(window);
        FreezeTabeView* editor = window->editor();
        QTableView* centre = editor->centreTable();
        QItemSelectionModel* sel = centre->selectionModel();
        // Row 3 is selected before row 1 on purpose: the preview is expected in row order, not in
        // the order of selection.
        sel->select(centre->model()->index(3, 6), QItemSelectionModel::Select);
        sel->select(centre->model()->index(1, 6), QItemSelectionModel::Select);

        // The centre table's menu offers the entry.
        QStringList entries;
        QTimer poll;
        // An open popup menu can block sendEvent() below, so the timer is started first and does
        // its work from the menu's own event loop. It stops only after it has seen a menu, which
        // makes an inactive timer the proof that one appeared.
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    entries << a->text();
                menu->close();
                poll.stop();
            }
        });
        poll.start();
        // The event goes to the viewport, whose coordinates visualRect() uses; the global position
        // is needed as well, for placing a menu.
        const QPoint at = centre->visualRect(centre->model()->index(1, 6)).center();
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, centre->viewport()->mapToGlobal(at));
        QApplication::sendEvent(centre->viewport(), &click);
        QTRY_VERIFY(!poll.isActive());
        QVERIFY2(entries.contains(QStringLiteral("Add to Database")), qPrintable(entries.join(", ")));

        ModalDriver driver;
        arma::mat previewed;
        driver.then(storeRowsAs(QStringLiteral("cells"), &previewed));
        // The selection is made afresh, so whatever the right click did to it cannot change which
        // cells are stored.
        sel->clearSelection();
        sel->select(centre->model()->index(3, 6), QItemSelectionModel::Select);
        sel->select(centre->model()->index(1, 6), QItemSelectionModel::Select);
        QVERIFY(editor->CentLoadDataToBase());
        QTRY_VERIFY(driver.done());
        // The X value of column 6 on top, then rows 1 and 3.
        QCOMPARE(previewed.n_rows, arma::uword(3));
        // QCOMPARE allows doubles a small relative difference, unlike the bit comparisons in the
        // tests above. The row count is checked first because these lines index up to row 2.
        QCOMPARE(previewed(0, 0), g.matrix->getX(0, 6));
        QCOMPARE(previewed(1, 0), (*g.matrix->getMat())(1, 6));
        QCOMPARE(previewed(2, 0), (*g.matrix->getMat())(3, 6));
        // Two records from three preview rows: the X value on top is the axis, not a sample.
        QTRY_COMPARE(SampleDatabase::count(), 2);
        // The table's request opened the database window, which shows them.
        QCOMPARE(g.databaseTabs().size(), 1);
        QCOMPARE(g.databaseTabs().first()->model()->rowCount(), 2);
    }
};

QTEST_MAIN(TestSampleDbAccess)
#include "test_sampledb_access.moc"
