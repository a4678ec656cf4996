/*
 * Exercises the matrix node and the row, column and sub-sets that read from it, using Qt Test and
 * a 60 x 401 sample matrix as the main input. Most structural edits are entries of one table: a
 * single test takes a GUID-keyed snapshot, runs the entry on a fresh matrix, then compares shape,
 * surviving content and GUIDs. The other tests stand alone and cover sorting rules, refused input,
 * sets that outlive edits of their parent, cloning, signals and interpolation. The tests share no
 * mutable state, so what one of them does to a matrix cannot reach the next.
 */
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeProject.h"
#include "support/TestFixtures.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;

namespace {

// Stands for a blank numeric cell throughout. NaN is unequal even to itself, so expectations on it
// go through std::isnan or sameBits, not ==.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Everything of a matrix keyed by GUIDs: a cell is (row GUID, column or Y
// column GUID), a name is (row GUID, name-column GUID), a label is (label-row
// GUID, column GUID), an X value is (X-row GUID, column GUID). An edit that
// keeps lines together leaves every key that survives it with its content.
struct Snapshot
{
    // Data columns and Y columns share the inner hash, so a column moved from data to Y, or back,
    // is still compared as long as it keeps its GUID. Keeping them in two maps would make such a
    // move look like one deletion and one insertion.
    QHash<QString, QHash<QString, double>> cells;    // row -> column or Y column -> value
    QHash<QString, QHash<QString, QString>> names;   // row -> name column -> name
    QHash<QString, QHash<QString, QString>> labels;  // column -> label row -> label
    QHash<QString, QHash<QString, double>> xs;       // column -> X row -> value

    // Reads through the public getters by position and stores by GUID, which is what makes two
    // snapshots comparable after rows or columns have moved. Names and labels are indexed list
    // first, line second: getRowNames()[k][i] is name column k of row i.
    explicit Snapshot(const NodeMatrix& m)
    {
        const QStringList& rows = m.getRowGUIDs();
        const QStringList& cols = m.getColGUIDs();
        for (int i = 0; i < rows.size(); ++i) {
            for (int j = 0; j < cols.size(); ++j)
                cells[rows[i]][cols[j]] = m.getMat(i, j);
            for (int k = 0; k < m.getYcolGUIDs().size(); ++k)
                cells[rows[i]][m.getYcolGUIDs()[k]] = m.getY(i, k);
            for (int k = 0; k < m.getRowNamesGUIDs().size(); ++k)
                names[rows[i]][m.getRowNamesGUIDs()[k]] = m.getRowNames()[k][i];
        }
        for (int j = 0; j < cols.size(); ++j) {
            for (int k = 0; k < m.getColNamesGUIDs().size(); ++k)
                labels[cols[j]][m.getColNamesGUIDs()[k]] = m.getColNames()[k][j];
            for (int k = 0; k < m.getXrowGUIDs().size(); ++k)
                xs[cols[j]][m.getXrowGUIDs()[k]] = m.getX(k, j);
        }
    }

    // Every key present in both snapshots holds the same content; returns
    // the first difference.
    QString differenceTo(const Snapshot& after) const
    {
        // Walks the later snapshot and looks each key up in the earlier one, so inserted lines are
        // skipped here and deleted ones are not visited at all. An empty result therefore says
        // nothing about lost lines; callers also compare the shape or the GUID lists.
        for (auto r = after.cells.begin(); r != after.cells.end(); ++r) {
            const auto before = cells.find(r.key());
            if (before == cells.end())
                continue;
            for (auto c = r.value().begin(); c != r.value().end(); ++c) {
                const auto b = before.value().find(c.key());
                // Bitwise comparison lets a NaN match a NaN. With != the blank cell that
                // gasoline() plants would be reported as changed after any edit that leaves it in
                // place.
                if (b != before.value().end() && !TestSupport::sameBits(b.value(), c.value()))
                    return QStringLiteral("value of row %1 column %2: %3 became %4")
                        .arg(r.key(), c.key()).arg(b.value()).arg(c.value());
            }
        }
        // For a row unknown to the earlier snapshot, value() gives an empty inner hash, so
        // contains() is false and the short-circuit skips the pair.
        for (auto r = after.names.begin(); r != after.names.end(); ++r)
            for (auto c = r.value().begin(); c != r.value().end(); ++c)
                if (names.value(r.key()).contains(c.key()) && names[r.key()][c.key()] != c.value())
                    return QStringLiteral("name of row %1 changed").arg(r.key());
        for (auto r = after.labels.begin(); r != after.labels.end(); ++r)
            for (auto c = r.value().begin(); c != r.value().end(); ++c)
                if (labels.value(r.key()).contains(c.key()) && labels[r.key()][c.key()] != c.value())
                    return QStringLiteral("label of column %1 changed").arg(r.key());
        // X values take the bitwise comparison too, because columns without a position on the axis
        // hold NaN there.
        for (auto r = after.xs.begin(); r != after.xs.end(); ++r)
            for (auto c = r.value().begin(); c != r.value().end(); ++c)
                if (xs.value(r.key()).contains(c.key()) && !TestSupport::sameBits(xs[r.key()][c.key()], c.value()))
                    return QStringLiteral("X of column %1 changed").arg(r.key());
        return QString();
    }
};

// Shape of a matrix: rows, columns, name columns, Y columns, label rows, X rows.
struct Shape
{
    // Signed, because Edit reuses this struct for differences: deleting three rows is n = -3.
    int n, m, k, q, l, p;
    bool operator==(const Shape& o) const
    {
        return n == o.n && m == o.m && k == o.k && q == o.q && l == o.l && p == o.p;
    }
};

// getMat() is null while a matrix has no values, hence the guard on both counts. Armadillo's sizes
// are unsigned, and the int casts keep the braced initialisation from being a narrowing error.
Shape shapeOf(const NodeMatrix& m)
{
    return {int(m.getMat() ? m.getMat()->n_rows : 0), int(m.getMat() ? m.getMat()->n_cols : 0),
            m.getRowNamesNum(), int(m.getY()->n_cols), m.getColNamesNum(), int(m.getX()->n_rows)};
}

// QCOMPARE finds this overload through argument-dependent lookup, so it has to stay in the
// namespace of Shape. It prints both shapes when they differ, for example "60x401 K1 q1 L1 p1" for
// gasoline(), and QCOMPARE frees the returned buffer.
char* toString(const Shape& s)
{
    return QTest::toString(QStringLiteral("%1x%2 K%3 q%4 L%5 p%6").arg(s.n).arg(s.m).arg(s.k).arg(s.q)
                               .arg(s.l).arg(s.p));
}

// Indexes of whole rows, whole columns or single cells of a table of the
// given size, for the selection-taking operations.
struct Table
{
    // Holds no matrix content; it exists because a QModelIndex can only be made by a model. The
    // indexes refer to this model, so the table has to outlive the lists it returns.
    QStandardItemModel model;
    Table(int rows, int cols) : model(rows, cols) {}
    // The width passed in must be the full column count of the matrix. The delete entries of
    // kEdits hand whole rows, whole columns and loose cells to the same method, and the extent of
    // the selection alone decides whether lines go or cells are blanked.
    QModelIndexList rows(const QList<int>& rs, int cols)
    {
        QModelIndexList out;
        for (int r : rs)
            for (int c = 0; c < cols; ++c)
                out.append(model.index(r, c));
        return out;
    }
    // Mirror image of rows(): the number of rows given has to cover the full height, 60 for the
    // sample matrix.
    QModelIndexList cols(const QList<int>& cs, int rows)
    {
        QModelIndexList out;
        for (int c : cs)
            for (int r = 0; r < rows; ++r)
                out.append(model.index(r, c));
        return out;
    }
    // Each pair is (row, column) in the table the operation works on. For the fixed-column and
    // fixed-row tables these are positions in that table, not in the value matrix.
    QModelIndexList cells(const QList<QPair<int, int>>& rc)
    {
        QModelIndexList out;
        for (const auto& p : rc)
            out.append(model.index(p.first, p.second));
        return out;
    }
};

// Returns null when the fixture cannot be loaded, so callers check the pointer before using it.
// The result has one name column, one Y column, one label row and one X row, and the position
// arguments in kEdits rely on that layout.
std::unique_ptr<NodeMatrix> gasoline()
{
    std::unique_ptr<NodeMatrix> m(TestFixtures::loadGasoline());
    if (m) {
        // A second label row, so that label rows take part in the edits.
        m->fixRowTableAppendFixRow();
        // A different label per column, so a label that ends up on the wrong column shows as a
        // difference.
        for (int j = 0; j < m->getMatCol(); ++j)
            m->setColName(0, j, QStringLiteral("nm%1").arg(j));
        // The blank sits in column 7, the column the value sorts use, so those sorts have to place
        // a NaN as well as numbers.
        m->setMat(4, 7, kNaN);
    }
    return m;
}

// One entry of the edit table. The shared test applies run to a fresh matrix and judges the result
// by the remaining members.
struct Edit
{
    const char* name;
    // Returns the operation's own success flag, which the test requires to be true. The table
    // argument is there for operations that take a selection.
    std::function<bool(NodeMatrix&, Table&)> run;
    Shape change;                                   // added to the shape
    // May be nullptr, which leaves the std::function empty; the test looks at that before calling
    // it.
    std::function<QString(const NodeMatrix&)> check; // extra expectation, empty text when met
    // The default lets entries that blank nothing leave this out. Cells are named by their old
    // positions because the test turns them into GUIDs before it runs the edit.
    QList<QPair<int, int>> emptied = {};            // cells (positions before the edit) that become NaN
};

// Checks either direction, depending on inc. prev starts at the infinity that no first value can
// violate, equal neighbours pass, and NaN may only follow the numbers. With inc, 1, 3, NaN passes,
// while 1, NaN, 3 gives "a number after NaN at row 2".
QString ascending(const NodeMatrix& m, int col, bool inc)
{
    double prev = inc ? -INFINITY : INFINITY;
    bool seenNaN = false;
    for (int i = 0; i < m.getRowGUIDs().size(); ++i) {
        const double v = m.getMat(i, col);
        // Comparisons with NaN are false both ways, so without this branch a misplaced NaN would
        // pass and, once stored in prev, let the next number pass too.
        if (std::isnan(v)) {
            seenNaN = true;
            continue;
        }
        if (seenNaN)
            return QStringLiteral("a number after NaN at row %1").arg(i);
        if (inc ? v < prev : v > prev)
            return QStringLiteral("row %1 out of order").arg(i);
        prev = v;
    }
    return QString();
}

} // namespace

// Qt Test runs the private slots as tests in the order declared, except that a slot ending in
// _data supplies the rows for the slot of the same name without the suffix. The class has no
// members; every test builds its own nodes.
class TestMatrix : public QObject
{
    Q_OBJECT
private slots:
    void gasolineFixture();
    void editsKeepLinesTogether_data();
    void editsKeepLinesTogether();
    void sortOrdersRows();
    void resetDataRefusesInconsistentSizes();
    void resetDataFitsNames();
    void constructorFromValues();
    void setsFollowTheirSamples();
    void setsOfAllLinesFollowTheParent();
    void setSortsOwnOrder();
    void setMinMaxAndHeads();
    void convertSetToMatrix();
    void cloneKeepsLineGUIDs();
    void cellAnnouncements();
    void interpolationAndAppending();
    void descriptionFollowsNameAndSize();
};

// Pins the facts about the sample data that other tests use as literals: the size, G1 as the first
// name, 85.3 as its octane and an axis that runs from 900 to 1700.
void TestMatrix::gasolineFixture()
{
    std::unique_ptr<NodeMatrix> m(TestFixtures::loadGasoline());
    QVERIFY(m);
    // The cast is needed because QCOMPARE wants both sides of one type and Armadillo counts in an
    // unsigned one.
    QCOMPARE(int(m->getMat()->n_rows), 60);
    QCOMPARE(int(m->getMat()->n_cols), 401);
    QCOMPARE(m->getRowNames().size(), 1);
    QCOMPARE(m->getRowNames().at(0).at(0), QString("G1"));
    QCOMPARE(m->getRowNamesTitles().at(0), QString("sample"));
    QCOMPARE(m->getY(0, 0), 85.3);
    QCOMPARE(m->getY_Title().at(0), QString("octane"));
    QCOMPARE(m->getX(0, 0), 900.0);
    QCOMPARE(m->getX(0, 400), 1700.0);
    QCOMPARE(m->getMat(0, 0), -0.050193);
    QCOMPARE(m->getRowGUIDs().size(), 60);
    QCOMPARE(m->getColGUIDs().size(), 401);
    // One fixed row is the X row; the two fixed columns are the name column and then the Y column.
    // That order is why fixed column 0 means the name and 1 the octane in later calls.
    QCOMPARE(m->getFixedRowNum(), 1);
    QCOMPARE(m->getFixedColNum(), 2);
}

// Every entry starts from its own gasoline() matrix, so entries do not build on each other. The
// six numbers are the change in rows, columns, name columns, Y columns, label rows and X rows. In
// the last entry submat's bounds are inclusive, so 0 to 49 and 0 to 199 keep 50 x 200, which is 10
// rows and 201 columns fewer.
static const Edit kEdits[] = {
    {"sort increasing by a value column", [](NodeMatrix& m, Table&) { return m.cTableSortInc(7); },
     {0, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) { return ascending(m, 7, true); }},
    {"sort decreasing by a value column", [](NodeMatrix& m, Table&) { return m.cTableSortDec(7); },
     {0, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) { return ascending(m, 7, false); }},
    {"sort increasing by Y", [](NodeMatrix& m, Table&) { return m.fixColTableSortInc(1); },
     {0, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         // The sort was asked for fixed column 1, which is Y column 0 because one name column
         // stands before it.
         for (int i = 1; i < 60; ++i)
             if (m.getY(i, 0) < m.getY(i - 1, 0))
                 return QStringLiteral("Y out of order at %1").arg(i);
         return QString();
     }},
    {"sort decreasing by Y", [](NodeMatrix& m, Table&) { return m.fixColTableSortDec(1); },
     {0, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         return m.getY(0, 0) >= m.getY(59, 0) ? QString() : QStringLiteral("not decreasing");
     }},
    {"sort by sample name", [](NodeMatrix& m, Table&) { return m.fixColTableSortDec(0); },
     {0, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         // Names such as G9 are not plain numbers, so they compare as text: G9 ranks above G10 and
         // comes first in decreasing order. On failure the name actually found is the message.
         return m.getRowNames()[0][0] == QLatin1String("G9") ? QString() : m.getRowNames()[0][0];
     }},
    {"insert rows", [](NodeMatrix& m, Table&) { return m.cTableInsert(10, 3, true); },
     {3, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         // Three rows inserted at 10 occupy 10, 11 and 12. A different kind of content is probed
         // in each: the name in 10, a value in 11 and the Y in 12. Numbers start as NaN and names
         // as empty text.
         return std::isnan(m.getMat(11, 0)) && std::isnan(m.getY(12, 0)) && m.getRowNames()[0][10].isEmpty()
                    ? QString() : QStringLiteral("new row not empty");
     }},
    {"insert rows at a selection", [](NodeMatrix& m, Table& t) { return m.cTableInsert(t.rows({5, 6}, 401), 0); },
     {2, 0, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         // Two selected rows with 0 as the second argument give two new rows at 5 and 6, pushing
         // the former row 5 down to 7. The label-row entry further on passes 2 with a single
         // selected cell and also gains two.
         return std::isnan(m.getMat(5, 0)) && std::isnan(m.getMat(6, 3)) && !std::isnan(m.getMat(7, 0))
                    ? QString() : QStringLiteral("rows not inserted at 5");
     }},
    {"append rows", [](NodeMatrix& m, Table&) { return m.cTableAppend(2, true); }, {2, 0, 0, 0, 0, 0}, nullptr},
    {"append columns", [](NodeMatrix& m, Table&) { return m.cTableAppend(4, false); },
     {0, 4, 0, 0, 0, 0}, [](const NodeMatrix& m) {
         // The four new columns are 401 to 404, and a column without a position on the axis gets
         // NaN as its X.
         return std::isnan(m.getX(0, 402)) && std::isnan(m.getMat(0, 404)) ? QString() : QStringLiteral("new column");
     }},
    {"insert columns", [](NodeMatrix& m, Table&) { return m.cTableInsert(0, 1, false); }, {0, 1, 0, 0, 0, 0}, nullptr},
    {"delete rows", [](NodeMatrix& m, Table& t) { return m.cTableDelete(t.rows({2, 5, 59}, 401)); },
     {-3, 0, 0, 0, 0, 0}, nullptr},
    {"delete columns", [](NodeMatrix& m, Table& t) { return m.cTableDelete(t.cols({0, 7, 400}, 60)); },
     {0, -3, 0, 0, 0, 0}, nullptr},
    {"delete cells", [](NodeMatrix& m, Table& t) { return m.cTableDelete(t.cells({{1, 1}, {2, 3}})); },
     {0, 0, 0, 0, 0, 0}, nullptr, {{1, 1}, {2, 3}}},
    {"data to Y", [](NodeMatrix& m, Table&) { return m.cTableConvertY({3, 1}); },
     {0, -2, 0, 2, 0, 0}, [](const NodeMatrix& m) {
         // Converted columns go behind the existing octane column and take their label as title.
         // They keep matrix order, not the order of the list {3, 1}, so index 1 is nm1.
         return m.getY_Title()[1] == QLatin1String("nm1") ? QString() : m.getY_Title()[1];
     }},
    {"Y to data", [](NodeMatrix& m, Table&) { return m.fixColYConvertData({0}); },
     {0, 1, 0, -1, 0, 0}, [](const NodeMatrix& m) {
         // The index in the list counts Y columns alone. The former Y column lands behind the 401
         // data columns, its title becomes the label, and its X is NaN as it has no place on the
         // axis.
         return m.getColNames()[0][401] == QLatin1String("octane") && std::isnan(m.getX(0, 401))
                    ? QString() : QStringLiteral("converted column");
     }},
    {"insert a name column", [](NodeMatrix& m, Table& t) { return m.fixColTableInsertFixCol(t.cells({{0, 0}})); },
     {0, 0, 1, 0, 0, 0}, [](const NodeMatrix& m) {
         // Insertion happens before the selected column, so the old names move from index 0 to 1.
         return m.getRowNames()[0][0].isEmpty() && m.getRowNames()[1][0] == QLatin1String("G1")
                    ? QString() : QStringLiteral("name column not inserted first");
     }},
    {"insert a Y column", [](NodeMatrix& m, Table& t) { return m.fixColTableInsertY(t.cells({{3, 1}})); },
     {0, 0, 0, 1, 0, 0}, [](const NodeMatrix& m) {
         // Cell (3, 1) lies in fixed column 1, the Y column; its row plays no part. The octane
         // values move to Y column 1.
         return std::isnan(m.getY(0, 0)) && m.getY(0, 1) == 85.3 ? QString() : QStringLiteral("Y not inserted first");
     }},
    {"append a name column", [](NodeMatrix& m, Table&) { return m.fixColTableAppendFixCol(); }, {0, 0, 1, 0, 0, 0}, nullptr},
    {"append a Y column", [](NodeMatrix& m, Table&) { return m.fixColTableAppendY(); }, {0, 0, 0, 1, 0, 0}, nullptr},
    {"delete the Y column", [](NodeMatrix& m, Table& t) { return m.fixColTableDelete(t.cells({{0, 1}, {9, 1}})); },
     {0, 0, 0, -1, 0, 0}, [](const NodeMatrix& m) {
         // The two selected cells share a column, so one column goes. The test attached a class
         // table to this Y column beforehand, and deleting the column has to drop the table with
         // it.
         return m.getSampleClassTables().isEmpty() ? QString() : QStringLiteral("class table of a deleted column");
     }},
    {"delete the name column", [](NodeMatrix& m, Table& t) { return m.fixColTableDelete(t.cells({{0, 0}})); },
     {0, 0, -1, 0, 0, 0}, nullptr},
    {"insert label rows", [](NodeMatrix& m, Table& t) { return m.fixRowTableInsertFixRow(t.cells({{0, 0}}), 2); },
     {0, 0, 0, 0, 2, 0}, nullptr},
    {"insert an X row", [](NodeMatrix& m, Table& t) { return m.fixRowTableInsertX(t.cells({{1, 0}}), 0); },
     {0, 0, 0, 0, 0, 1}, [](const NodeMatrix& m) {
         // Row 1 of the fixed-row table is X row 0, because the label row comes first. The old
         // axis, starting at 900, is pushed to X row 1.
         return std::isnan(m.getX(0, 0)) && m.getX(1, 0) == 900.0 ? QString() : QStringLiteral("X not inserted first");
     }},
    {"append label and X rows", [](NodeMatrix& m, Table&) { return m.fixRowTableAppendFixRow() && m.fixRowTableAppendX(); },
     {0, 0, 0, 0, 1, 1}, nullptr},
    {"delete label and X rows", [](NodeMatrix& m, Table& t) { return m.fixRowTableDelete(t.cells({{0, 3}, {1, 3}})); },
     {0, 0, 0, 0, -1, -1}, nullptr},
    {"shrink the values", [](NodeMatrix& m, Table&) { return m.setMat(arma::mat(m.getMat()->submat(0, 0, 49, 199))); },
     {-10, -201, 0, 0, 0, 0}, nullptr},
};

void TestMatrix::editsKeepLinesTogether_data()
{
    // Only the index travels through the data table, since an Edit has no registered meta type.
    // The column name and the int type have to match the QFETCH in the test.
    QTest::addColumn<int>("edit");
    for (int i = 0; i < int(sizeof(kEdits) / sizeof(kEdits[0])); ++i)
        QTest::newRow(kEdits[i].name) << i;
}

// Runs one table entry and applies the checks common to all: the edit reports success, the shape
// changes by exactly the stated amounts, content stays with its GUIDs, GUIDs stay unique and the
// structure revision moves along with the shape.
void TestMatrix::editsKeepLinesTogether()
{
    QFETCH(int, edit);
    const Edit& e = kEdits[edit];
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    // Gives the Y column something that depends on its GUID, which the deletion entry later
    // expects to vanish. It is done before the revision is read, so it cannot be mistaken for an
    // effect of the edit.
    m->setSampleClassTables({{m->getYcolGUIDs().at(0), {{1, ClassProperty{QStringLiteral("low"), 1, Qt::blue, 0}}}}});
    Snapshot before(*m);
    // Writes the intended blanks into the earlier snapshot, so the comparison accepts those cells
    // and still reports any other one that changed.
    for (const auto& cell : e.emptied)
        before.cells[m->getRowGUIDs()[cell.first]][m->getColGUIDs()[cell.second]] = kNaN;
    const Shape s0 = shapeOf(*m);
    const quint64 revision = m->structureRevision();
    // Larger than any position the entries use, such as column 400, because the model gives an
    // invalid index for a position outside it.
    Table table(100, 500);

    QVERIFY(e.run(*m, table));

    const Shape expected{s0.n + e.change.n, s0.m + e.change.m, s0.k + e.change.k, s0.q + e.change.q,
                         s0.l + e.change.l, s0.p + e.change.p};
    // This catches lost or surplus lines, which the snapshot comparison passes over.
    QCOMPARE(shapeOf(*m), expected);
    const QString diff = before.differenceTo(Snapshot(*m));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    if (e.check) {
        const QString problem = e.check(*m);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
    // Line GUIDs stay unique and the revision moves with the structure.
    QSet<QString> all;
    // All six kinds of line go into one set, so a GUID shared between, say, a row and a column is
    // caught as well. After inserting three rows the set must hold 63 + 401 + 1 + 1 + 1 + 1 = 468
    // entries.
    for (const QStringList* l : {&m->getRowGUIDs(), &m->getColGUIDs(), &m->getXrowGUIDs(), &m->getYcolGUIDs(),
                                 &m->getRowNamesGUIDs(), &m->getColNamesGUIDs()})
        for (const QString& g : *l)
            all.insert(g);
    QCOMPARE(all.size(), expected.n + expected.m + expected.k + expected.q + expected.l + expected.p);
    // A new revision is demanded only when the shape changed; for sorts and blanked cells the test
    // leaves it open.
    if (!(expected == s0))
        QVERIFY(m->structureRevision() != revision);
}

void TestMatrix::sortOrdersRows()
{
    // Ties keep their order, NaN goes last both ways, names that are all
    // numbers sort as numbers.
    const arma::mat v = arma::vec{3, kNaN, 1, 3, 2};
    // Rows g[0] to g[4] hold 3, NaN, 1, 3, 2. Increasing gives 1, 2, 3, 3, NaN, with g[0] before
    // g[3] as they started.
    NodeMatrix m(QStringLiteral("m"), v, true, true);
    const QStringList g = m.getRowGUIDs();
    QVERIFY(m.cTableSortInc(0));
    QCOMPARE(m.getRowGUIDs(), (QStringList{g[2], g[4], g[0], g[3], g[1]}));
    // Decreasing is not the reverse of increasing: the tied g[0] and g[3] keep their order and the
    // NaN row stays last.
    QVERIFY(m.cTableSortDec(0));
    QCOMPARE(m.getRowGUIDs(), (QStringList{g[0], g[3], g[4], g[2], g[1]}));
    // The rows have been reordered by now, so names are assigned by looking up the GUID. After
    // g[1] is cleared, the names 2, 4, 6, 10 sort as numbers with the empty one last; as text, 10
    // would have come first.
    for (int i = 0; i < 5; ++i)
        m.setRowName(m.rowIndexOf(g[i]), 0, QString::number(10 - 2 * i));   // 10 8 6 4 2
    m.setRowName(m.rowIndexOf(g[1]), 0, QString());
    QVERIFY(m.fixColTableSortInc(0));
    QCOMPARE(m.getRowGUIDs(), (QStringList{g[4], g[3], g[2], g[0], g[1]}));
    // Both indexes lie past the end, as there is one value column and one name column; the calls
    // refuse with false.
    QVERIFY(!m.cTableSortInc(1));
    QVERIFY(!m.fixColTableSortInc(2));
}

// A refused reset has to leave the node exactly as it was, so name, shape, revision, GUIDs,
// content and signal count are compared after a run of bad calls.
void TestMatrix::resetDataRefusesInconsistentSizes()
{
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    const Snapshot before(*m);
    const Shape shape = shapeOf(*m);
    const quint64 revision = m->structureRevision();
    const QString name = m->GetName();
    QSignalSpy spy(m.get(), &NodeMatrix::updataModel);

    const arma::mat data = *m->getMat();
    QStringList rows = m->getRowGUIDs(), cols = m->getColGUIDs();
    // Varies only the row GUIDs, column GUIDs, Y values and Y GUIDs; the rest comes from the
    // matrix itself. Each call below thus has one inconsistency, and the new name "other" would
    // show if a refusal still altered something.
    auto call = [&](const QStringList& r, const QStringList& c, const arma::mat& y, const QStringList& yg) {
        return m->resetData(QStringLiteral("other"), data, m->getRowNames(), m->getColNames(),
                            m->getRowNamesTitles(), m->getColNamesTitles(), m->getRowNamesGUIDs(),
                            m->getColNamesGUIDs(), r, c, m->getSampleClassTables(), y, m->getY_Title(), yg,
                            *m->getX(), m->getX_Title(), m->getXrowGUIDs(), nullptr, true);
    };
    QVERIFY(!call(rows.mid(1), cols, *m->getY(), m->getYcolGUIDs()));                 // a row GUID short
    QVERIFY(!call(rows, cols + QStringList{"x"}, *m->getY(), m->getYcolGUIDs()));      // a column GUID too many
    QStringList dup = rows;
    // The list keeps its 60 entries, so the repeated GUID is the sole defect. It is borrowed from
    // a column, which shows that uniqueness spans rows and columns.
    dup[3] = cols[0];
    QVERIFY(!call(dup, cols, *m->getY(), m->getYcolGUIDs()));                          // a GUID used twice
    QVERIFY(!call(rows, cols, m->getY()->head_rows(59), m->getYcolGUIDs()));           // Y one row short
    QVERIFY(!call(rows, cols, *m->getY(), QStringList()));                             // Y without GUID
    // This overload takes no line GUIDs, yet still checks sizes: Y has 59 rows for 60 samples
    // here, and X has 400 positions for 401 columns in the next call.
    QVERIFY(!m->resetData(QString(), data, {}, {}, {}, {}, {}, arma::mat(59, 1), {}, arma::mat(), {}, nullptr, true));
    QVERIFY(!m->resetData(QString(), data, {}, {}, {}, {}, {}, arma::mat(), {}, arma::mat(1, 400), {}, nullptr, true));

    QCOMPARE(m->GetName(), name);
    QCOMPARE(shapeOf(*m), shape);
    QCOMPARE(m->structureRevision(), revision);
    QCOMPARE(m->getRowGUIDs(), rows);
    QVERIFY(before.differenceTo(Snapshot(*m)).isEmpty());
    QCOMPARE(spy.count(), 0);

    // The same call with consistent sizes is taken whole.
    rows.swapItemsAt(0, 1);
    // With two GUIDs exchanged and the data unchanged, the call also shows that the caller's GUID
    // order is adopted as given and that a successful reset signals once.
    QVERIFY(call(rows, cols, *m->getY(), m->getYcolGUIDs()));
    QCOMPARE(m->GetName(), QString("other"));
    QCOMPARE(m->getRowGUIDs(), rows);
    QCOMPARE(spy.count(), 1);
}

void TestMatrix::resetDataFitsNames()
{
    // Name lists of another length are fitted, missing titles get defaults,
    // class tables follow their Y column by title.
    NodeProject project;
    // resetData below makes the project the parent of this node, and the test does not delete the
    // node itself.
    auto* node = new NodeMatrix;
    NodeMatrix& m = *node;
    QVERIFY(!m.getMat());
    QVERIFY(m.isMatEmpty() && m.isX_Empty());
    const arma::mat data(3, 2, arma::fill::ones);
    // Four names for three rows are cut to three and one label for two columns is padded with
    // empty text. The class table arrives under the Y title "y" and must end up under the GUID
    // generated for that column.
    QVERIFY(m.resetData(QStringLiteral("r"), data, {{"a", "b", "c", "d"}}, {{"v1"}}, {}, {QStringLiteral("vars")},
                        {{QStringLiteral("y"), {{1, ClassProperty{QStringLiteral("one"), 1, Qt::red, 3}}}}}, arma::mat(3, 1, arma::fill::zeros),
                        {}, arma::mat(), {}, &project, true));
    QCOMPARE(m.GetParent(), &project);
    QCOMPARE(m.getRowNames().at(0), (QStringList{"a", "b", "c"}));
    QCOMPARE(m.getColNames().at(0), (QStringList{"v1", ""}));
    QCOMPARE(m.getRowNamesTitles().at(0), QString("Sam. Name"));
    QCOMPARE(m.getY_Title().at(0), QString("y"));
    QCOMPARE(m.getSampleClassTables().keys(), QStringList{m.getYcolGUIDs().at(0)});
    QVERIFY(m.isX_Empty());
    // Without an axis, getX() still returns a matrix, one with no rows but the right number of
    // columns, so code may ask for its width.
    QCOMPARE(int(m.getX()->n_cols), 2);
    QVERIFY(m.getRowX().is_empty());
}

void TestMatrix::constructorFromValues()
{
    const arma::mat v(2, 3, arma::fill::randu);
    NodeMatrix m(QStringLiteral("Data"), v, true, true);
    // With both flags set, default names count from 1: #1, #2 for rows and V1 to V3 for columns.
    // With both off there are no fixed lines, yet rows still receive GUIDs.
    QCOMPARE(m.getRowNames().at(0), (QStringList{"#1", "#2"}));
    QCOMPARE(m.getColNames().at(0), (QStringList{"V1", "V2", "V3"}));
    QCOMPARE(m.getMat(1, 2), v(1, 2));
    NodeMatrix bare(QStringLiteral("Data"), v, false, false);
    QCOMPARE(bare.getFixedRowNum() + bare.getFixedColNum(), 0);
    QCOMPARE(bare.getRowGUIDs().size(), 2);
    NodeMatrixDataRef ref(QStringLiteral("Scores"), v, false, false);
    QCOMPARE(ref.GetNodeType(), NodeType::MatrixDataRef);
    QCOMPARE(ref.getMat(0, 1), v(0, 1));
    // An empty matrix takes values: every line gets its GUID, no y or x rows.
    NodeMatrix empty;
    QVERIFY(empty.setMat(v));
    QCOMPARE(empty.getRowGUIDs().size(), 2);
    QCOMPARE(empty.getColGUIDs().size(), 3);
    QCOMPARE(empty.getMat(1, 2), v(1, 2));
}

void TestMatrix::setsFollowTheirSamples()
{
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    // Deliberately out of matrix order, as a set has to keep the order in which its lines were
    // given.
    const QStringList rows = {m->getRowGUIDs()[20], m->getRowGUIDs()[3], m->getRowGUIDs()[10]};
    const QStringList cols = {m->getColGUIDs()[5], m->getColGUIDs()[400]};
    NodeMatrixSubSet set(QStringLiteral("s"), m.get(), rows, cols);
    QCOMPARE(set.getMatRowNum(), 3);
    QCOMPARE(set.getMatColNum(), 2);
    QCOMPARE(set.getRowGUIDs(), rows);
    const double v = m->getMat(3, 400);
    // Set cell (1, 1) is parent row 3, the second GUID listed, and parent column 400. Row 3 is the
    // sample G4, since names count from 1.
    QCOMPARE(set.getMatData(1, 1), v);
    QCOMPARE(set.getFixedColHead(1, 0), QString("G4"));

    QSignalSpy views(&set, &NodeMatrixSubSet::signal_updateView);
    QSignalSpy deleted(&set, &NodeMatrixSubSet::signal_deletedGUIDs);
    QVERIFY(m->cTableSortDec(400));
    // Makes sure the sort really moved the sample; had it stayed at row 3, the checks that follow
    // would pass even for a set that remembered positions.
    QVERIFY(m->rowIndexOf(rows[1]) != 3);
    QCOMPARE(set.getRowGUIDs(), rows);
    QCOMPARE(set.getMatData(1, 1), v);
    QCOMPARE(set.getFixedColHead(1, 0), QString("G4"));
    QCOMPARE(set.getY(1, 0), 83.4);   // octane of G4
    QVERIFY(views.count() >= 1);

    QVERIFY(m->cTableInsert(0, 5, true));
    QCOMPARE(set.getMatData(1, 1), v);

    Table t(100, 500);
    // Deletes one row of the set and parent row 0, one of the five blank rows just inserted. The
    // set shrinks from three rows to two, and its signal carries only the GUID that belonged to
    // it.
    QVERIFY(m->cTableDelete(t.rows({m->rowIndexOf(rows[0]), 0}, 401)));
    QCOMPARE(set.getMatRowNum(), 2);
    QCOMPARE(set.getRowGUIDs(), (QStringList{rows[1], rows[2]}));
    QCOMPARE(set.getMatData(0, 1), v);
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(deleted.at(0).at(0).toStringList(), QStringList{rows[0]});

    // Constructed from positions: the same lines.
    NodeMatrixSubSet byIndex(QStringLiteral("i"), m.get(), QVector<int>{m->rowIndexOf(rows[1]), 999},
                             QVector<int>{m->colIndexOf(cols[1])});
    // Position 999 does not exist in the parent and is dropped without failing the construction,
    // which leaves one row.
    QCOMPARE(byIndex.getMatRowNum(), 1);
    QCOMPARE(byIndex.getMatData(0, 0), v);

    // The parent goes: the set reads nothing, and no dangling pointer.
    m.reset();
    // The set outlives its parent here. It has to notice the destruction, then report no rows,
    // read NaN and return null from the conversion.
    QVERIFY(!set.getParentMatrix());
    QCOMPARE(set.getMatRowNum(), 0);
    QVERIFY(std::isnan(set.getMatData(0, 0)));
    QVERIFY(!set.Convert2Matrix());
}

// A row set fixes its rows and shows all columns of the parent; a column set does the reverse.
// Lines appended to the parent must therefore appear in the open direction and leave the chosen
// one alone.
void TestMatrix::setsOfAllLinesFollowTheParent()
{
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    NodeMatrixRowSet rows(QStringLiteral("r"), m.get(), QStringList{m->getRowGUIDs()[2], m->getRowGUIDs()[1]});
    NodeMatrixColSet cols(QStringLiteral("c"), m.get(), QVector<int>{7, 8});
    QCOMPARE(rows.GetNodeType(), NodeType::RowSet);
    QCOMPARE(cols.GetNodeType(), NodeType::ColSet);
    QCOMPARE(rows.getMatColNum(), 401);
    QCOMPARE(cols.getMatRowNum(), 60);
    QCOMPARE(rows.getFixedRowNum(), 2);   // the label row and the X row
    QCOMPARE(rows.getFixedColNum(), 2);

    QVERIFY(m->cTableAppend(2, false));
    QVERIFY(m->cTableAppend(3, true));
    // Two more columns take the row set from 401 to 403 while it stays at two rows; three more
    // rows take the column set from 60 to 63 while it stays at two columns.
    QCOMPARE(rows.getMatColNum(), 403);
    QCOMPARE(rows.getMatRowNum(), 2);
    QCOMPARE(cols.getMatRowNum(), 63);
    QCOMPARE(cols.getMatColNum(), 2);
    QCOMPARE(rows.getColGUIDs(), m->getColGUIDs());
    QCOMPARE(cols.getMatData(0, 1), m->getMat(0, 8));
}

// Sorting a set rearranges only what the set shows, so the parent's GUID order is recorded first
// and compared after the sort.
void TestMatrix::setSortsOwnOrder()
{
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    const QStringList parentOrder = m->getRowGUIDs();
    NodeMatrixColSet set(QStringLiteral("c"), m.get(), QVector<int>{0});
    QVERIFY(set.fixColTabSortInc(1));                 // by octane
    QCOMPARE(m->getRowGUIDs(), parentOrder);          // parent untouched
    for (int i = 1; i < set.getMatRowNum(); ++i)
        QVERIFY(set.getY(i, 0) >= set.getY(i - 1, 0));
    QVERIFY(set.cTabSortDec(0));
    for (int i = 1; i < set.getMatRowNum(); ++i)
        QVERIFY(set.getMatData(i, 0) <= set.getMatData(i - 1, 0));
    // A sample the parent gains still shows, after the sorted ones.
    QVERIFY(m->cTableAppend(1, true));
    // A sorted set still follows its parent: the appended sample brings it from 60 to 61 rows and
    // is placed at the end instead of being sorted in.
    QCOMPARE(set.getMatRowNum(), 61);
    QCOMPARE(set.getRowGUIDs().last(), m->getRowGUIDs().last());
    QVERIFY(set.fixColTabSortInc(0));
    QCOMPARE(set.getFixedColHead(0, 0), QString("G1"));
    // Text order again, so G10 follows directly on G1. The unnamed sample goes last, at index 60.
    QCOMPARE(set.getFixedColHead(1, 0), QString("G10"));
    QCOMPARE(set.getFixedColHead(60, 0), QString());   // the new sample has no name
}

void TestMatrix::setMinMaxAndHeads()
{
    // The infinity and the middle column lie outside the set built below, which covers rows 0 and
    // 1 and columns 0 and 2, that is {1, NaN} and {-2, 3}. Leaking in a foreign cell would shift
    // the limits to 5, 7 or infinity.
    arma::mat v = {{1, 5, kNaN}, {-2, 7, 3}, {INFINITY, 0, 4}};
    NodeMatrix m(QStringLiteral("m"), v, true, true);
    QVERIFY(m.fixColTableAppendY() && m.fixRowTableAppendX());
    m.setY(0, 0, 10);
    m.setY(1, 0, -1);
    m.setX(0, 0, 900.5);
    m.setX(0, 1, 0.1);
    NodeMatrixSubSet s(QStringLiteral("s"), &m, QVector<int>{0, 1}, QVector<int>{0, 2});
    // 42 occurs nowhere in the data, so an output that was not written can be recognised.
    double lo = 42, hi = 42;
    QVERIFY(s.getMatDataRowMinMax(0, lo, hi));       // 1 and NaN
    QCOMPARE(lo, 1.0);
    QCOMPARE(hi, 1.0);
    // Index 1 is the set's own column, parent column 2. The NaN is ignored and 3 is both limits.
    QVERIFY(s.getMatDataColMinMax(1, lo, hi));       // NaN and 3
    QCOMPARE(lo, 3.0);
    QVERIFY(s.getMatDataMinMax(lo, hi));
    QCOMPARE(lo, -2.0);
    QCOMPARE(hi, 3.0);
    QVERIFY(s.getY_MinMax(0, lo, hi));
    QCOMPARE(lo, -1.0);
    QCOMPARE(hi, 10.0);
    // The set's columns have the X values 900.5 and NaN; the 0.1 belongs to parent column 1, which
    // the set does not hold.
    QVERIFY(s.getX_MinMax(0, lo, hi));               // 900.5 and NaN
    QCOMPARE(hi, 900.5);
    lo = hi = 42;
    NodeMatrixSubSet empty(QStringLiteral("e"), &m, QVector<int>{0}, QVector<int>{2});
    // The only cell is NaN, so there is no minimum to report: the call returns false and leaves
    // the outputs untouched. An index outside the set is refused as well.
    QVERIFY(!empty.getMatDataColMinMax(0, lo, hi));
    QCOMPARE(lo, 42.0);
    QVERIFY(!s.getMatDataRowMinMax(5, lo, hi));

    // Heads count label rows before X rows and name columns before Y columns, with columns
    // numbered as in the set, so (0, 1) is V3. Numbers come back as text, and a position outside
    // the fixed lines gives an empty string.
    QCOMPARE(s.getFixedRowNum(), 2);
    QCOMPARE(s.getFixedColNum(), 2);
    QCOMPARE(s.getFixedRowHead(0, 1), QString("V3"));
    QCOMPARE(s.getFixedRowHead(1, 0), QString("900.5"));
    QCOMPARE(s.getFixedRowHead(1, 1), QString("nan"));
    QCOMPARE(s.getFixedColHead(1, 0), QString("#2"));
    QCOMPARE(s.getFixedColHead(1, 1), QString("-1"));
    QCOMPARE(s.getFixedColHead(2, 0), QString());
    QCOMPARE(s.getFixedRowHead(2, 0), QString());
}

void TestMatrix::convertSetToMatrix()
{
    std::unique_ptr<NodeMatrix> m = gasoline();
    QVERIFY(m);
    m->setSampleClassTables({{m->getYcolGUIDs().at(0), {{1, ClassProperty{QStringLiteral("low"), 1, Qt::blue, 0}}}}});
    m->setAdditionalInfo({QStringLiteral("SNV")});
    NodeMatrixSubSet s(QStringLiteral("part"), m.get(), QVector<int>{9, 2}, QVector<int>{400, 0, 3});
    // The conversion returns a node without a parent, so the caller owns it and the unique_ptr has
    // to delete it.
    std::unique_ptr<NodeMatrix> c(s.Convert2Matrix());
    QVERIFY(c);
    QVERIFY(!c->GetParent());
    QCOMPARE(c->GetName(), QString("part"));
    QCOMPARE(c->getRowGUIDs(), s.getRowGUIDs());
    QCOMPARE(c->getColGUIDs(), s.getColGUIDs());
    QCOMPARE(c->getYcolGUIDs(), m->getYcolGUIDs());
    QCOMPARE(c->getXrowGUIDs(), m->getXrowGUIDs());
    QCOMPARE(c->getRowNamesGUIDs(), m->getRowNamesGUIDs());
    QCOMPARE(c->getColNamesGUIDs(), m->getColNamesGUIDs());
    // Rows 9 and 2 are named G10 and G3, and columns follow the set's order 400, 0, 3. Hence X at
    // (0, 0) is the last axis value, 1700, and cell (0, 2) is parent cell (9, 3).
    QCOMPARE(c->getRowNames().at(0), (QStringList{"G10", "G3"}));
    QCOMPARE(c->getColNames().at(0), (QStringList{"nm400", "nm0", "nm3"}));
    QCOMPARE(c->getX(0, 0), 1700.0);
    QCOMPARE(c->getY(1, 0), m->getY(2, 0));
    QCOMPARE(c->getMat(0, 2), m->getMat(9, 3));
    QCOMPARE(c->getSampleClassTables(), m->getSampleClassTables());
    QCOMPARE(c->getAdditionalInfo(), QStringList{"SNV"});
    // The comparison walks the keys of its argument, so the smaller matrix goes there: each of its
    // lines must match the source, and lines left out of the set do not count.
    QVERIFY(Snapshot(*m).differenceTo(Snapshot(*c)).isEmpty());

    NodeMatrixSubSet none(QStringLiteral("none"), m.get(), QStringList(), QStringList());
    std::unique_ptr<NodeMatrix> e(none.Convert2Matrix());
    // A set with no lines but a living parent converts to an empty matrix, unlike a set whose
    // parent is gone, which gives null.
    QVERIFY(e);
    QVERIFY(e->isMatEmpty());
}

void TestMatrix::cloneKeepsLineGUIDs()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    // The set is hung below the matrix so that Clone() copies it along with its parent.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{1, 2}, m->GetSubNode(NodeType::FolderRowSets, true));
    std::unique_ptr<NodeBase> copy(m->Clone());
    auto* c = qobject_cast<NodeMatrix*>(copy.get());
    QVERIFY(c);
    // The node itself gets a new identity while its lines keep theirs. That is what lets a copied
    // set find its samples in the copied matrix by GUID.
    QVERIFY(c->GetGUID() != m->GetGUID());
    QCOMPARE(c->getRowGUIDs(), m->getRowGUIDs());
    QCOMPARE(c->getColGUIDs(), m->getColGUIDs());
    QVERIFY(Snapshot(*m).differenceTo(Snapshot(*c)).isEmpty());
    auto* copiedRows = qobject_cast<NodeMatrixRowSet*>(c->GetSubNode(NodeType::FolderRowSets)->GetChildren().at(0));
    QVERIFY(copiedRows);
    // The copied set must be bound to the clone; still pointing at the original would make it show
    // the edits of another matrix.
    QCOMPARE(copiedRows->getParentMatrix(), c);
    QCOMPARE(copiedRows->getRowGUIDs(), rows->getRowGUIDs());

    // A set copied alone keeps reading the original's matrix.
    std::unique_ptr<NodeBase> lone(rows->Clone());
    QCOMPARE(qobject_cast<NodeMatrixRowSet*>(lone.get())->getParentMatrix(), m);
    QCOMPARE(qobject_cast<NodeMatrixRowSet*>(lone.get())->getMatRowNum(), 2);
}

void TestMatrix::cellAnnouncements()
{
    NodeMatrix m(QStringLiteral("m"), arma::mat(2, 2, arma::fill::zeros), false, false);
    NodeMatrixSubSet s(QStringLiteral("s"), &m, QVector<int>{0}, QVector<int>{0, 1});
    QSignalSpy cells(&m, &NodeMatrix::valuesModified);
    QSignalSpy views(&s, &NodeMatrixSubSet::signal_updateView);
    // A single cell edit signals once and names the row it touched, here row 1.
    m.setMat(1, 0, 5);
    QCOMPARE(cells.count(), 1);
    QCOMPARE(cells.at(0).at(0).toStringList(), QStringList{m.getRowGUIDs()[1]});
    // Mutes the signal for the two edits that follow. modifyCTabValue then reports both cells in
    // one signal, its two lists pairing up as (row 0, column 0) and (row 0, column 1).
    m.setDiableEmitModifySinale();
    m.setMat(0, 0, 1);
    m.setMat(0, 1, 2);
    QCOMPARE(cells.count(), 1);
    m.modifyCTabValue({m.getRowGUIDs()[0], m.getRowGUIDs()[0]}, {m.getColGUIDs()[0], m.getColGUIDs()[1]});
    QCOMPARE(cells.count(), 2);
    // This edit signals again with no further call, so the collective announcement has also ended
    // the muting.
    m.setMat(0, 0, 3);
    QCOMPARE(cells.count(), 3);
    QVERIFY(views.count() >= 3);
    // Row 2 is one past the end of a 2 x 2 matrix, so the write is refused; a read at a negative
    // index gives NaN.
    QVERIFY(!m.setMat(2, 0, 1));
    QVERIFY(std::isnan(m.getMat(-1, 0)));
}

void TestMatrix::interpolationAndAppending()
{
    // Rows on the axis 1..5 with values 10*x.
    const arma::rowvec axis = arma::linspace<arma::rowvec>(1, 5, 5);
    // Row 0 becomes 10, 20, 30, 40, 50 and row 1 becomes 20, 40, 60, 80, 100, which makes linear
    // interpolation easy to predict.
    arma::mat rows = arma::join_cols(axis * 10, axis * 20);
    NodeMatrix m;
    QVERIFY(m.setMatData(rows, axis, {{"a", "b"}}, {}));
    QCOMPARE(m.getX_Title().at(0), QString("X"));
    const QStringList oldRows = m.getRowGUIDs();

    const arma::rowvec target = {0.5, 1, 2.5, 5, 6};
    // 0.5 and 6 lie outside the axis 1 to 5 and give NaN, as nothing is extrapolated. At 2.5,
    // halfway between 20 and 30, row 0 gives 25. Row GUIDs survive although the columns are
    // replaced.
    QVERIFY(m.interpMatrix(target));
    QCOMPARE(m.getRowGUIDs(), oldRows);
    QVERIFY(std::isnan(m.getMat(0, 0)) && std::isnan(m.getMat(0, 4)));
    QCOMPARE(m.getMat(0, 1), 10.0);
    QCOMPARE(m.getMat(0, 2), 25.0);
    QCOMPARE(m.getMat(1, 3), 100.0);
    QCOMPARE(m.getX(0, 2), 2.5);

    // Rows on another axis: the node's rows follow onto it first.
    const arma::rowvec next = {1, 3, 5};
    // Row 0 now runs on the axis 0.5, 1, 2.5, 5, 6, so its value at 3 lies a fifth of the way from
    // 25 to 50, which is 30. The new row then follows at index 2. Its second name has no column
    // yet, so one is created and the older rows are left blank in it.
    QVERIFY(m.setMatDataX(arma::mat{{7, 8, 9}}, next, {{"c"}, {"extra"}}));
    QCOMPARE(int(m.getMat()->n_rows), 3);
    QCOMPARE(int(m.getMat()->n_cols), 3);
    QCOMPARE(m.getMat(0, 1), 30.0);
    QCOMPARE(m.getMat(2, 2), 9.0);
    QCOMPARE(m.getRowNames().at(0), (QStringList{"a", "b", "c"}));
    QCOMPARE(m.getRowNames().at(1), (QStringList{"", "", "extra"}));
    // Two values do not fit an axis of three positions. The next call is refused because rows
    // without an axis cannot join a matrix that has one.
    QVERIFY(!m.setMatDataX(arma::mat{{7, 8}}, next, {}));
    QVERIFY(!m.setMatDataNoX(arma::mat{{7, 8, 9}}, {}, {}));   // the node has an axis

    NodeMatrix plain(QStringLiteral("p"), arma::mat(2, 3, arma::fill::zeros), true, true);
    // The first label list is dropped, since the node already has V1 to V3 in that row; the second
    // has no counterpart and is added as a new label row.
    QVERIFY(plain.setMatDataNoX(arma::mat(1, 3, arma::fill::ones), {{"x", "y", "z"}, {"1", "2", "3"}}, {{"new"}}));
    QCOMPARE(plain.getRowNames().at(0), (QStringList{"#1", "#2", "new"}));
    QCOMPARE(plain.getColNames().size(), 2);
    QCOMPARE(plain.getColNames().at(0), (QStringList{"V1", "V2", "V3"}));
    QCOMPARE(plain.getColNames().at(1), (QStringList{"1", "2", "3"}));
    // Without an axis there is nothing to interpolate on, so the column counts have to agree; two
    // against three is refused.
    QVERIFY(!plain.setMatDataNoX(arma::mat(1, 2, arma::fill::ones), {}, {}));
}

void TestMatrix::descriptionFollowsNameAndSize()
{
    // The information pane shows the description: it must name the matrix
    // and its size from the start and after renames and changes of shape.
    std::unique_ptr<NodeMatrix> m(TestFixtures::loadGasoline());
    QVERIFY(m);
    m->SetName(QStringLiteral("gasoline"));
    QCOMPARE(m->GetDescription(), QStringLiteral("Matrix: gasoline\nSize: 60 X 401"));
    // Appending changes the shape without renaming, so the text must be refreshed by the edit
    // itself: 60 rows become 62.
    QVERIFY(m->cTableAppend(2, true));
    QCOMPARE(m->GetDescription(), QStringLiteral("Matrix: gasoline\nSize: 62 X 401"));
    NodeMatrix empty(QStringLiteral("e"));
    // A matrix that has received no values has no value matrix to ask, and its size reads as 0 X
    // 0.
    QCOMPARE(empty.GetDescription(), QStringLiteral("Matrix: e\nSize: 0 X 0"));
}

// Runs with a core application instead of a GUI one, so the tests need no display. Because the
// Q_OBJECT class is declared in a source file, the generated moc code has to be included after it.
QTEST_GUILESS_MAIN(TestMatrix)
#include "test_matrix.moc"
