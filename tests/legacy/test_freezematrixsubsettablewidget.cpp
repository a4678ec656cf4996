// The early frozen-header table of a matrix subset: the two frozen views
// over its viewport and how they follow the widget, its menus, copy, find
// and skip.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QStandardItemModel>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "legacy/freezeMatrixSubSetTableWidget.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "tables/dialogfind.h"

using namespace KVB::Interfaces;

namespace {
using Cells = QSet<QPair<int, int>>;

// The subset as one table: its fixed rows, then its rows; its fixed columns,
// then its columns (the corner cells stay empty).
QStandardItemModel* tableOf(NodeMatrixSubSet* set, QObject* parent)
{
    // The model spans Fr + R rows and Fc + C columns, so a value at subset position (r, c) lands
    // in model cell (Fr + r, Fc + c). With 1 fixed row and 2 fixed columns, subset value (0, 1)
    // becomes model cell (1, 3), and the tests address cells by these shifted indices.
    const int Fr = set->getFixedRowNum(), Fc = set->getFixedColNum();
    const int R = set->getMatRowNum(), C = set->getMatColNum();
    auto* m = new QStandardItemModel(Fr + R, Fc + C, parent);
    for (int i = 0; i < Fr; ++i)
        for (int c = 0; c < C; ++c)
            m->setData(m->index(i, Fc + c), set->getFixedRowHead(i, c));
    for (int r = 0; r < R; ++r) {
        for (int a = 0; a < Fc; ++a)
            m->setData(m->index(Fr + r, a), set->getFixedColHead(r, a));
        for (int c = 0; c < C; ++c)
            m->setData(m->index(Fr + r, Fc + c), set->getMatData(r, c));
    }
    return m;
}

// Flattens a menu tree depth first: an action comes before the entries of its own sub-menu.
// withNextMenu needs this to reach entries such as "Skip To Row", which sit one level down.
QList<QAction*> allActions(QMenu* menu)
{
    QList<QAction*> out;
    for (QAction* a : menu->actions()) {
        out << a;
        if (a->menu())
            out << allActions(a->menu());
    }
    return out;
}

// Runs open, which shows a popup menu; while the menu is up, look sees it,
// then the menu is closed and its entry with the text entry (if any, also in
// sub-menus) is triggered.
void withNextMenu(const std::function<void(QMenu*)>& look, const std::function<void()>& open,
                  const QString& entry = QString())
{
    // The timer's slot captures these locals by reference. That holds because open() has to block
    // in the menu's event loop until the menu closes, and because the timer is itself a local, so
    // it cannot fire after the function has left.
    bool seen = false;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        if (look)
            look(menu);
        // The text must match exactly, including mnemonics such as "(&C)". The loop does not stop
        // at a hit, so with equal texts the last one in depth-first order wins.
        QAction* chosen = nullptr;
        for (QAction* a : allActions(menu))
            if (!entry.isEmpty() && a->text() == entry)
                chosen = a;
        // The popup is closed before the entry runs, so it no longer holds the input grab when the
        // entry opens a dialog of its own. Slots connected directly run inside this timer
        // callback, while open() is still on the stack.
        menu->close();
        if (chosen)
            chosen->trigger();
        else if (!entry.isEmpty())
            qWarning("no entry %s", qPrintable(entry));
    });
    // The timer must be started before open(), since open() does not return while the menu is up.
    // A menu that was shown without blocking would leave seen false, and the check below would
    // fail.
    timer.start(50);
    open();
    // QVERIFY2 returns from this helper only. The calling test is marked as failed but goes on
    // with its next statement.
    QVERIFY2(seen, "no menu came up");
}

void choose(const QString& entry, const std::function<void()>& open)
{
    withNextMenu({}, open, entry);
}

// Lists the top level only and writes separators as "|", so that comparing with a list pins the
// grouping and the order of the entries as well as their texts.
QStringList texts(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("|") : a->text());
    return out;
}

// A set drops the order in which ranges were selected, so a selection made cell by cell compares
// equal to the same cells selected as one range.
Cells selectedCells(QTableView* v)
{
    Cells out;
    for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
        out.insert({i.row(), i.column()});
    return out;
}

// Both ends are included: block(0, 1, 4, 1) is the five cells of column 1 in rows 0 to 4. An end
// before its start gives an empty set.
Cells block(int r0, int c0, int r1, int c1)
{
    Cells out;
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c)
            out.insert({r, c});
    return out;
}

// Selects single cells (in no particular order).
void select(QTableView* v, const Cells& cells)
{
    // The cells are gathered into one QItemSelection and applied in a single call, each cell as
    // its own range. Only the selection changes; the current index stays where it was.
    v->clearSelection();
    QItemSelection sel;
    for (const auto& rc : cells)
        sel.select(v->model()->index(rc.first, rc.second), v->model()->index(rc.first, rc.second));
    v->selectionModel()->select(sel, QItemSelectionModel::Select);
}

// Selects one block (x: columns, y: rows) as one range, so that its last
// cell is the bottom right one; a null rect selects nothing.
void selectBlock(QTableView* v, const QRect& b)
{
    v->clearSelection();
    if (b.isNull())
        return;
    // QRect's bottom() and right() name the last row and column inside the rect, which fits the
    // inclusive corners that QItemSelection expects.
    v->selectionModel()->select(QItemSelection(v->model()->index(b.top(), b.left()),
                                               v->model()->index(b.bottom(), b.right())),
                                QItemSelectionModel::Select);
}

Cells cellsOf(const QRect& b)
{
    return b.isNull() ? Cells() : block(b.top(), b.left(), b.bottom(), b.right());
}
} // namespace

// QtTest runs the private slots in order and wraps init() and cleanup() around each test function
// and each of its data rows, so no selection, column width or removed row carries over to the next
// one. The tests share one small fixture and differ in how they drive the widget: by signals, by
// slots called by name, or through its menus.
class TestFreezeMatrixSubSetTableWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void frozenViewsCoverTheHeaders();
    void sectionSizesFollowTheWidget();
    void menusOfTableAndHeaders();
    void headerMenuAdjustsTheSelection_data();
    void headerMenuAdjustsTheSelection();
    void copyWithAndWithoutHeaders();
    void findThroughTheFindDialog();
    void skipToRowOrColumn_data();
    void skipToRowOrColumn();
    void withoutModelOrSubset();

private:
    // Fills m_widget, which cleanup() deletes. A test calls it at most once, because a second call
    // would overwrite the pointer to the first widget.
    freezeMatrixSubSetTableWidget* makeWidget();

    NodeProject* m_project = nullptr;
    NodeMatrix* m_matrix = nullptr;
    NodeMatrixSubSet* m_set = nullptr;
    // A child of m_project, so deleting the project deletes the model too.
    QStandardItemModel* m_model = nullptr;
    freezeMatrixSubSetTableWidget* m_widget = nullptr;
};

void TestFreezeMatrixSubSetTableWidget::init()
{
    m_project = new NodeProject(QStringLiteral("p"));
    // 6 samples x 7 variables, one name column, one Y column, one X row.
    arma::mat data(6, 7);
    // The number tells where it came from: sample 5, variable 4 holds 5 * 10 + 4 + 0.5 = 54.5.
    // Values end at 56.5, Y runs from 80 to 85 and X starts at 1000, so the ranges never overlap
    // and a copied or found text points to one source.
    for (arma::uword r = 0; r < 6; ++r)
        for (arma::uword c = 0; c < 7; ++c)
            data(r, c) = double(r) * 10 + double(c) + 0.5;
    arma::mat Y(6, 1);
    arma::mat X(1, 7);
    QStringList names;
    for (int r = 0; r < 6; ++r) {
        names << QStringLiteral("s%1").arg(r);
        Y(arma::uword(r), 0) = 80 + r;
    }
    for (int c = 0; c < 7; ++c)
        X(0, arma::uword(c)) = 1000 + 10 * c;
    m_matrix = new NodeMatrix(QStringLiteral("m"), nullptr);
    // A failed check in init() makes QtTest skip the test function, so the tests can rely on a
    // complete fixture.
    QVERIFY(m_matrix->resetData(QStringLiteral("m"), data, {names}, {}, {QStringLiteral("sample")}, {}, {}, Y,
                                {QStringLiteral("octane")}, X, {QStringLiteral("nm")}, m_project, false));
    // The subset leaves out samples 0 and 4 and variables 1 and 5, so model and matrix indices
    // differ. Model rows 1 to 4 are samples 1, 2, 3 and 5; model columns 2 to 6 are variables 0,
    // 2, 3, 4 and 6.
    m_set = new NodeMatrixSubSet(QStringLiteral("sub"), m_matrix, QVector<int>{1, 2, 3, 5},
                                 QVector<int>{0, 2, 3, 4, 6}, m_matrix);
    // The one fixed row is the X row; the two fixed columns are the sample name and Y. With 4
    // samples and 5 variables this makes the 5 x 7 model checked below.
    QCOMPARE(m_set->getFixedRowNum(), 1);
    QCOMPARE(m_set->getFixedColNum(), 2);
    m_model = tableOf(m_set, m_project);
    QCOMPARE(m_model->rowCount(), 5);
    QCOMPARE(m_model->columnCount(), 7);
}

void TestFreezeMatrixSubSetTableWidget::cleanup()
{
    // The widget goes first because it still views the model that the project owns. Both pointers
    // are reset, so that a later run which stops before setting them deletes null instead of the
    // same object twice.
    delete m_widget;
    m_widget = nullptr;
    delete m_project;
    m_project = nullptr;
}

freezeMatrixSubSetTableWidget* TestFreezeMatrixSubSetTableWidget::makeWidget()
{
    m_widget = new freezeMatrixSubSetTableWidget(m_model, m_set);
    m_widget->resize(700, 400);
    m_widget->show();
    // Only a warning, because the QVERIFY macros contain a plain return and cannot be used in a
    // function that returns a value.
    if (!QTest::qWaitForWindowExposed(m_widget, kPatientMs))
        qWarning("widget not exposed");
    return m_widget;
}

void TestFreezeMatrixSubSetTableWidget::frozenViewsCoverTheHeaders()
{
    auto* w = makeWidget();
    QTableView* fc = w->frozenColumnView();
    QTableView* fr = w->frozenRowView();
    QCOMPARE(w->frozenRowCount(), 1);
    QCOMPARE(w->frozenColumnCount(), 2);
    QCOMPARE(fc->model(), w->model());
    // With one selection model for the widget and the top view, a selection made in either shows
    // in both, and the tests need to read it from the widget only.
    QCOMPARE(fr->selectionModel(), w->selectionModel());
    // The left view shows the name and Y columns of every row, the top view
    // the X row right of them.
    for (int c = 0; c < 7; ++c) {
        QCOMPARE(fc->isColumnHidden(c), c >= 2);
        QCOMPARE(fr->isColumnHidden(c), c < 2);
    }
    for (int r = 0; r < 5; ++r) {
        QVERIFY(!fc->isRowHidden(r));
        QCOMPARE(fr->isRowHidden(r), r >= 1);
    }
    QCOMPARE(w->model()->index(1, 0).data().toString(), QStringLiteral("s1"));
    QCOMPARE(w->model()->index(0, 3).data().toString(), QStringLiteral("1020"));

    // Expected places are computed in the widget's own coordinates, frame included. For example,
    // with a frame of 1, a vertical header 20 wide, a horizontal header 25 high and frozen columns
    // 200 wide together, the left view starts at (21, 1) and the top view at (221, 26).
    const int F = w->frameWidth();
    const int vh = w->verticalHeader()->width(), hh = w->horizontalHeader()->height();
    const int cols = w->columnWidth(0) + w->columnWidth(1);
    // The left view brings its own horizontal header, so it starts level with the widget's header
    // and is taller than the viewport by hh. The top view starts below the header and its height
    // is just that of the frozen row.
    QCOMPARE(fc->geometry(), QRect(F + vh, F, cols, hh + w->viewport()->height()));
    QCOMPARE(fr->geometry(), QRect(F + vh + cols, F + hh, w->viewport()->width() - cols, w->rowHeight(0)));
    QCOMPARE(fc->horizontalHeader()->height(), hh);

    // They stay in place when the widget is resized and scroll with it.
    w->resize(500, 300);
    QTRY_COMPARE(fr->width(), w->viewport()->width() - cols);
    QCOMPARE(fc->height(), hh + w->viewport()->height());
    for (int c = 0; c < 7; ++c)
        w->setColumnWidth(c, 150);
    for (int r = 0; r < 5; ++r)
        w->setRowHeight(r, 100);
    QTest::qWait(50);     // the scroll ranges follow the new sizes
    // Seven columns of 150 and five rows of 100 make 1050 x 500 pixels in a 500 x 300 widget, so
    // both bars have room for these values; setValue() would otherwise clamp them. The values also
    // need bars that count pixels, since counting by item would end the range below 7.
    w->horizontalScrollBar()->setValue(120);
    QCOMPARE(fr->horizontalScrollBar()->value(), 120);
    w->verticalScrollBar()->setValue(70);
    QCOMPARE(fc->verticalScrollBar()->value(), 70);
    // The vertical link works both ways. Such a pair of connections settles because a scroll bar
    // emits no change when it is set to the value it already has.
    fc->verticalScrollBar()->setValue(30);
    QCOMPARE(w->verticalScrollBar()->value(), 30);
}

void TestFreezeMatrixSubSetTableWidget::sectionSizesFollowTheWidget()
{
    auto* w = makeWidget();
    QTableView* fc = w->frozenColumnView();
    QTableView* fr = w->frozenRowView();
    // Taken before any change, so that the checks below compare shifts against the starting layout
    // and not against absolute sizes, which depend on the style.
    const QRect rowView = fr->geometry();
    const int colViewWidth = fc->width();

    // The last frozen column: both views, and the top view moves right.
    const int old = w->columnWidth(1);
    w->setColumnWidth(1, old + 40);
    QCOMPARE(fc->columnWidth(1), old + 40);
    QCOMPARE(fc->width(), colViewWidth + 40);
    // The top view gives up on its left what the frozen columns gain, so its right edge stays at
    // the edge of the viewport.
    QCOMPARE(fr->x(), rowView.x() + 40);
    QCOMPARE(fr->width(), rowView.width() - 40);

    // A value column: the top view only.
    w->setColumnWidth(4, 133);
    QCOMPARE(fr->columnWidth(4), 133);
    QCOMPARE(fc->columnWidth(4), 0);      // hidden there
    QCOMPARE(fr->x(), rowView.x() + 40);

    // The last frozen row: both views, and the top view grows.
    w->setRowHeight(0, 47);
    QCOMPARE(fr->rowHeight(0), 47);
    QCOMPARE(fc->rowHeight(0), 47);
    QCOMPARE(fr->height(), 47);
    // A value row: the left view only.
    w->setRowHeight(3, 61);
    QCOMPARE(fc->rowHeight(3), 61);
    QCOMPARE(fr->height(), 47);

    // Indices outside the table are ignored.
    QVERIFY(QMetaObject::invokeMethod(w, "updateSectionWidth", Q_ARG(int, 99), Q_ARG(int, 1), Q_ARG(int, 2)));
    // invokeMethod() returns true once the slot is found and called, so these checks alone do not
    // show that the index was ignored. That is shown by the height of the top view, which must
    // still be 47.
    QVERIFY(QMetaObject::invokeMethod(w, "updateSectionHeight", Q_ARG(int, -1), Q_ARG(int, 1), Q_ARG(int, 2)));
    QCOMPARE(fr->height(), 47);
}

void TestFreezeMatrixSubSetTableWidget::menusOfTableAndHeaders()
{
    auto* w = makeWidget();
    // The table menu, on a right click in the values.
    QStringList top, skip;
    QKeySequence copyKey, findKey;
    withNextMenu(
        [&](QMenu* menu) {
            // Everything needed later is copied out while the menu is up, since the menu need not
            // outlive the call that opened it. Separators count as actions, which puts Find at
            // index 2 and Skip at index 4.
            top = texts(menu);
            copyKey = menu->actions().value(0)->shortcut();
            findKey = menu->actions().value(2)->shortcut();
            if (QMenu* sub = menu->actions().value(4)->menu())
                skip = texts(sub);
        },
        [w] {
            const QPoint at(400, 200);
            QContextMenuEvent ev(QContextMenuEvent::Mouse, at, w->viewport()->mapToGlobal(at));
            // sendEvent() delivers at once and returns only after the menu has closed, which is
            // the blocking that withNextMenu relies on. Unlike the signals emitted further down,
            // this takes the whole path of a real right click.
            QApplication::sendEvent(w->viewport(), &ev);
        });
    QCOMPARE(top, QStringList({"Copy(&C)", "|", "Find(&F)", "|", "Skip(&S)"}));
    QCOMPARE(skip, QStringList({"Skip To Row", "Skip to Column"}));
    QCOMPARE(copyKey, QKeySequence(QKeySequence::Copy));
    QCOMPARE(findKey, QKeySequence(QKeySequence::Find));
    // The same menu over the frozen views.
    top.clear();
    withNextMenu([&](QMenu* menu) { top = texts(menu); },
                 [w] { emit w->frozenRowView()->customContextMenuRequested(QPoint(5, 5)); });
    QCOMPARE(top.value(0), QStringLiteral("Copy(&C)"));

    // The short header menu.
    QStringList insert;
    withNextMenu(
        [&](QMenu* menu) {
            top = texts(menu);
            copyKey = menu->actions().value(1)->shortcut();
            // The added "end" tells two cases apart: an empty sub-menu gives {"end"}, while an
            // entry without a sub-menu leaves the list empty.
            if (QMenu* sub = menu->actions().value(4)->menu())
                insert = texts(sub) << QStringLiteral("end");
        },
        [w] { QMetaObject::invokeMethod(w, "Header_Menu"); });
    QCOMPARE(top, QStringList({"|", "Copy", "Copy with Header", "|", "Insert", "Delete"}));
    QCOMPARE(copyKey, QKeySequence(QKeySequence::Copy));
    QCOMPARE(insert, QStringList{"end"});

    // The header menu of the widget's headers.
    withNextMenu(
        [&](QMenu* menu) {
            top = texts(menu);
            copyKey = menu->actions().value(0)->shortcut();
        },
        [w] { emit w->verticalHeader()->customContextMenuRequested(QPoint(5, w->rowViewportPosition(2) + 5)); });
    QCOMPARE(top, QStringList({"Copy", "Copy with Header", "|", "Insert", "Delete"}));
    QVERIFY(copyKey.isEmpty());
    // The click was five pixels inside row 2. For a click in the vertical header the row is the
    // one hit and the column reads 0; for the horizontal header it is the other way round.
    QCOMPARE(w->headerRow(), 2);
    QCOMPARE(w->headerColumn(), 0);

    // The header of the frozen columns: its own menu; it selects the column.
    QHeaderView* h = w->frozenColumnView()->horizontalHeader();
    QObject* parent = nullptr;
    QString sheet;
    withNextMenu(
        [&](QMenu* menu) {
            top = texts(menu);
            parent = menu->parent();
            sheet = menu->styleSheet();
        },
        [h] { emit h->customContextMenuRequested(QPoint(h->sectionViewportPosition(1) + 5, 5)); });
    QCOMPARE(top, QStringList({"|", "|", "Insert Column"}));
    QCOMPARE(parent, h);
    QCOMPARE(sheet, QStringLiteral("QMenu { background-color: Light White }"));
    QCOMPARE(selectedCells(w), block(0, 1, 4, 1));
}

void TestFreezeMatrixSubSetTableWidget::headerMenuAdjustsTheSelection_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<int>("line");
    QTest::addColumn<QRect>("before");     // x: columns, y: rows
    QTest::addColumn<Cells>("after");
    const Cells col3 = block(0, 3, 4, 3), row2 = block(2, 0, 2, 6);
    // Both helpers take the range of lines first and the optional extent across them second.
    // cols(2, 5, 1, 4) is columns 2 to 5 in rows 1 to 4, which misses row 0 and so is not made of
    // whole columns.
    const auto cols = [](int c0, int c1, int r0 = 0, int r1 = 4) { return QRect(QPoint(c0, r0), QPoint(c1, r1)); };
    const auto rows = [](int r0, int r1, int c0 = 0, int c1 = 6) { return QRect(QPoint(c0, r0), QPoint(c1, r1)); };
    QTest::newRow("whole columns 2-5 stay") << true << 3 << cols(2, 5) << block(0, 2, 4, 5);
    QTest::newRow("some rows of 2-5 give way") << true << 3 << cols(2, 5, 1, 4) << col3;
    // The counterpart of the row above: here the last row is missing instead of the first, so both
    // ends of the column are checked.
    QTest::newRow("rows to 3 of 2-5 give way") << true << 3 << cols(2, 5, 0, 3) << col3;
    QTest::newRow("whole columns 4-5 give way") << true << 3 << cols(4, 5) << col3;
    QTest::newRow("nothing selected") << true << 3 << QRect() << col3;
    QTest::newRow("whole rows 1-3 stay") << false << 2 << rows(1, 3) << block(1, 0, 3, 6);
    QTest::newRow("part of rows 1-3 gives way") << false << 2 << rows(1, 3, 0, 5) << row2;
    QTest::newRow("whole rows 3-4 give way") << false << 2 << rows(3, 4) << row2;
    // Right of the last column or below the last row: nothing to select.
    QTest::newRow("beyond the columns") << true << -1 << cols(1, 2, 1, 2) << block(1, 1, 2, 2);
    QTest::newRow("below the rows") << false << -1 << cols(1, 2, 1, 2) << block(1, 1, 2, 2);
}

void TestFreezeMatrixSubSetTableWidget::headerMenuAdjustsTheSelection()
{
    QFETCH(bool, horizontal);
    QFETCH(int, line);
    QFETCH(QRect, before);
    QFETCH(Cells, after);
    auto* w = makeWidget();
    selectBlock(w, before);
    // Makes sure the starting selection really took hold; otherwise a row that expects "stay"
    // could not be told from one where nothing was ever selected.
    QCOMPARE(selectedCells(w), cellsOf(before));
    QHeaderView* h = horizontal ? w->horizontalHeader() : w->verticalHeader();
    // Five pixels into the wanted section, or five past the end of all sections. There the header
    // finds no section and reports -1, which is also the line value of those data rows.
    const int at = line >= 0 ? h->sectionViewportPosition(line) + 5 : h->length() + 5;
    const QPoint pos = horizontal ? QPoint(at, 5) : QPoint(5, at);
    withNextMenu({}, [h, pos] { emit h->customContextMenuRequested(pos); });
    QCOMPARE(horizontal ? w->headerColumn() : w->headerRow(), line);
    QCOMPARE(horizontal ? w->headerRow() : w->headerColumn(), 0);
    QCOMPARE(selectedCells(w), after);
}

void TestFreezeMatrixSubSetTableWidget::copyWithAndWithoutHeaders()
{
    auto* w = makeWidget();
    // Model row 1 is sample s1; model columns 2 and 3 are variables 0 and 2.
    select(w, {{1, 0}, {1, 2}, {1, 3}, {2, 3}});
    // Emptied first, so that a text left by an earlier test cannot pass for the result.
    QApplication::clipboard()->clear();
    const QPoint inside = w->viewport()->rect().center();
    choose(QStringLiteral("Copy(&C)"), [w, inside] { emit w->customContextMenuRequested(inside); });
    // The copy covers the rectangle around the selection, rows 1 to 2 and columns 0 to 3, and
    // leaves unselected cells blank. Row 1 gives s1, a blank for Y, 10.5 and 12.5; row 2 gives
    // three blanks and 22.5. Tabs part the columns, and no line break follows the last row.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("s1\t\t10.5\t12.5\r\n\t\t\t22.5"));

    // With the header labels of the block's rows and columns (a right click
    // on the vertical header of the first row leaves the selection alone).
    select(w, {{1, 2}, {1, 3}, {2, 3}});
    const int y = w->rowViewportPosition(0) + 5;
    choose(QStringLiteral("Copy with Header"),
           [w, y] { emit w->verticalHeader()->customContextMenuRequested(QPoint(5, y)); });
    // The labels are the model's default ones, which count from 1: model columns 2 and 3 read 3
    // and 4, rows 1 and 2 read 2 and 3. The text starts with a tab because the corner above the
    // row labels is blank.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("\t3\t4\r\n2\t10.5\t12.5\r\n3\t\t22.5"));

    // The short header menu copies too; with nothing selected nothing is
    // copied.
    select(w, {{3, 1}});
    choose(QStringLiteral("Copy"), [w] { QMetaObject::invokeMethod(w, "Header_Menu"); });
    // Model cell (3, 1) is the Y value of sample 3, 80 + 3. The same text is expected again below,
    // because a copy with nothing selected must leave the clipboard as it was.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("83"));
    w->clearSelection();
    choose(QStringLiteral("Copy with Header"), [w] { QMetaObject::invokeMethod(w, "Header_Menu"); });
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("83"));
}

void TestFreezeMatrixSubSetTableWidget::findThroughTheFindDialog()
{
    auto* w = makeWidget();
    BoxCatcher boxes;
    // Before Find has made a dialog the searches do nothing.
    QVERIFY(QMetaObject::invokeMethod(w, "onfind"));
    QVERIFY(QMetaObject::invokeMethod(w, "find_next"));
    // Gives a message box time to come up, so that the empty list below means none was shown and
    // not that it was merely late.
    QTest::qWait(80);
    QVERIFY(boxes.texts.isEmpty());

    const QPoint inside = w->viewport()->rect().center();
    choose(QStringLiteral("Find(&F)"), [w, inside] { emit w->customContextMenuRequested(inside); });
    // A QPointer turns null when the dialog is destroyed, which the end of this test waits for.
    QPointer<dialogfind> dialog = w->findDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isModal());
    QVERIFY(!dialog->parent());
    QPushButton* next = nullptr;
    QPushButton* cancel = nullptr;
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        (b->text() == QLatin1String("Find next") ? next : cancel) = b;
    QVERIFY(next && cancel);

    // A text held twice: from the selected cell on, wrapping round.
    m_model->setData(m_model->index(4, 4), QStringLiteral("s2"));
    // The search goes row by row from the cell after the current one: from (3, 5) it meets (4, 4)
    // first, then wraps round to sample 2's name in (2, 0). Going down the columns would have
    // reached (2, 0) first.
    w->setCurrentIndex(w->model()->index(3, 5));
    dialog->lineEdit()->setText(QStringLiteral("s2"));
    next->click();
    QCOMPARE(w->currentIndex(), w->model()->index(4, 4));
    next->click();
    QCOMPARE(w->currentIndex(), w->model()->index(2, 0));
    next->click();
    QCOMPARE(w->currentIndex(), w->model()->index(4, 4));
    QVERIFY(boxes.texts.isEmpty());
    // A value, and the X row.
    dialog->lineEdit()->setText(QStringLiteral("54.5"));
    next->click();
    QCOMPARE(w->currentIndex(), w->model()->index(4, 5));
    dialog->lineEdit()->setText(QStringLiteral("1000"));
    QVERIFY(QMetaObject::invokeMethod(w, "onfind"));
    // Variable 0 has the X value 1000 and stands in model column 2. The other X values of the
    // subset are 1020, 1030, 1040 and 1060, so this is the only match.
    QCOMPARE(w->currentIndex(), w->model()->index(0, 2));

    // Not there: a message, the current cell stays.
    dialog->lineEdit()->setText(QStringLiteral("nowhere"));
    next->click();
    QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("No Found!")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Find Next")});
    QVERIFY(QMetaObject::invokeMethod(w, "onfind"));
    // Waits for the second entry before reading it; if it never comes, the test returns here and
    // at(1) is not reached with an index out of range.
    QTRY_COMPARE(boxes.titles.size(), 2);
    QCOMPARE(boxes.titles.at(1), QStringLiteral("Find"));
    QCOMPARE(w->currentIndex(), w->model()->index(0, 2));

    // Cancel closes the dialog; a second Find replaces it.
    cancel->click();
    QVERIFY(!dialog->isVisible());
    choose(QStringLiteral("Find(&F)"), [w, inside] { emit w->customContextMenuRequested(inside); });
    QVERIFY(w->findDialog() && w->findDialog() != dialog);
    // The old dialog may be deleted only when the event loop runs again, so the test waits for the
    // pointer to turn null.
    QTRY_VERIFY(!dialog);
}

void TestFreezeMatrixSubSetTableWidget::skipToRowOrColumn_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("value");     // -1: cancel
    QTest::addColumn<Cells>("after");
    // Values are model indices from 0 with the frozen lines counted in: row 0 is the X row and
    // column 0 the names. Skipping selects the whole line, while cancelling leaves the cell (2, 2)
    // that was selected beforehand.
    QTest::newRow("row 0") << true << 0 << block(0, 0, 0, 6);
    QTest::newRow("last row") << true << 4 << block(4, 0, 4, 6);
    QTest::newRow("row cancelled") << true << -1 << Cells{{2, 2}};
    QTest::newRow("column 0") << false << 0 << block(0, 0, 4, 0);
    QTest::newRow("last column") << false << 6 << block(0, 6, 4, 6);
    QTest::newRow("column cancelled") << false << -1 << Cells{{2, 2}};
}

void TestFreezeMatrixSubSetTableWidget::skipToRowOrColumn()
{
    QFETCH(bool, rows);
    QFETCH(int, value);
    QFETCH(Cells, after);
    auto* w = makeWidget();
    select(w, {{2, 2}});
    QString title, label;
    // None of the expected values is -9, so a variable that the handler never filled fails its
    // comparison below.
    int min = -9, max = -9, start = -9, step = -9;
    ModalDriver driver;
    // The handler has to be in place before the menu entry is chosen, because the input dialog
    // blocks inside choose() until someone answers it.
    driver.then([&](QWidget* modal) {
        auto* d = qobject_cast<QInputDialog*>(modal);
        if (!d)
            return;
        title = d->windowTitle();
        label = d->labelText();
        min = d->intMinimum();
        max = d->intMaximum();
        start = d->intValue();
        step = d->intStep();
        if (value < 0) {
            d->reject();
            return;
        }
        d->setIntValue(value);
        d->accept();
    });
    const QPoint inside = w->viewport()->rect().center();
    choose(rows ? QStringLiteral("Skip To Row") : QStringLiteral("Skip to Column"),
           [w, inside] { emit w->customContextMenuRequested(inside); });
    QVERIFY(driver.done());
    QCOMPARE(title, rows ? QStringLiteral("Row Count") : QStringLiteral("Column Count"));
    QCOMPARE(label, rows ? QStringLiteral("Skip to Which Row") : QStringLiteral("Skip to Which Column"));
    QCOMPARE(min, 0);
    // The largest value is the last index, not the count: 4 for five rows and 6 for seven columns.
    QCOMPARE(max, rows ? 4 : 6);
    QCOMPARE(start, 0);
    QCOMPARE(step, 1);
    QCOMPARE(selectedCells(w), after);
}

void TestFreezeMatrixSubSetTableWidget::withoutModelOrSubset()
{
    // No model and no subset: nothing frozen, nothing to copy, find or skip
    // to, and no input dialog asked.
    freezeMatrixSubSetTableWidget bare(nullptr, nullptr);
    bare.resize(300, 200);
    bare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bare, kPatientMs));
    QCOMPARE(bare.frozenRowCount(), 0);
    QCOMPARE(bare.frozenColumnCount(), 0);
    QCOMPARE(bare.frozenColumnView()->width(), 0);
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // The slots are called by name, and invokeMethod() returns false for a name it cannot find, so
    // a renamed slot fails here. Nothing stands ready to answer an input dialog, so one that
    // blocked would hold up the test.
    for (const char* slot : {"oncopy", "oncopyheader", "onskiprow", "onskipcol", "onfind"})
        QVERIFY(QMetaObject::invokeMethod(&bare, slot));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    {
        BoxCatcher boxes;
        // This makes the dialog even without a model. From then on onfind has a text to look for
        // and reports that it found nothing, whereas the call in the loop above had no dialog and
        // stayed silent.
        QVERIFY(QMetaObject::invokeMethod(&bare, "on_find"));
        bare.findDialog()->lineEdit()->setText(QStringLiteral("x"));
        QVERIFY(QMetaObject::invokeMethod(&bare, "onfind"));
        QTRY_COMPARE(boxes.texts, QStringList{QStringLiteral("No Found!")});
    }
    // Without a model the header has no sections, yet the menu must still come up, which
    // withNextMenu checks.
    withNextMenu({}, [&bare] { emit bare.horizontalHeader()->customContextMenuRequested(QPoint(5, 5)); });

    // A subset with more fixed lines than the table has: clipped.
    QStandardItemModel tiny(1, 1);
    // The subset asks for 1 fixed row and 2 fixed columns, but the 1 x 1 table limits both counts
    // to 1. The widget is declared after its model and is therefore destroyed before it.
    freezeMatrixSubSetTableWidget small(&tiny, m_set);
    QCOMPARE(small.frozenRowCount(), 1);
    QCOMPARE(small.frozenColumnCount(), 1);
    // Lines the model loses or gains are taken in again.
    m_model->removeRows(1, 3);
    // Two model rows are left at this point, the X row and sample 5. Removing both below brings
    // the frozen count to 0; inserting three blank rows brings it back to 1, so the count follows
    // the model's present size and not its contents.
    auto* w = makeWidget();
    QCOMPARE(w->frozenRowCount(), 1);
    m_model->removeRows(0, 2);
    QCOMPARE(w->frozenRowCount(), 0);
    QCOMPARE(w->frozenRowView()->height(), 0);
    m_model->insertRows(0, 3);
    QCOMPARE(w->frozenRowCount(), 1);
    QVERIFY(!w->frozenRowView()->isRowHidden(0));
    QVERIFY(w->frozenRowView()->isRowHidden(1));
}

// Supplies a main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestFreezeMatrixSubSetTableWidget)
#include "test_freezematrixsubsettablewidget.moc"
