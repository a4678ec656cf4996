// The sample database window: driven through its search panel, header,
// cells, check boxes and context menu under Xvfb, checked on the rows it
// shows, the records it stores or deletes, the preview it draws and the
// text file it exports.

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"

#include "nodes/settings/nodePreferenceValue.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"
#include "sampledb/core/dataBaseModel.h"
#include "sampledb/database.h"
#include "tables/CustomizeTableView.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_text.h>

#include <cstring>
#include <functional>

namespace {

// The column number is the name's position in listColumns(), so tests keep working when columns
// move; a name not in the list gives -1.
int col(const char* name)
{
    return SampleDatabase::listColumns().indexOf(QLatin1String(name));
}

// Stores a record as the importers do and gives its number.
int addRecord(const QString& name, const arma::rowvec& y, const arma::rowvec& x = arma::rowvec(),
              const std::function<void(SampleRecord&)>& more = {})
{
    SampleRecord r;
    r.Sam_RecordName = name;
    r.Sam_RecordDateTime = QStringLiteral("2020-01-02");
    // The point count comes from Y alone: {1, 2.5, 1e-07, 1234567} is stored as 4 points, whether
    // or not X is given.
    r.Sam_DataPoints = int(y.n_elem);
    r.Sam_DataY = y;
    r.Sam_DataX = x;
    // An empty vector has no smallest or largest element, so the limits are set only when there
    // are values. The export test stores a record with empty Y and relies on this.
    if (!y.is_empty()) {
        r.Sam_DataYmin = y.min();
        r.Sam_DataYmax = y.max();
    }
    if (!x.is_empty()) {
        r.Sam_DataXmin = x.min();
        r.Sam_DataXmax = x.max();
    }
    // Built from the record name, so records with different names get different GUIDs.
    r.Sam_GUIDs = QStringLiteral("{guid-%1}").arg(name);
    // Runs after the defaults are filled in and before the insert, so a test can override any of
    // them, as averageThroughTheMenu does with the date.
    if (more)
        more(r);
    return SampleDatabase::insert(r) ? r.Sam_ID : -1;
}

// Reads the record afresh through SampleDatabase instead of the window's model, so comparing with
// it shows that a change was stored and not merely displayed.
SampleRecord record(int id)
{
    SampleRecord r;
    SampleDatabase::readRecord(id, r);
    return r;
}

// The tests call this right after averaging to find the new mean, as the highest number belongs to
// the newest record. On an empty table max() still returns one row holding NULL, which becomes 0;
// -1 means the query itself failed.
int lastId()
{
    QSqlQuery q(QStringLiteral("select max(Sam_ID) from sample"));
    return q.next() ? q.value(0).toInt() : -1;
}

// The file is opened without text translation, so the \r\n line ends can be compared byte for
// byte. The "<missing>" marker keeps a file that cannot be opened apart from an empty one.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Previews are windows of their own, so they are looked for among the application's top-level
// widgets by object name. Hidden ones are left out: a plot that was closed but not yet deleted
// does not count.
QList<QwtPlot*> previewPlots()
{
    QList<QwtPlot*> plots;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("samplePreviewPlot") && w->isVisible())
            if (auto* p = qobject_cast<QwtPlot*>(w))
                plots << p;
    return plots;
}

// The window as the main window shows it, with helpers that act as the
// user does.
struct Window
{
    // Turns null if the window is destroyed by other means, and the delete in the destructor then
    // does nothing.
    QPointer<database> w;

    Window()
        : w(new database(nullptr, nullptr, nullptr))
    {
        w->resize(1500, 800);
        w->show();
        // The helpers click at positions taken from the laid-out table, so the window has to be on
        // screen first.
        QTest::qWaitForWindowExposed(w, kPatientMs);
    }
    ~Window() { delete w.data(); }

    dataBaseModel* model() const { return w->model(); }
    CustomizeTableView* view() const { return w->tableView(); }
    // Gives the first child of type T whose text matches exactly, or nullptr, so callers check the
    // pointer before clicking.
    template <class T> T* byText(const QString& text) const
    {
        for (T* b : w->findChildren<T*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Record numbers from the top row down, so a comparison with this list checks both which
    // records are shown and their order.
    QList<int> ids() const
    {
        QList<int> out;
        for (int r = 0; r < model()->rowCount(); ++r)
            out << model()->recordId(r);
        return out;
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < model()->rowCount(); ++r)
            out << model()->index(r, c).data().toString();
        return out;
    }
    // Looked up anew on each call because sorting, searching and deleting move the rows; -1 means
    // the record is not shown.
    int rowOf(int id) const { return ids().indexOf(id); }
    bool checked(int id) const
    {
        return model()->index(rowOf(id), 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
    }

    // The scrolling has to come first: visualRect() is relative to the viewport at its current
    // scroll position, and a cell out of view would give a point that cannot be clicked.
    QPoint cellCenter(int row, int c) const
    {
        const QModelIndex i = model()->index(row, c);
        view()->scrollTo(i);
        return view()->visualRect(i).center();
    }
    // Unlike cellCenter() this does not scroll, so the column's middle must already lie in the
    // visible part of the header. A section starting at 200 and 100 wide is clicked at 250.
    void clickHeader(int c) const
    {
        QHeaderView* h = view()->horizontalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(c) + h->sectionSize(c) / 2, h->height() / 2));
    }
    // Clicks the first record's row, Ctrl-clicks the others, in this order.
    void select(const QList<int>& records) const
    {
        view()->clearSelection();
        // The clicks go to column 1 because column 0 holds the check boxes. The row is looked up
        // again for every click, and an empty list leaves nothing selected.
        for (int k = 0; k < records.size(); ++k)
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, k == 0 ? Qt::NoModifier : Qt::ControlModifier,
                              cellCenter(rowOf(records.at(k)), 1));
    }
    // Space on the record's check box toggles it.
    void toggleCheck(int id) const
    {
        // Making the cell current can also change the selection, so a test that needs both checks
        // and a certain selection calls select() last.
        view()->setCurrentIndex(model()->index(rowOf(id), 0));
        QTest::keyClick(view(), Qt::Key_Space);
    }
    // Opens the table's context menu, notes its entries and clicks the one
    // named choose (or closes the menu).
    void contextMenu(const QString& choose, QStringList* shown = nullptr, QStringList* hidden = nullptr) const
    {
        // The menu runs its own event loop inside sendEvent() below, so the choice has to be made
        // by a timer started beforehand; code after sendEvent() runs only once the menu is gone.
        bool seen = false;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // Ticks before the menu appears are simply waited out. After it has been handled, seen
            // keeps later ticks from touching another popup while the chosen command is still
            // running.
            if (!menu || seen)
                return;
            seen = true;
            QAction* pick = nullptr;
            for (QAction* a : menu->actions()) {
                // Either list may be null when the caller does not want it. Each action goes to
                // exactly one of them, by its visibility.
                if (QStringList* list = a->isVisible() ? shown : hidden)
                    *list << a->text();
                if (a->text() == choose && a->isVisible())
                    pick = a;
            }
            // Both branches have to end the menu, otherwise sendEvent() would not return.
            if (pick)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
            else
                menu->close();
        });
        timer.start();
        // The event is sent directly to the first row, with no right-button press that could alter
        // the selection. The table therefore needs at least one row, and the menu's commands act
        // on the rows selected or checked before, not on the row pointed at.
        const QPoint pos = cellCenter(0, 1);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pos, view()->viewport()->mapToGlobal(pos));
        QApplication::sendEvent(view()->viewport(), &event);
        // A failure here marks the test as failed but returns only from this helper; the calling
        // test carries on.
        QVERIFY(seen);
    }
    // Double-clicks a cell and, when an editor opens, types text and Return.
    bool edit(int id, int c, const QString& text) const
    {
        const QPoint at = cellCenter(rowOf(id), c);
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, at);
        // An item view makes its editors children of the viewport. An editor already closed may
        // linger there until it is deleted, so only a visible one counts.
        QLineEdit* editor = nullptr;
        for (QLineEdit* e : view()->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                editor = e;
        // False means that the cell opened no editor. True says only that text was typed, not that
        // it was accepted: renaming a record to a name in use also returns true.
        if (!editor)
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // On Return the delegate commits the text through a queued call, so the event loop has to
        // run before the result can be checked.
        QTest::qWait(20);
        return true;
    }
};

} // namespace

// Qt Test runs init() before and cleanup() after each test slot, while initTestCase() runs once.
// All tests share one open database, so each starts from an emptied table and makes its own
// window.
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void searchPanel();
    void headerSortsAndChecksFollowRecords();
    void editCells();
    void deleteSelectedRows();
    void averageThroughTheMenu();
    void averageCases();
    void averageTakesTheCheckedRecords();
    void preview();
    void exportCheckedRecords();

private:
    // Holds the table view's program folder and the exported files; the directory is removed
    // together with the test object.
    QTemporaryDir m_dir;
};

void TestDatabase::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The table view keeps its hidden columns in a file of its own.
    CustomizeTableView::setProgramFolder(m_dir.filePath(QStringLiteral("program")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("program")));
    QVERIFY(SampleDatabase::open());
}

void TestDatabase::init()
{
    // Only the rows go, so tests use the numbers addRecord() returns and rely on their rising
    // order, never on fixed values.
    QVERIFY(QSqlQuery().exec(QStringLiteral("delete from sample")));
}

void TestDatabase::cleanup()
{
    // A failed check returns from its test at once and can leave a preview open, which the next
    // test would count as its own. The loop runs over a returned list, so deleting the plots does
    // not disturb it.
    for (QwtPlot* p : previewPlots())
        delete p;
}

void TestDatabase::searchPanel()
{
    // The sample names separate the two match modes: "A1" is the whole of one, a part of "xA1y"
    // and "A10", and absent from "B2" and "C".
    const int a1 = addRecord(QStringLiteral("r1"), {1}, {}, [](SampleRecord& r) { r.Sam_SampleName = "A1"; });
    const int xa1y = addRecord(QStringLiteral("r2"), {1}, {}, [](SampleRecord& r) { r.Sam_SampleName = "xA1y"; });
    addRecord(QStringLiteral("r3"), {1}, {}, [](SampleRecord& r) { r.Sam_SampleName = "B2"; });
    const int a10 = addRecord(QStringLiteral("r4"), {1}, {}, [](SampleRecord& r) { r.Sam_SampleName = "A10"; });
    const int quote = addRecord(QStringLiteral("r5"), {1}, {}, [](SampleRecord& r) {
        r.Sam_RecordUserName = "O'Neil";
        r.Sam_SampleName = "C";
    });

    Window win;
    auto* field = win.w->findChild<QComboBox*>(QStringLiteral("searchField"));
    auto* findWhat = win.w->findChild<QLineEdit*>(QStringLiteral("findWhat"));
    QPushButton* find = win.byText<QPushButton>(QStringLiteral("Find"));
    QRadioButton* part = win.byText<QRadioButton>(QStringLiteral("Match Part"));
    QRadioButton* whole = win.byText<QRadioButton>(QStringLiteral("Match all"));
    QVERIFY(field && findWhat && find && part && whole);
    // Eleven searchable fields and the empty entry at the top, which stands for no search.
    QCOMPARE(field->count(), 12);
    QVERIFY(field->itemText(0).isEmpty());
    QVERIFY(part->isChecked());
    QCOMPARE(win.model()->rowCount(), 5);

    field->setCurrentIndex(field->findText(QStringLiteral("Sample Name")));
    QTest::keyClicks(findWhat, QStringLiteral("A1"));
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(win.ids(), (QList<int>{a1, xa1y, a10}));

    // A refresh shows everything; the next sort works on the searched subset.
    win.w->refresh();
    QCOMPARE(win.model()->rowCount(), 5);
    win.clickHeader(col("Sam_SampleName"));
    // Three rows, not five: the sort fell back to the last search. The first header click sorts
    // descending, with the lower-case "xA1y" ahead of "A10" and "A1".
    QCOMPARE(win.column(col("Sam_SampleName")), (QStringList{"xA1y", "A10", "A1"}));

    QTest::mouseClick(whole, Qt::LeftButton, {}, QPoint(8, whole->height() / 2));   // on its indicator
    QVERIFY(whole->isChecked() && !part->isChecked());
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(win.ids(), QList<int>{a1});

    // A quote in the text is looked for, not obeyed.
    field->setCurrentIndex(field->findText(QStringLiteral("User Name")));
    // Changing the field selects the old text, so the typing below replaces it; otherwise the
    // search would be for "A1O'Neil".
    QCOMPARE(findWhat->selectedText(), QStringLiteral("A1"));
    QTest::keyClicks(findWhat, QStringLiteral("O'Neil"));
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(win.ids(), QList<int>{quote});

    // The empty field shows all records again and empties the text; Find
    // with neither field nor text does nothing.
    field->setCurrentIndex(0);
    QVERIFY(findWhat->text().isEmpty());
    QCOMPARE(win.model()->rowCount(), 5);
    // The direction alternates with every header click, whichever column is hit: the click on the
    // sample name was descending, so this one is ascending and the lowest number comes first.
    win.clickHeader(0);   // the second sort: ascending
    const QList<int> all = win.ids();
    QCOMPARE(all.size(), 5);
    QCOMPARE(all.first(), a1);
    QTest::mouseClick(find, Qt::LeftButton);
    QCOMPARE(win.ids(), all);
}

void TestDatabase::headerSortsAndChecksFollowRecords()
{
    // Stored in the order B, A, C so that number order and name order differ and each sort really
    // moves rows.
    const int b = addRecord(QStringLiteral("B"), {1});
    const int a = addRecord(QStringLiteral("A"), {2});
    const int c = addRecord(QStringLiteral("C"), {3});
    Window win;
    win.toggleCheck(a);
    QVERIFY(win.checked(a));
    QCOMPARE(win.model()->checkedIds(), QList<int>{a});

    const int name = col("Sam_RecordName");
    win.clickHeader(name);
    QCOMPARE(win.column(name), (QStringList{"C", "B", "A"}));
    QVERIFY(win.checked(a) && !win.checked(b) && !win.checked(c));
    QCOMPARE(win.rowOf(a), 2);
    win.clickHeader(name);
    QCOMPARE(win.column(name), (QStringList{"A", "B", "C"}));
    QVERIFY(win.checked(a) && !win.checked(b) && !win.checked(c));

    // The next click on another header sorts that column descending; the
    // checked records come in the order shown.
    win.toggleCheck(c);
    win.clickHeader(0);
    QCOMPARE(win.ids(), (QList<int>{c, a, b}));
    // The order follows the rows and not the checking: a was checked before c, yet c comes first
    // now that it stands on top.
    QCOMPARE(win.model()->checkedIds(), (QList<int>{c, a}));
    win.toggleCheck(a);
    QVERIFY(!win.checked(a));
    QCOMPARE(win.model()->checkedIds(), QList<int>{c});
}

void TestDatabase::editCells()
{
    const int one = addRecord(QStringLiteral("one"), {1, 2});
    addRecord(QStringLiteral("two"), {3, 4});
    Window win;

    QVERIFY(win.edit(one, col("Sam_SampleName"), QStringLiteral("wheat")));
    QCOMPARE(record(one).Sam_SampleName, QStringLiteral("wheat"));
    QCOMPARE(win.model()->index(win.rowOf(one), col("Sam_SampleName")).data().toString(), QStringLiteral("wheat"));

    QVERIFY(win.edit(one, col("Sam_IsMeanData"), QStringLiteral("1")));
    QCOMPARE(record(one).Sam_IsMeanData, 1);

    // The point count opens no editor; a name another record bears is refused.
    QVERIFY(!win.edit(one, col("Sam_DataPoints"), QStringLiteral("7")));
    QCOMPARE(record(one).Sam_DataPoints, 2);
    QVERIFY(win.edit(one, col("Sam_RecordName"), QStringLiteral("two")));
    // The editor opened and took the text, but the commit was refused, so both the stored record
    // and the shown cell must still say "one".
    QCOMPARE(record(one).Sam_RecordName, QStringLiteral("one"));
    QCOMPARE(win.model()->index(win.rowOf(one), col("Sam_RecordName")).data().toString(), QStringLiteral("one"));
}

void TestDatabase::deleteSelectedRows()
{
    const int a = addRecord(QStringLiteral("a"), {1});
    const int b = addRecord(QStringLiteral("b"), {1});
    const int c = addRecord(QStringLiteral("c"), {1});
    const int d = addRecord(QStringLiteral("d"), {1});
    Window win;

    win.select({b, d});
    QStringList shown, hidden;
    win.contextMenu(QStringLiteral("Delete"), &shown, &hidden);
    QCOMPARE(shown, (QStringList{"Delete", "Average Processing.", "Data Preview"}));
    QCOMPARE(hidden, (QStringList{"Copy", "Insert"}));
    QCOMPARE(win.ids(), (QList<int>{a, c}));
    QCOMPARE(SampleDatabase::count(), 2);

    win.view()->clearSelection();
    QVERIFY(!win.w->m_tablDelete());

    // The second delete fails: the first record stays deleted, a warning.
    QVERIFY(QSqlQuery().exec(QStringLiteral("create trigger keep_c before delete on sample when old.Sam_ID = %1 "
                                            "begin select raise(abort, 'kept'); end")
                                 .arg(c)));
    win.select({a, c});
    {
        // Created before the menu so that it is in place when the warning appears during the
        // delete.
        BoxCatcher boxes;
        win.contextMenu(QStringLiteral("Delete"));
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Records Deleted in Failure!")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
    }
    // The database is shared, so a trigger left behind would make init() fail in the next test
    // when it deletes record c.
    QVERIFY(QSqlQuery().exec(QStringLiteral("drop trigger keep_c")));
    QCOMPARE(win.ids(), QList<int>{c});
}

// Two records with X, selected the higher-numbered first: the mean of Y and
// X, the descriptive fields and time of the lower-numbered, a new name and GUID.
void TestDatabase::averageThroughTheMenu()
{
    // The fillers surround the first record, so the two averaged rows are not adjacent. Their
    // nines would show in the mean if they were taken in.
    addRecord(QStringLiteral("filler1"), {9, 9, 9});
    const int first = addRecord(QStringLiteral("S01"), {1, 2}, {10, 20}, [](SampleRecord& r) {
        r.Sam_RecordUserName = "Ann";
        r.Sam_CompanyName = "Co";
        r.Sam_RecordDateTime = "2019-05-06 07:08:09";
        r.Sam_SampleName = "wheat";
        r.Sam_InstrumentModel = "M1";
        r.Sam_DataFileType = "csv";
        r.Sam_Note3 = "n3";
    });
    addRecord(QStringLiteral("filler2"), {9});
    const int second = addRecord(QStringLiteral("T"), {3, 6}, {12, 22}, [](SampleRecord& r) {
        r.Sam_RecordUserName = "Bob";
        r.Sam_SampleName = "rye";
    });
    Window win;
    win.select({second, first});
    BoxCatcher boxes;
    win.contextMenu(QStringLiteral("Average Processing."));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(SampleDatabase::count(), 5);
    QCOMPARE(win.model()->rowCount(), 5);

    const SampleRecord m = record(lastId());
    QCOMPARE(m.Sam_RecordName, QStringLiteral("S01_1"));
    QCOMPARE(m.Sam_RecordUserName, QStringLiteral("Ann"));
    QCOMPARE(m.Sam_CompanyName, QStringLiteral("Co"));
    QCOMPARE(m.Sam_RecordDateTime.toString(), QStringLiteral("2019-05-06 07:08:09"));
    QCOMPARE(m.Sam_SampleName, QStringLiteral("wheat"));
    QCOMPARE(m.Sam_InstrumentModel, QStringLiteral("M1"));
    QCOMPARE(m.Sam_DataFileType, QStringLiteral("csv"));
    QCOMPARE(m.Sam_Note3, QStringLiteral("n3"));
    QCOMPARE(m.Sam_DataPoints, 2);
    // (1+3)/2 = 2 and (2+6)/2 = 4 for Y, (10+12)/2 = 11 and (20+22)/2 = 21 for X; the tolerance of
    // 0 demands exact values.
    QVERIFY(arma::approx_equal(m.Sam_DataY, arma::rowvec{2, 4}, "absdiff", 0));
    QVERIFY(arma::approx_equal(m.Sam_DataX, arma::rowvec{11, 21}, "absdiff", 0));
    // The limits belong to the averaged values, not to the sources, whose Y runs from 1 to 6.
    QCOMPARE(m.Sam_DataYmin, 2.0);
    QCOMPARE(m.Sam_DataYmax, 4.0);
    QCOMPARE(m.Sam_DataXmin, 11.0);
    QCOMPARE(m.Sam_DataXmax, 21.0);
    QCOMPARE(m.Sam_IsMeanData, 1);
    QVERIFY(QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                .match(m.Sam_GUIDs)
                .hasMatch());
    QVERIFY(m.Sam_GUIDs != record(first).Sam_GUIDs);
}

void TestDatabase::averageCases()
{
    Window win;
    BoxCatcher boxes;
    // Records are added while the window is already open, so it must be refreshed before their
    // rows can be clicked. The slot is called directly because the menu would not pass on its
    // result.
    const auto average = [&](const QList<int>& ids) {
        win.w->refresh();
        win.select(ids);
        return win.w->m_tablAverProcessing();
    };

    // The plain mean of three records without X: a record without X.
    const int z1 = addRecord(QStringLiteral("z"), {0});
    const int z2 = addRecord(QStringLiteral("z2"), {0});
    const int z3 = addRecord(QStringLiteral("z3"), {4});
    QVERIFY(average({z1, z2, z3}));
    const int mean = lastId();
    const SampleRecord m = record(mean);
    // (0+0+4)/3. Averaging pair by pair would give 2 instead, so three records show that all count
    // equally.
    QCOMPARE(m.Sam_DataY(0), 4.0 / 3.0);
    QCOMPARE(m.Sam_RecordName, QStringLiteral("z_1"));
    QVERIFY(m.Sam_DataX.is_empty());
    QCOMPARE(m.Sam_DataXmin, 0.0);
    QCOMPARE(m.Sam_DataXmax, 0.0);
    QCOMPARE(m.Sam_DataYmin, 4.0 / 3.0);

    // Refused without a word: unequal lengths, X on one record only, no selection.
    const int n = SampleDatabase::count();
    const int p500 = addRecord(QStringLiteral("p500"), arma::rowvec(500, arma::fill::ones));
    const int p501 = addRecord(QStringLiteral("p501"), arma::rowvec(501, arma::fill::ones));
    QVERIFY(!average({p500, p501}));
    const int withX = addRecord(QStringLiteral("x"), {1, 2}, {5, 6});
    const int withoutX = addRecord(QStringLiteral("nx"), {3, 4});
    QVERIFY(!average({withX, withoutX}));
    win.view()->clearSelection();
    QVERIFY(!win.w->m_tablAverProcessing());
    // n is 4, the three z records and their mean. The four records added since make 8, so none of
    // the three refused calls stored anything.
    QCOMPARE(SampleDatabase::count(), n + 4);
    QVERIFY(boxes.texts.isEmpty());
}

// With records checked, averaging takes exactly those (not the highlighted
// rows), and afterwards the same records are shown checked and are the ones
// copied or exported.
void TestDatabase::averageTakesTheCheckedRecords()
{
    const int a = addRecord(QStringLiteral("a"), {1, 2});
    const int b = addRecord(QStringLiteral("b"), {100, 100});
    const int c = addRecord(QStringLiteral("c"), {3, 6});
    const int d = addRecord(QStringLiteral("d"), {100, 100});
    Window win;
    win.toggleCheck(a);
    win.toggleCheck(c);
    win.select({b, d});
    BoxCatcher boxes;
    win.contextMenu(QStringLiteral("Average Processing."));
    QVERIFY(boxes.texts.isEmpty());
    const int mean = lastId();
    // Without a new record lastId() would still be d, and the checks below would read the wrong
    // record.
    QVERIFY(mean > d);
    // Only a and c give (1+3)/2 = 2 and (2+6)/2 = 4; the hundreds of the highlighted b and d would
    // stand out at once.
    QVERIFY(arma::approx_equal(record(mean).Sam_DataY, arma::rowvec{2, 4}, "absdiff", 0));
    QCOMPARE(record(mean).Sam_RecordName, QStringLiteral("a_1"));

    // What is shown checked is what the copy and the export take.
    QList<int> shown;
    for (int id : win.ids())
        if (win.checked(id))
            shown << id;
    QCOMPARE(shown, (QList<int>{a, c}));
    QCOMPARE(win.model()->checkedIds(), shown);
    QVERIFY(!win.checked(mean));

    // Without checks the highlighted rows are averaged, as before.
    win.toggleCheck(a);
    win.toggleCheck(c);
    QVERIFY(win.model()->checkedIds().isEmpty());
    win.select({b, d});
    win.contextMenu(QStringLiteral("Average Processing."));
    QVERIFY(arma::approx_equal(record(lastId()).Sam_DataY, arma::rowvec{100, 100}, "absdiff", 0));
    QCOMPARE(record(lastId()).Sam_RecordName, QStringLiteral("b_1"));
}

// Two records selected: only the lower-numbered one is drawn, against 1..n
// when it has no X.
void TestDatabase::preview()
{
    const int noX = addRecord(QStringLiteral("p"), {5, 6, 7});
    const int hasX = addRecord(QStringLiteral("q"), {1, 2}, {100, 200});
    Window win;
    // Gives no points unless the plot has exactly one curve, so drawing both selected records
    // would fail the comparison. The type filter on the item list is what makes the cast to
    // QwtPlotCurve valid.
    const auto samples = [](QwtPlot* plot) {
        QVector<QPointF> pts;
        const QwtPlotItemList items = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
        if (items.size() == 1) {
            auto* curve = static_cast<QwtPlotCurve*>(items.first());
            for (size_t i = 0; i < curve->dataSize(); ++i)
                pts << curve->sample(int(i));
        }
        return pts;
    };

    win.select({hasX, noX});
    win.contextMenu(QStringLiteral("Data Preview"));
    QList<QwtPlot*> plots = previewPlots();
    QCOMPARE(plots.size(), 1);
    QCOMPARE(samples(plots.first()), (QVector<QPointF>{{1, 5}, {2, 6}, {3, 7}}));
    QCOMPARE(plots.first()->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("y"));
    QCOMPARE(plots.first()->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("x"));
    QPointer<QwtPlot> shown = plots.first();
    shown->close();
    // Closing deletes the plot only later, in the event loop, so the null pointer is waited for.
    // The count of one plot further down depends on this one being gone.
    QTRY_VERIFY(shown.isNull());

    win.select({hasX});
    QVERIFY(win.w->m_dataPlot());
    plots = previewPlots();
    QCOMPARE(plots.size(), 1);
    QCOMPARE(samples(plots.first()), (QVector<QPointF>{{100, 1}, {200, 2}}));
    plots.first()->close();

    win.view()->clearSelection();
    QVERIFY(!win.w->m_dataPlot());
}

void TestDatabase::exportCheckedRecords()
{
    const QString folder = m_dir.filePath(QStringLiteral("export"));
    QVERIFY(QDir().mkpath(folder));
    const auto files = [&] { return QDir(folder).entryList(QDir::Files); };
    // The values cover the number format: six significant digits, with an exponent where needed,
    // so 1234567 is written as 1.23457e+06.
    const int r1 = addRecord(QStringLiteral("r1"), {1, 2.5, 1e-07, 1234567});
    const int r2 = addRecord(QStringLiteral("r2"), arma::rowvec());
    const int r3 = addRecord(QStringLiteral("r3"), {-3, 0.25});
    addRecord(QStringLiteral("r4"), {9});
    const int r5 = addRecord(QStringLiteral("r5"), {1.5, 2});
    Window win;
    ModalDriver driver;

    // Nothing checked: no file.
    driver.thenFile(folder + QStringLiteral("/none.txt"));
    win.w->loadDataToFile();
    QVERIFY(driver.done());
    QCOMPARE(files(), QStringList());

    win.toggleCheck(r5);
    driver.thenFile(folder + QStringLiteral("/one"));
    win.w->loadDataToFile();
    // The name was given without a suffix and .txt was added; "three.TXT" below keeps its own.
    // Each record starts with an empty line, then has one value and a comma per line.
    QCOMPARE(fileBytes(folder + QStringLiteral("/one.txt")), QByteArray("\r\n1.5,\r\n2,\r\n"));
    QCOMPARE(KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->getSavePath(), folder);

    // Three records in the order shown (the newest first): 1+2, 1 and 1+4 lines.
    win.toggleCheck(r5);
    for (int id : {r1, r2, r3})
        win.toggleCheck(id);
    // Sorts by number descending, so r3 is written first, then r2 and r1, although they were
    // checked in the opposite order. The empty r2 adds only its leading line break.
    win.clickHeader(0);
    driver.thenFile(folder + QStringLiteral("/three.TXT"));
    win.w->loadDataToFile();
    QCOMPARE(fileBytes(folder + QStringLiteral("/three.TXT")),
             QByteArray("\r\n-3,\r\n0.25,\r\n"
                        "\r\n"
                        "\r\n1,\r\n2.5,\r\n1e-07,\r\n1.23457e+06,\r\n"));

    // Cancelled: nothing new.
    driver.thenFile(QString());
    win.w->loadDataToFile();
    QVERIFY(driver.done());
    QCOMPARE(files(), (QStringList{"one.txt", "three.TXT"}));
}

// Supplies main() with a QApplication, which the widgets need, and runs the slots above in the
// order they are declared.
QTEST_MAIN(TestDatabase)
#include "test_database.moc"
