// The table models of matrices and subsets: what they show, what edits and
// pastes write into the node, the clipboard texts, searches and sorts.
#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>

#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/MatrixFixedHSubTableViewModel.h"
#include "tables/models/MatrixFixedHTableViewModel.h"
#include "tables/models/MatrixFixedVSubTableViewModel.h"
#include "tables/models/MatrixFixedVTableViewModel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/core/NodeProject.h"
#include "tables/models/TableTextOps.h"

using namespace KVB::Interfaces;

namespace {
// n x m values 1..n*m row by row; one name column, two label rows, one X
// row, one Y column.
NodeMatrix* makeMatrix(int n, int m, NodeBase* parent = nullptr)
{
    // Values run row by row: with n = 3 and m = 4, cell (1, 2) holds 1 * 4 + 2 + 1 = 7. Several
    // expected numbers below are worked out from this formula.
    arma::mat data(static_cast<arma::uword>(n), static_cast<arma::uword>(m));
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < m; ++c)
            data(arma::uword(r), arma::uword(c)) = r * m + c + 1;
    QStringList names, labels1, labels2;
    for (int r = 0; r < n; ++r)
        names << QStringLiteral("Sample%1").arg(r + 1);
    for (int c = 0; c < m; ++c) {
        labels1 << QStringLiteral("V%1").arg(c + 1);
        labels2 << QStringLiteral("w%1").arg(c + 1);
    }
    // Y falls as the row number rises, 30, 20, 10 for three rows, so sorting by Y and sorting by
    // the values give opposite orders.
    arma::mat Y(static_cast<arma::uword>(n), 1);
    for (int r = 0; r < n; ++r)
        Y(arma::uword(r), 0) = 10.0 * (n - r);
    // The X row counts up in twos from 900, so column 3 holds 906 and column 5 holds 910.
    arma::mat X(1, static_cast<arma::uword>(m));
    for (int c = 0; c < m; ++c)
        X(0, arma::uword(c)) = 900 + 2 * c;
    // Without a parent the caller has to delete the node, which most tests leave to a unique_ptr.
    // A test that passes a project as parent leaves the node to it.
    auto* node = new NodeMatrix(QStringLiteral("M"));
    node->resetData(QStringLiteral("M"), data, {names}, {labels1, labels2}, {QStringLiteral("name")},
                    {QStringLiteral("lab1"), QStringLiteral("lab2")}, {}, Y, {QStringLiteral("y")}, X,
                    {QStringLiteral("nm")}, parent, true);
    return node;
}

// Turns (row, column) pairs into indexes of the model m. The order of the pairs is kept, which
// matters where a result list is compared with this one.
QModelIndexList cells(const QAbstractItemModel& m, std::initializer_list<std::pair<int, int>> at)
{
    QModelIndexList out;
    for (auto p : at)
        out.append(m.index(p.first, p.second));
    return out;
}
} // namespace

// Each slot builds its own nodes and models, so the slots can run alone or in any order. What they
// share is the system clipboard, and each slot that reads it has first written to it.
class TestTableModels : public QObject
{
    Q_OBJECT
private slots:
    void layoutOfTheThreeTables();
    void unboundAndEmptyNodesShowNothing();
    void editsReachTheNodeAndNonNumbersAreNaN();
    void contentLockMakesCellsReadOnly();
    void copyLeavesUnselectedCellsEmpty();
    void spreadsheetBlockPastesIntoItsOwnCells();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // for each row added here.
    void pastedTextIsSplitAndClipped_data();
    void pastedTextIsSplitAndClipped();
    void copyWithHeadersRoundTripsExactly();
    void cutEmptiesCellsAndReportsThem();
    void fixedTablesCutAndPaste();
    void findVisitsCellsInWrapOrder();
    void rangeFindAndExactFind();
    void replaceAllMatchesNumbersOnly();
    void replaceAtTakesTheWholeReplacement();
    void illegalCellsAndTheirReplacement();
    void sortKeepsRowsTogetherAndSetsFollow();
    void editInOneModelShowsInAnother();
    void subsetModelsReadTheSetAndRestrictSelection();
    void brushWritesOncePerRow();
};

// Binds three models to one node. C shows the values, H the label rows followed by the X rows, and
// V the name columns followed by the Y columns, so row and column numbers in H and V count through
// both kinds.
void TestTableModels::layoutOfTheThreeTables()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(3, 4));
    MatrixFixedCTableViewModel c;
    MatrixFixedHTableViewModel h;
    MatrixFixedVTableViewModel v;
    c.setNodeMatrix(node.get());
    h.setNodeMatrix(node.get());
    v.setNodeMatrix(node.get());
    QCOMPARE(c.rowCount(), 3);
    QCOMPARE(c.columnCount(), 4);
    QCOMPARE(h.rowCount(), 3);      // two label rows, one X row
    QCOMPARE(h.columnCount(), 4);
    QCOMPARE(v.rowCount(), 3);
    QCOMPARE(v.columnCount(), 2);   // one name column, one Y column
    QCOMPARE(c.data(c.index(1, 2)).toDouble(), 7.0);
    // A value cell gives nothing for the edit role, unlike the Y cell further down, which hands
    // its NaN to the editor.
    QVERIFY(!c.data(c.index(1, 2), Qt::EditRole).isValid());
    QCOMPARE(h.data(h.index(1, 3)).toString(), QStringLiteral("w4"));
    // Row 2 of H comes after the two label rows and so is X row 0; column 3 gives 900 + 2 * 3 =
    // 906.
    QCOMPARE(h.data(h.index(2, 3)).toDouble(), 906.0);
    QCOMPARE(v.data(v.index(2, 0)).toString(), QStringLiteral("Sample3"));
    QCOMPARE(v.data(v.index(2, 1)).toDouble(), 10.0);
    // A missing Y shows empty; editing starts from the NaN it holds.
    node->setY(1, 0, std::numeric_limits<double>::quiet_NaN());
    QCOMPARE(v.data(v.index(1, 1)).toString(), QString());
    QVERIFY(std::isnan(v.data(v.index(1, 1), Qt::EditRole).toDouble()));
    // Text cells, meaning labels and names, share one background colour, and numeric header cells,
    // meaning X and Y, share another. Value cells have none, so the view's own background shows
    // there.
    QCOMPARE(h.data(h.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(238, 232, 170));
    QCOMPARE(h.data(h.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(238, 232, 170));
    QCOMPARE(h.data(h.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    QCOMPARE(v.data(v.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(238, 232, 170));
    QCOMPARE(v.data(v.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    QVERIFY(!c.data(c.index(0, 0), Qt::BackgroundRole).isValid());
    QCOMPARE(h.headerData(0, Qt::Vertical).toString(), QStringLiteral("lab1"));
    QCOMPARE(h.headerData(2, Qt::Vertical).toString(), QStringLiteral("nm"));
    QCOMPARE(v.headerData(0, Qt::Horizontal).toString(), QStringLiteral("name"));
    QCOMPARE(v.headerData(1, Qt::Horizontal).toString(), QStringLiteral("y"));
    // The value table numbers its rows and columns from 1, while H and V head their lines with the
    // titles given to resetData().
    QCOMPARE(c.headerData(0, Qt::Horizontal).toInt(), 1);
    QCOMPARE(c.headerData(2, Qt::Vertical).toInt(), 3);
    // With three rows the last valid row is 2. Row 3 and column -1 must give invalid indexes
    // instead of reaching into the matrix.
    QVERIFY(!c.index(3, 0).isValid());
    QVERIFY(!c.index(0, -1).isValid());
}

void TestTableModels::unboundAndEmptyNodesShowNothing()
{
    MatrixFixedCTableViewModel c;
    MatrixFixedHTableViewModel h;
    MatrixFixedVTableViewModel v;
    // Counts are not negative, so a sum of zero means that each of them is zero.
    QCOMPARE(c.rowCount() + c.columnCount() + h.rowCount() + v.columnCount(), 0);
    // This node is declared after the models and is therefore destroyed before them, while h and v
    // are still bound to it. The models have to cope with that order.
    NodeMatrix empty(QStringLiteral("e"));
    c.setNodeMatrix(&empty);
    h.setNodeMatrix(&empty);
    v.setNodeMatrix(&empty);
    QCOMPARE(c.rowCount() + c.columnCount() + h.rowCount() + h.columnCount() + v.rowCount() + v.columnCount(), 0);
    // An empty table has no cell (0, 0), so a write there must be refused with false and not
    // reported as done.
    QVERIFY(!c.setData(c.index(0, 0), 1.0));
    QVERIFY(!c.data(c.index(0, 0)).isValid());
    // A node that is destroyed while bound leaves an empty table.
    auto* gone = makeMatrix(2, 2);
    // Nothing unbinds c before the delete. The model has to notice by itself that its node is
    // gone, or the next rowCount() would read freed memory.
    c.setNodeMatrix(gone);
    delete gone;
    QCOMPARE(c.rowCount(), 0);
}

void TestTableModels::editsReachTheNodeAndNonNumbersAreNaN()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(3, 4));
    MatrixFixedCTableViewModel c;
    MatrixFixedHTableViewModel h;
    MatrixFixedVTableViewModel v;
    c.setNodeMatrix(node.get());
    h.setNodeMatrix(node.get());
    v.setNodeMatrix(node.get());
    // Editors hand over text, so the model has to turn it into a number before it stores it.
    QVERIFY(c.setData(c.index(0, 1), QStringLiteral("12.5")));
    QCOMPARE(node->getMat(0, 1), 12.5);
    // Text that is no number is still an accepted edit: setData() returns true and the cell
    // becomes NaN, the mark for a missing value.
    QVERIFY(c.setData(c.index(0, 1), QStringLiteral("abc")));
    QVERIFY(std::isnan(node->getMat(0, 1)));
    QVERIFY(h.setData(h.index(0, 2), QStringLiteral("new label")));
    // Label lists are indexed by label row first and column second; the row names below go by name
    // column first and row second.
    QCOMPARE(node->getColNames().at(0).at(2), QStringLiteral("new label"));
    // Row 2 is the X row, so the same setData() call that stored text in a label row now stores a
    // number.
    QVERIFY(h.setData(h.index(2, 2), QStringLiteral("1000.25")));
    QCOMPARE(node->getX(0, 2), 1000.25);
    QVERIFY(h.setData(h.index(2, 2), QStringLiteral("n/a")));
    QVERIFY(std::isnan(node->getX(0, 2)));
    QVERIFY(v.setData(v.index(1, 0), QStringLiteral("Renamed")));
    QCOMPARE(node->getRowNames().at(0).at(1), QStringLiteral("Renamed"));
    QVERIFY(v.setData(v.index(1, 1), 91.5));
    QCOMPARE(node->getY(1, 0), 91.5);
}

void TestTableModels::contentLockMakesCellsReadOnly()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    MatrixFixedCTableViewModel c;
    MatrixFixedHTableViewModel h;
    MatrixFixedVTableViewModel v;
    c.setNodeMatrix(node.get());
    h.setNodeMatrix(node.get());
    v.setNodeMatrix(node.get());
    // The cell is editable before the lock, which shows that the checks below see the effect of
    // the lock and not a table that is read-only anyway.
    QVERIFY(c.flags(c.index(0, 0)) & Qt::ItemIsEditable);
    // The lock is set on the node after the models were bound, and nothing rebinds them, so
    // flags() must follow the node's present state.
    node->SetContenEditAble(false);
    for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{&c, &h, &v}) {
        const Qt::ItemFlags f = m->flags(m->index(0, 0));
        QVERIFY(!(f & Qt::ItemIsEditable));
        // Locked cells must stay selectable, because copying and searching still need a selection.
        QVERIFY(f & Qt::ItemIsSelectable);
    }
}

void TestTableModels::copyLeavesUnselectedCellsEmpty()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(6, 3));
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    // The values are replaced so that row 1 reads 5, 4, 6. The expected texts below are taken from
    // these rows and not from makeMatrix().
    arma::mat v = {{1, 2, 3}, {5, 4, 6}, {7, 8, 9}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
    node->setMat(v);
    // The text covers the smallest rectangle around the selection. Cells (0, 0) and (1, 1) span
    // two rows and two columns, and the two corners that are not selected become empty fields, so
    // columns stay aligned when pasted.
    QVERIFY(c.copySelection(cells(c, {{0, 0}, {1, 1}})));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t\r\n\t4"));
    QVERIFY(c.copySelection(cells(c, {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}})));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1\t2\t3\r\n5\t4\t6"));
    // The order of selection does not count: (5, 0) comes first in the list but last in the text.
    // Rows 3 and 4 lie between and give two empty lines, and no line break follows the last row.
    QVERIFY(c.copySelection(cells(c, {{5, 0}, {2, 0}})));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7\r\n\r\n\r\n3"));
    // A known text is put on the clipboard so that a copy of nothing can be seen to leave it
    // alone.
    QGuiApplication::clipboard()->setText(QStringLiteral("unchanged"));
    QVERIFY(!c.copySelection({}));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("unchanged"));
}

void TestTableModels::spreadsheetBlockPastesIntoItsOwnCells()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(4, 4));
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    // A copy by value is needed here, since getMat() gives access to the node's own matrix, which
    // the paste changes.
    const arma::mat before = *node->getMat();
    // What a spreadsheet puts on the clipboard: tabs, CR LF, a final line break.
    const QStringList lines = TableTextOps::pasteLines(QStringLiteral("1.5\t2.5\r\n3.5\t4.5\r\n"));
    // One selected cell serves as the top left corner. The two by two block spreads from (1, 1) to
    // (2, 2) although only that cell was selected.
    QVERIFY(c.paste(lines, cells(c, {{1, 1}})));
    arma::mat expected = before;
    expected(1, 1) = 1.5;
    expected(1, 2) = 2.5;
    expected(2, 1) = 3.5;
    expected(2, 2) = 4.5;
    // The comparison covers the whole matrix with a tolerance of zero, so it also proves that no
    // cell outside the block was touched. It relies on the matrix holding no NaN, which would
    // compare unequal to itself.
    QVERIFY(arma::approx_equal(*node->getMat(), expected, "absdiff", 0.0));
    // The same lines handed over with the trailing empty line left in.
    QVERIFY(c.paste(QStringList{QStringLiteral("7\t8"), QString()}, cells(c, {{0, 0}})));
    // An empty last line must not count as a row with one empty field, for that would turn the 5
    // at (1, 0) into NaN.
    QCOMPARE(node->getMat(1, 0), before(1, 0));
}

void TestTableModels::pastedTextIsSplitAndClipped_data()
{
    QTest::addColumn<QString>("text");
    // NaN in this column means that the cell has to be NaN after the paste. A number equal to the
    // old value means that the cell must stay as it was.
    QTest::addColumn<QVector<double>>("row0");   // first row after pasting at (0, 0)
    // The target is a 2 x 2 matrix, so the 9 would need a third column and is dropped.
    QTest::newRow("semicolons, clipped at the last column") << "7;8;9" << QVector<double>{7, 8};
    QTest::newRow("commas") << "7,8" << QVector<double>{7, 8};
    // A blank does not separate cells. "7 8" lands as one field in (0, 0), where it is no number,
    // and (0, 1) keeps its 2.
    QTest::newRow("no separator is one cell, a word is NaN") << "7 8" << QVector<double>{NAN, 2};
    // Once a line holds a tab, semicolons in it are plain text. The second field is "8;9", which
    // is no number and becomes NaN.
    QTest::newRow("tab before semicolon") << "7\t8;9" << QVector<double>{7, NAN};
}

void TestTableModels::pastedTextIsSplitAndClipped()
{
    QFETCH(QString, text);
    QFETCH(QVector<double>, row0);
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    QVERIFY(c.paste(TableTextOps::pasteLines(text), cells(c, {{0, 0}})));
    for (int j = 0; j < row0.size(); ++j) {
        // NaN is not equal to itself, so it is tested with isnan() instead of a comparison.
        if (std::isnan(row0.at(j)))
            QVERIFY(std::isnan(node->getMat(0, j)));
        else
            QCOMPARE(node->getMat(0, j), row0.at(j));
    }
    // Surplus fields must neither add a column nor flow over into the next row, whose first value
    // is still 3.
    QCOMPARE(node->colCount(), 2);
    QCOMPARE(node->getMat(1, 0), 3.0);
}

void TestTableModels::copyWithHeadersRoundTripsExactly()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    // These numbers have more than six significant digits. Written with Qt's default precision,
    // the first would come out as 0.123457 and the round trip would lose digits.
    node->setX(0, 0, 0.1234567891);
    node->setX(0, 1, 1234567.125);
    node->setY(0, 0, 87.654321987);
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    // Only row 0 is selected, yet the text gets four lines: two label rows, the X row and one row
    // of values.
    QVERIFY(c.copySelectionWithHeaders(cells(c, {{0, 0}, {0, 1}})));
    const QString text = QGuiApplication::clipboard()->text();
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 4);
    // The two leading empty fields stand above the name and Y columns. Header cells end in "!*",
    // which lets a later paste tell them from values.
    QCOMPARE(lines.at(0), QStringLiteral("\t\tV1!*\tV2!*"));
    QCOMPARE(lines.at(2), QStringLiteral("\t\t0.1234567891!*\t1234567.125!*"));
    // A value line starts with the row's name and Y, both marked as header cells, and the selected
    // values follow without a mark.
    QCOMPARE(lines.at(3), QStringLiteral("Sample1!*\t87.654321987!*\t1\t2"));

    // Pasted into another matrix, names, X, Y and values come back exactly.
    std::unique_ptr<NodeMatrix> other(makeMatrix(2, 2));
    MatrixFixedCTableViewModel c2;
    c2.setNodeMatrix(other.get());
    // The spy is created before the paste so that it catches the updataModel signal the paste
    // causes.
    QSignalSpy reset(other.get(), &NodeMatrix::updataModel);
    QVERIFY(c2.paste(TableTextOps::pasteLines(text), cells(c2, {{0, 0}})));
    // The marked cells went to X and Y of the target and not into its values; before the paste X
    // held 900 here.
    QCOMPARE(other->getX(0, 0), 0.1234567891);
    QCOMPARE(other->getX(0, 1), 1234567.125);
    QCOMPARE(other->getY(0, 0), 87.654321987);
    QCOMPARE(other->getColNames().at(1).at(0), QStringLiteral("w1"));
    QVERIFY(reset.count() >= 1);
}

void TestTableModels::cutEmptiesCellsAndReportsThem()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 3));
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    // valuesModified carries a list of row GUIDs as its first argument, which is read back from
    // the spy below.
    QSignalSpy modified(node.get(), &NodeMatrix::valuesModified);
    // In this matrix (0, 1) holds 2 and (1, 2) holds 1 * 3 + 2 + 1 = 6. The copied text has the
    // same rectangle form as a plain copy.
    QVERIFY(c.cutSelection(cells(c, {{0, 1}, {1, 2}})));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("2\t\r\n\t6"));
    QVERIFY(std::isnan(node->getMat(0, 1)));
    QVERIFY(std::isnan(node->getMat(1, 2)));
    QCOMPARE(modified.count(), 1);   // one announcement for the whole cut
    // The two cut cells lie in two rows, so two GUIDs are listed, and the second is that of row 1.
    QCOMPARE(modified.at(0).at(0).toStringList().size(), 2);
    QCOMPARE(modified.at(0).at(0).toStringList().at(1), node->getRowGUIDs().at(1));
}

void TestTableModels::fixedTablesCutAndPaste()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(3, 3));
    MatrixFixedHTableViewModel h;
    MatrixFixedVTableViewModel v;
    h.setNodeMatrix(node.get());
    v.setNodeMatrix(node.get());
    // One cut covers a label and an X value. Each is emptied in its own way: the label becomes an
    // empty text, the number becomes NaN.
    QVERIFY(h.cutSelection(cells(h, {{0, 1}, {2, 1}})));
    QCOMPARE(node->getColNames().at(0).at(1), QString());
    QVERIFY(std::isnan(node->getX(0, 1)));
    // Names keep the text of a pasted line without its CR.
    QVERIFY(v.paste(TableTextOps::pasteLines(QStringLiteral("A\t1\r\nB\tx\r\n")), cells(v, {{0, 0}})));
    // Two lines were pasted, so the third row keeps its name.
    QCOMPARE(node->getRowNames().at(0).mid(0, 3), (QStringList{"A", "B", "Sample3"}));
    QCOMPARE(node->getY(0, 0), 1.0);
    // The field "x" fell into the Y column, where text that is no number is stored as NaN.
    QVERIFY(std::isnan(node->getY(1, 0)));
    // A copy with headers is not pasted into the fixed columns.
    QVERIFY(v.paste(QStringList{QStringLiteral("Z!*\t5")}, cells(v, {{0, 0}})));
    // paste() returns true even for a block it passes over, so the proof is the unchanged name and
    // not the return value.
    QCOMPARE(node->getRowNames().at(0).at(0), QStringLiteral("A"));
}

void TestTableModels::findVisitsCellsInWrapOrder()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(3, 3));
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    // An empty search text matches every cell, so the result shows the complete search order. It
    // starts after (1, 1), goes row by row, wraps from (2, 2) to (0, 0) and ends at the start
    // cell.
    const QModelIndexList all = c.findAll(c.index(1, 1), QString());
    QVector<QPair<int, int>> order;
    for (const QModelIndex& i : all)
        order.append({i.row(), i.column()});
    const QVector<QPair<int, int>> expected{{1, 2}, {2, 0}, {2, 1}, {2, 2}, {0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}};
    QCOMPARE(order, expected);
    // The start cell is visited last: 12 at (0, 0) is found from (0, 0).
    node->setMat(0, 0, 12);
    QCOMPARE(c.findNext(c.index(0, 0), QStringLiteral("12")), c.index(0, 0));
    // An invalid start index means a search from the top that includes (0, 0). The text "1" is
    // found there as a part of "12".
    QCOMPARE(c.findNext(QModelIndex(), QStringLiteral("1")), c.index(0, 0));
    // When the search has gone round without a match, the result is an invalid index and not the
    // start cell.
    QVERIFY(!c.findNext(c.index(0, 0), QStringLiteral("77")).isValid());
}

void TestTableModels::rangeFindAndExactFind()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    // The matrix now reads 1, NaN in the first row and 3, 0 in the second.
    node->setMat(0, 1, NAN);
    node->setMat(1, 1, 0);
    MatrixFixedCTableViewModel c;
    MatrixFixedHTableViewModel h;
    c.setNodeMatrix(node.get());
    h.setNodeMatrix(node.get());
    // Both limits belong to the range, so 1 and 3 are found and 0 is not.
    QCOMPARE(c.rangeFindAll(c.index(1, 1), 1, 3).size(), 2);   // 1 and 3, not NaN
    QCOMPARE(c.rangeFindNext(c.index(0, 0), 0, 0), c.index(1, 1));
    // Text that cannot be read as a number must not count as 0, or each label would match the
    // range from 0 to 0.
    QVERIFY(!h.rangeFindNext(h.index(0, 0), 0, 0).isValid());   // labels are no numbers
    // The number 902 stands in X column 1, which is row 2 of the H table.
    QCOMPARE(h.rangeFindNext(h.index(0, 0), 902, 902), h.index(2, 1));

    auto* set = new NodeMatrixRowSet(QStringLiteral("rs"), node.get(), QVector<int>{0, 1});
    // The owner is declared after the node and before the model v, so the model is destroyed
    // first, then the set, then the matrix that the set refers to.
    std::unique_ptr<NodeMatrixRowSet> owner(set);
    node->setRowName(1, 0, QStringLiteral("Gasoline"));
    MatrixFixedVSubTableViewModel v;
    v.setSubSet(set);
    // The plain search respects case, so "gasoline" does not match "Gasoline". The exact search
    // ignores case but wants the whole text, so "Gas" fails and "GASOLINE" is found.
    QVERIFY(!v.findNext(v.index(0, 0), QStringLiteral("gasoline")).isValid());
    QVERIFY(!v.findNextExact(v.index(0, 0), QStringLiteral("Gas")).isValid());
    QCOMPARE(v.findNextExact(v.index(0, 0), QStringLiteral("GASOLINE")), v.index(1, 0));
}

void TestTableModels::replaceAllMatchesNumbersOnly()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    // Number matching has a small tolerance: 5.00005 is 0.00005 away from 5 and counts as equal,
    // while 5.0002 is 0.0002 away and does not.
    node->setMat(0, 0, 5.00005);
    node->setMat(0, 1, 5.0002);
    node->setMat(1, 0, 0.00001);
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node.get());
    QVERIFY(c.replaceAll({QStringLiteral("5"), QStringLiteral("6")}));
    QCOMPARE(node->getMat(0, 0), 6.0);
    QCOMPARE(node->getMat(0, 1), 5.0002);
    // A find text that is no number matches no value, small ones included.
    QVERIFY(c.replaceAll({QStringLiteral("abc"), QStringLiteral("9")}));
    // In Qt a failed conversion to double yields 0. Without a check for the failure, "abc" would
    // stand for 0 and this value would lie within the tolerance and be overwritten by 9.
    QCOMPARE(node->getMat(1, 0), 0.00001);
}

void TestTableModels::replaceAtTakesTheWholeReplacement()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    MatrixFixedHTableViewModel h;
    h.setNodeMatrix(node.get());
    // The text "V" needs to be only a part of the label "V2", but the whole label is replaced: the
    // result is "Band" and not "Band2".
    QVERIFY(h.replaceAt(h.index(0, 1), {QStringLiteral("V"), QStringLiteral("Band")}));
    QCOMPARE(node->getColNames().at(0).at(1), QStringLiteral("Band"));
    // A cell that does not contain the search text is left alone and reported with false, and so
    // is an invalid index.
    QVERIFY(!h.replaceAt(h.index(0, 0), {QStringLiteral("x"), QStringLiteral("y")}));
    QVERIFY(!h.replaceAt(QModelIndex(), {QStringLiteral("V"), QStringLiteral("y")}));
    // Both labels w1 and w2 contain "w", and each becomes just "W", the same rule as for a single
    // replacement.
    QVERIFY(h.replaceAll({QStringLiteral("w"), QStringLiteral("W")}));
    QCOMPARE(node->getColNames().at(1), (QStringList{"W", "W"}));
}

void TestTableModels::illegalCellsAndTheirReplacement()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 3));
    // NaN and both infinities count as illegal. They are placed in values and in Y so that each
    // table has something of its own to find.
    node->setMat(1, 0, NAN);
    node->setMat(0, 2, INFINITY);
    node->setY(1, 0, -INFINITY);
    MatrixFixedCTableViewModel c;
    MatrixFixedVTableViewModel v;
    c.setNodeMatrix(node.get());
    v.setNodeMatrix(node.get());
    QModelIndexList bad;
    QVERIFY(c.findIllegalCells(bad));
    // The result goes row by row, so (0, 2) comes before (1, 0) whatever the order in which the
    // values were set.
    QCOMPARE(bad, cells(c, {{0, 2}, {1, 0}}));
    QVERIFY(c.setValueAt(bad, 0.5));
    QCOMPARE(node->getMat(1, 0), 0.5);
    QCOMPARE(node->getMat(0, 2), 0.5);
    QModelIndexList badY;
    v.findIllegalCells(badY);
    // Only the Y cell is listed; the names in column 0 are text and are not judged as numbers.
    QCOMPARE(badY, cells(v, {{1, 1}}));
    // The replacement comes as text, and in the Y column it is stored as the number 3.
    QVERIFY(v.setTextAt(badY, QStringLiteral("3")));
    QCOMPARE(node->getY(1, 0), 3.0);
}

void TestTableModels::sortKeepsRowsTogetherAndSetsFollow()
{
    // The project is the parent of the matrix, and the matrix is the parent of the row set, so
    // neither is held in a unique_ptr here.
    NodeProject project(QStringLiteral("p"));
    NodeMatrix* node = makeMatrix(4, 2, &project);
    const QStringList guids = node->getRowGUIDs();
    // The set is built from the GUIDs of rows 0 and 3 and not from their positions, which is what
    // lets it follow the rows through a sort.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("rs"), node, QStringList{guids.at(0), guids.at(3)}, node);
    MatrixFixedCSubTableViewModel setModel;
    setModel.setSubSet(rows);
    const double first = setModel.data(setModel.index(0, 0)).toDouble();
    MatrixFixedCTableViewModel c;
    c.setNodeMatrix(node);
    // Column 0 holds 1, 3, 5, 7, so a decreasing sort turns the row order upside down.
    QVERIFY(c.sortDecreasing(0));
    // Row 4 (value 7, Y 10, "Sample4") is first now, and all of it moved.
    QCOMPARE(node->getMat(0, 0), 7.0);
    QCOMPARE(node->getRowGUIDs().at(0), guids.at(3));
    QCOMPARE(node->getRowNames().at(0).at(0), QStringLiteral("Sample4"));
    QCOMPARE(node->getY(0, 0), 10.0);
    // The set's first row now stands last in the matrix but still shows 1. Had the set kept
    // positions, it would show 7.
    QCOMPARE(setModel.data(setModel.index(0, 0)).toDouble(), first);
    MatrixFixedVTableViewModel v;
    v.setNodeMatrix(node);
    QVERIFY(v.sortIncreasing(0));   // by name
    // Sample1 to Sample4 sort back into the starting order. The GUID list proves that whole rows
    // moved, not just the names.
    QCOMPARE(node->getRowGUIDs(), guids);
}

void TestTableModels::editInOneModelShowsInAnother()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(2, 2));
    MatrixFixedCTableViewModel a, b;
    a.setNodeMatrix(node.get());
    b.setNodeMatrix(node.get());
    // The spy starts after both models are bound, so it counts the edit alone. The edit goes from
    // a to the node, and the node's news has to reach b.
    QSignalSpy changed(&b, &QAbstractItemModel::dataChanged);
    a.setData(a.index(1, 1), 42.0);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(b.data(b.index(1, 1)).toDouble(), 42.0);
}

void TestTableModels::subsetModelsReadTheSetAndRestrictSelection()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(4, 6));
    // Rows and columns are given out of order on purpose: the models must keep the set's order and
    // not sort it.
    NodeMatrixSubSet set(QStringLiteral("s"), node.get(), QVector<int>{3, 1}, QVector<int>{0, 2, 5, 4});
    MatrixFixedCSubTableViewModel c;
    MatrixFixedHSubTableViewModel h;
    MatrixFixedVSubTableViewModel v;
    QCOMPARE(c.rowCount(), 0);
    c.setSubSet(&set);
    h.setSubSet(&set);
    v.setSubSet(&set);
    QCOMPARE(c.rowCount(), 2);
    QCOMPARE(c.columnCount(), 4);
    // Cell (0, 1) of the set is matrix row 3 and column 2, which holds 3 * 6 + 2 + 1 = 21.
    QCOMPARE(c.data(c.index(0, 1)).toDouble(), 3 * 6 + 3.0);
    // Column 2 of the set is matrix column 5, so the X value is 900 + 2 * 5 = 910.
    QCOMPARE(h.data(h.index(2, 2)).toString(), QStringLiteral("910"));
    QCOMPARE(h.data(h.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(238, 232, 170));
    QCOMPARE(h.data(h.index(2, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    QCOMPARE(v.data(v.index(1, 0)).toString(), QStringLiteral("Sample2"));
    QCOMPARE(v.headerData(1, Qt::Horizontal).toString(), QStringLiteral("y"));
    QCOMPARE(h.headerData(2, Qt::Vertical).toString(), QStringLiteral("nm"));
    // Subset cells are read-only although the node's content is not locked; this follows from the
    // kind of model.
    for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{&c, &h, &v})
        QVERIFY(!(m->flags(m->index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(c.flags(c.index(1, 3)) & Qt::ItemIsSelectable);
    c.setSelectableLines(1, 3, true);   // lines are columns 1 and 3
    QVERIFY(c.flags(c.index(0, 1)) & Qt::ItemIsSelectable);
    // Column 2 lies between the two chosen lines but is not one of them, so the two numbers are
    // separate lines and not the ends of a range.
    QVERIFY(!(c.flags(c.index(0, 2)) & Qt::ItemIsSelectable));
    QVERIFY(c.flags(c.index(0, 2)) & Qt::ItemIsEnabled);
    // With false as the last argument the restriction is lifted, and column 2 can be selected
    // again.
    c.setSelectableLines(0, 0, false);
    QVERIFY(c.flags(c.index(0, 2)) & Qt::ItemIsSelectable);
}

void TestTableModels::brushWritesOncePerRow()
{
    std::unique_ptr<NodeMatrix> node(makeMatrix(8, 2));
    MatrixFixedVTableViewModel v;
    v.setNodeMatrix(node.get());
    // The source cell (1, 0) sets both the text and the column. Row 7 is picked only through its Y
    // cell, yet its name is what changes. Row 4 is picked twice and gets the same text.
    QVERIFY(v.brush(cells(v, {{4, 0}, {4, 1}, {7, 1}}), v.index(1, 0)));
    QCOMPARE(node->getRowNames().at(0).at(4), QStringLiteral("Sample2"));
    QCOMPARE(node->getRowNames().at(0).at(7), QStringLiteral("Sample2"));
    // Row 5 lies between the picked rows and must keep its name, so the brush does not fill the
    // gaps.
    QCOMPARE(node->getRowNames().at(0).at(5), QStringLiteral("Sample6"));
}

QTEST_MAIN(TestTableModels)
#include "test_tablemodels.moc"
