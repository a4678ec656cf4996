// The matrix builders of the simple text and Excel import dialogs, on small
// tables: regions and names, the three load modes and their refusals, cells
// that are not numbers, and the per-line separators of the text reading.
#include "import/core/ImportLanding.h"
#include "import/core/LoadModeMatrixBuilder.h"
#include "import/core/TextTableReader.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"

#include <QStandardItemModel>
#include <QtTest>

#include <cmath>

using namespace KVB::Interfaces;
using Builder = LoadModeMatrixBuilder;

namespace {

// A table of text items, one string per line, fields separated by '|'.
std::unique_ptr<QStandardItemModel> table(const QStringList& lines)
{
    auto m = std::make_unique<QStandardItemModel>();
    for (int r = 0; r < lines.size(); ++r) {
        // Empty fields survive the split, so "4||6" gives three items with an empty one in the
        // middle. A line with fewer fields leaves its remaining cells without an item, which is a
        // different case for the builders.
        const QStringList fields = lines[r].split(QLatin1Char('|'));
        // setItem enlarges the model to fit and takes ownership of the item, so the size follows
        // from the lines: their count gives the rows and the longest one the columns. An empty
        // list gives a model with no rows at all.
        for (int c = 0; c < fields.size(); ++c)
            m->setItem(r, c, new QStandardItem(fields[c]));
    }
    return m;
}

// Gives each test settings with only the mode and file name filled in; all other fields keep the
// defaults of Settings. The file name matters because the expected row names are built from it.
Builder::Settings base(int mode = 0)
{
    Builder::Settings s;
    s.mode = mode;
    s.fileName = QStringLiteral("a.txt");
    return s;
}

} // namespace

// QtTest runs each private slot as a test, in the order declared. The slots share no state: each
// builds its own table, settings and project.
class TestLoadModeBuilder : public QObject
{
    Q_OBJECT
private slots:
    void withoutCoordinateRegionsAndNames();
    void generatedNamesAndTitles();
    void cellsThatAreNotNumbersBecomeNaN();
    void coordinateRow();
    void coordinateRowPairs();
    // Not a test itself: QtTest finds it by the _data suffix, calls it first, and then runs
    // refusals() once for each row it adds.
    void refusals_data();
    void refusals();
    void enteredCoordinate();
    void addMatrixAddsOnlyWhatWasBuilt();
    void landingKeepsClasses();
    void eachLineItsOwnSeparator();
};

void TestLoadModeBuilder::withoutCoordinateRegionsAndNames()
{
    // 5 x 4: row 0 dropped, row 1 names, column 0 sample names.
    const auto t = table({"x|x|x|x", "n|v1|v2|v3", "s1|1|2|3", "s2|4|5|6", "s3|7|8|9"});
    Builder::Settings s = base();
    s.deleteRows = 1;
    s.retainRows = 1;
    s.retainCols = 1;
    // Of the 5 x 4 table, one dropped row, one name row and one name column leave 3 x 3 values.
    const Builder::Result r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    QCOMPARE(r.notNumbers, 0);
    const arma::mat expected{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    QVERIFY(arma::approx_equal(r.content.data, expected, "absdiff", 0.0));
    // There are two sets of row names: one generated from the file name, then one for the retained
    // column.
    QCOMPARE(r.content.rowNames.size(), 2);
    // The number counts data rows from 1, not table rows: "s1" stands in the third line of the
    // table but gets "a.txt(1)".
    QCOMPARE(r.content.rowNames[0], (QStringList{"a.txt(1)", "a.txt(2)", "a.txt(3)"}));
    QCOMPARE(r.content.rowNames[1], (QStringList{"s1", "s2", "s3"}));
    QCOMPARE(r.content.rowNamesTitles, (QVector<QString>{"file", "#"}));
    QCOMPARE(r.content.colNames, (QVector<QStringList>{{"v1", "v2", "v3"}}));
    QCOMPARE(r.content.colNamesTitles, QVector<QString>{"V"});
    // Mode 0 has no coordinate, so the axis and its titles stay empty.
    QVERIFY(r.content.x.is_empty());
    QVERIFY(r.content.xTitles.isEmpty());
    QVERIFY(r.content.y.is_empty());
}

void TestLoadModeBuilder::generatedNamesAndTitles()
{
    const auto t = table({"h1|h2", "k1|k2", "1|2"});
    Builder::Settings s = base();
    // With no rows retained, the two lines of text count as data too, hence three rows below, and
    // the column names have to be generated.
    Builder::Result r = Builder::buildWithoutCoordinate(*t, s);
    QCOMPARE(int(r.content.data.n_rows), 3);
    QCOMPARE(r.content.colNames, (QVector<QStringList>{{"v1", "v2"}}));
    QCOMPARE(r.content.colNamesTitles, QVector<QString>{"V"});

    // Two retained rows and two retained columns leave a single value of the 3 x 3 table, the 9.
    // Titles get a number once there is more than one retained row or column: "V1", "V2" rather
    // than "V".
    s.retainRows = 2;
    s.retainCols = 2;
    const auto wide = table({"a|b|c", "d|e|f", "g|h|9"});
    r = Builder::buildWithoutCoordinate(*wide, s);
    QCOMPARE(r.content.colNamesTitles, (QVector<QString>{"V1", "V2"}));
    QCOMPARE(r.content.rowNamesTitles, (QVector<QString>{"file", "#1", "#2"}));
    // One data row: the file name alone.
    QCOMPARE(r.content.rowNames[0], QStringList{"a.txt"});
    // Index 0 is the file name set, so the second retained column is at index 2; its only data row
    // holds "h".
    QCOMPARE(r.content.rowNames[2], QStringList{"h"});
    QCOMPARE(r.content.data(0, 0), 9.0);

    // Nothing left of the table: nothing built, no message.
    s.retainRows = 3;
    // Three retained rows use up all three rows of the table.
    r = Builder::buildWithoutCoordinate(*wide, s);
    QCOMPARE(r.outcome, Builder::NothingToImport);
    QVERIFY(Builder::message(r.outcome).isEmpty());
}

void TestLoadModeBuilder::cellsThatAreNotNumbersBecomeNaN()
{
    // A comma is not taken as a decimal point, so "1,5" is no number, while spaces around a number
    // and an exponent are accepted.
    auto t = table({"1|abc|3", "4||6", "1,5| 2.5 |1e3"});
    t->setItem(3, 0, new QStandardItem(QStringLiteral("7"))); // row 3 has one cell; the others are missing
    const Builder::Result r = Builder::buildWithoutCoordinate(*t, base());
    QCOMPARE(r.outcome, Builder::Built);
    QCOMPARE(r.notNumbers, 5); // "abc", "", "1,5" and two missing cells
    QVERIFY(std::isnan(r.content.data(0, 1)));
    QVERIFY(std::isnan(r.content.data(1, 1)));
    QVERIFY(std::isnan(r.content.data(2, 0)));
    QCOMPARE(r.content.data(2, 1), 2.5);
    QCOMPARE(r.content.data(2, 2), 1000.0);
    QCOMPARE(r.content.data(3, 0), 7.0);
    QVERIFY(Builder::notNumbersMessage(5).contains(QLatin1String("5")));
    QVERIFY(Builder::notNumbersMessage(0).isEmpty());

    // Numbers held as numbers keep every digit.
    QStandardItemModel numbers;
    auto* item = new QStandardItem;
    item->setData(0.123456789012345, Qt::DisplayRole);
    numbers.setItem(0, 0, item);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so a value that had passed
    // through six-digit text, 0.123457, would fail here.
    QCOMPARE(Builder::buildWithoutCoordinate(numbers, base()).content.data(0, 0), 0.123456789012345);
}

void TestLoadModeBuilder::coordinateRow()
{
    const auto t = table({"1000|1001|1002|1003", "0.1|0.2|0.3|0.4", "0.5|0.6|0.7|0.8"});
    Builder::Settings s = base(1);
    // The location counts rows from 1. The row it names becomes the axis and leaves the data, so
    // three table rows give two rows of values.
    s.location = 1;
    s.targetStart = 1000;
    s.targetEnd = 1003;
    // Four points from 1000 to 1003 have step 1 and match the axis row exactly, so the values must
    // come through unchanged, with a tolerance of 0.
    s.targetLength = 4;
    Builder::Result r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    QVERIFY(arma::approx_equal(r.content.data, arma::mat{{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}}, "absdiff", 0.0));
    QVERIFY(arma::approx_equal(r.content.x, arma::mat{{1000, 1001, 1002, 1003}}, "absdiff", 0.0));
    QCOMPARE(r.content.xTitles, QVector<QString>{"X"});
    QCOMPARE(r.content.rowNames[0], (QStringList{"a.txt(1)", "a.txt(2)"}));

    // Another target: interpolated onto it, the target is the axis and the
    // variables are numbered.
    s.targetEnd = 1002;
    // Five points from 1000 to 1002 have step 0.5. At 1000.5, halfway between 0.1 and 0.2, the
    // first row gives 0.15.
    s.targetLength = 5;
    r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    QCOMPARE(int(r.content.data.n_cols), 5);
    QVERIFY(arma::approx_equal(r.content.x, arma::mat{{1000, 1000.5, 1001, 1001.5, 1002}}, "absdiff", 1e-12));
    QVERIFY(arma::approx_equal(r.content.data.row(0), arma::rowvec{0.1, 0.15, 0.2, 0.25, 0.3}, "absdiff", 1e-12));
    QCOMPARE(r.content.colNames[0].first(), QStringLiteral("v1"));

    // Interpolation asked for although the axes agree: same values.
    s.targetEnd = 1003;
    s.targetLength = 4;
    s.interpolate = true;
    r = Builder::buildForLoadMode(*t, s);
    QVERIFY(arma::approx_equal(r.content.data, arma::mat{{0.1, 0.2, 0.3, 0.4}, {0.5, 0.6, 0.7, 0.8}}, "absdiff",
                               1e-12));
}

void TestLoadModeBuilder::coordinateRowPairs()
{
    const auto t = table({"x|1|2|3", "a|5|6|7", "x|1|2|3", "b|8|9|10", "x|1|2|3", "c|11|12|13"});
    Builder::Settings s = base(1);
    s.retainCols = 1;
    s.location = 3; // any axis row
    s.pairMode = true;
    s.targetStart = 1;
    s.targetEnd = 3;
    s.targetLength = 3;
    const Builder::Result r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    QVERIFY(arma::approx_equal(r.content.data, arma::mat{{5, 6, 7}, {8, 9, 10}, {11, 12, 13}}, "absdiff", 0.0));
    // Only the data rows supply names; the "x" of the axis rows must not appear.
    QCOMPARE(r.content.rowNames[1], (QStringList{"a", "b", "c"}));
}

void TestLoadModeBuilder::refusals_data()
{
    // Column names and types must match the QFETCH calls in refusals(), and each row must stream
    // its values in this order.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("location");
    QTest::addColumn<double>("targetEnd");
    QTest::addColumn<int>("outcome");
    const QStringList ok{"1|2|3", "4|5|6"};
    // The table is empty as well, so this row fixes the order of the checks: the target is judged
    // before the contents. The last row has a valid target and gets NothingToImport instead.
    QTest::newRow("target end 0, mode 1, empty table") << 1 << QStringList{} << 1 << 0.0 << int(Builder::BadTarget);
    QTest::newRow("target end 0, mode 2") << 2 << ok << 1 << 0.0 << int(Builder::BadTarget);
    // Locations count from 1, so with two rows 3 is just past the end and 0, in the next row, just
    // before the start.
    QTest::newRow("location past the rows") << 1 << ok << 3 << 3.0 << int(Builder::BadLocation);
    QTest::newRow("location 0") << 1 << ok << 0 << 3.0 << int(Builder::BadLocation);
    QTest::newRow("constant row is no axis") << 1 << QStringList{"5|5|5", "1|2|3"} << 1 << 3.0
                                             << int(Builder::NoCoordinate);
    QTest::newRow("row with text is no axis") << 1 << QStringList{"1|x|3", "1|2|3"} << 1 << 3.0
                                              << int(Builder::NoCoordinate);
    QTest::newRow("empty table, mode 1") << 1 << QStringList{} << 1 << 3.0 << int(Builder::NothingToImport);
}

void TestLoadModeBuilder::refusals()
{
    QFETCH(int, mode);
    QFETCH(QStringList, lines);
    QFETCH(int, location);
    QFETCH(double, targetEnd);
    QFETCH(int, outcome);
    const auto t = table(lines);
    Builder::Settings s = base(mode);
    s.location = location;
    s.targetStart = 1;
    s.targetEnd = targetEnd;
    s.targetLength = 3;
    // A valid entered axis matching the three columns, so that the mode 2 row can be refused only
    // for its target.
    s.currentStart = 1;
    s.currentEnd = 3;
    s.currentLength = 3;
    const Builder::Result r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(int(r.outcome), outcome);
    // A refused result must carry no values, whichever outcome it reports.
    QVERIFY(r.content.data.is_empty());
}

void TestLoadModeBuilder::enteredCoordinate()
{
    const auto t = table({"10|20|30", "40|50|60"});
    // In mode 2 the axis is entered as start, end and length instead of being read from the table,
    // so both rows remain data.
    Builder::Settings s = base(2);
    s.currentStart = 1;
    s.currentEnd = 3;
    s.currentLength = 3;
    s.targetStart = 1;
    s.targetEnd = 2;
    // Three points from 1 to 2 have step 0.5; at 1.5 the first row gives 15, halfway between 10
    // and 20.
    s.targetLength = 3;
    Builder::Result r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    QVERIFY(!r.currentAxisReset);
    QVERIFY(arma::approx_equal(r.content.data, arma::mat{{10, 15, 20}, {40, 45, 50}}, "absdiff", 1e-12));
    QVERIFY(arma::approx_equal(r.content.x, arma::mat{{1, 1.5, 2}}, "absdiff", 1e-12));

    // A length that is not the data width: the target's ends over the width.
    s.currentLength = 7;
    s.targetStart = 100;
    s.targetEnd = 300;
    r = Builder::buildForLoadMode(*t, s);
    QCOMPARE(r.outcome, Builder::Built);
    // The result reports the replacement and the axis actually used, so a caller can tell that the
    // entered one was not applied.
    QVERIFY(r.currentAxisReset);
    QCOMPARE(r.usedStart, 100.0);
    QCOMPARE(r.usedEnd, 300.0);
    QCOMPARE(r.usedLength, 3);
    QVERIFY(arma::approx_equal(r.content.data, arma::mat{{10, 20, 30}, {40, 50, 60}}, "absdiff", 1e-12));
    QCOMPARE(r.content.colNames[0], (QStringList{"v1", "v2", "v3"}));
}

void TestLoadModeBuilder::addMatrixAddsOnlyWhatWasBuilt()
{
    NodeProject project(QStringLiteral("p"));
    const auto t = table({"n|a|b", "s1|1|2", "s2|3|4"});
    Builder::Settings s = base();
    s.retainRows = 1;
    s.retainCols = 1;
    const Builder::Result r = Builder::buildForLoadMode(*t, s);
    QString error;
    NodeMatrix* m = Builder::addMatrix(&project, QStringLiteral("a.txt"), r.content, error);
    QVERIFY2(m, qPrintable(error));
    QCOMPARE(m->GetParent(), static_cast<NodeBase*>(&project));
    QCOMPARE(m->getColNames().first(), (QStringList{"a", "b"}));
    QCOMPARE(m->getRowNames().at(1), (QStringList{"s1", "s2"}));
    // The same name a second time is no error: the matrix is added under a different name.
    NodeMatrix* second = Builder::addMatrix(&project, QStringLiteral("a.txt"), r.content, error);
    QVERIFY(second);
    QVERIFY(second->GetName() != m->GetName());

    // Inconsistent content (an axis of the wrong width) is refused and
    // nothing is added.
    ImportedMatrixContent bad = r.content;
    // The values are 2 x 2, so an axis of three points does not fit them.
    bad.x = arma::mat{{1, 2, 3}};
    // Counted after the two successful additions, so the final comparison shows that neither
    // refused call left a child behind.
    const int before = project.GetChildren().size();
    QVERIFY(!Builder::addMatrix(&project, QStringLiteral("a.txt"), bad, error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!Builder::addMatrix(&project, QStringLiteral("a.txt"), ImportedMatrixContent(), error));
    QCOMPARE(project.GetChildren().size(), before);
}

// Every import lands through ImportLanding: the content's class tables reach
// the matrix with the values, names, Y and axis.
void TestLoadModeBuilder::landingKeepsClasses()
{
    NodeProject project(QStringLiteral("p"));
    ImportedMatrixContent c;
    c.data = arma::mat{{1, 2}, {3, 4}};
    c.rowNames = {QStringList{"s1", "s2"}};
    c.rowNamesTitles = {QStringLiteral("file")};
    c.y = arma::mat(2, 1);
    c.y(0, 0) = 1;
    c.y(1, 0) = 2;
    c.yTitles = {QStringLiteral("class")};
    c.x = arma::mat{{900, 902}};
    c.xTitles = {QStringLiteral("X")};
    ClassProperty one;
    one.name = QStringLiteral("good");
    one.classValue = 1;
    // The outer key must equal the Y title set above, the inner key is the class value. Class 2
    // occurs in Y but has no entry here.
    c.classes[QStringLiteral("class")][1] = one;
    QString error;
    NodeMatrix* m = ImportLanding::land(&project, QStringLiteral("new Data"), c, error);
    QVERIFY2(m, qPrintable(error));
    QCOMPARE(m->GetName(), QStringLiteral("new Data"));
    // Tables come keyed by Y title and are kept by the Y column's GUID.
    QCOMPARE(m->getSampleClassTables().size(), 1);
    // The matrix uses other keys than the content does, so the single tables are compared rather
    // than looked up by title.
    QCOMPARE(m->getSampleClassTables().first(), c.classes.first());
    QVERIFY(arma::approx_equal(*m->getX(), c.x, "absdiff", 0.0));
    NodeMatrix* again = ImportLanding::land(&project, QStringLiteral("new Data"), c, error);
    QVERIFY(again && again->GetName() != m->GetName());
}

void TestLoadModeBuilder::eachLineItsOwnSeparator()
{
    // The four lines use tab, semicolon, space and comma in turn, so one separator for the whole
    // text could not split them all.
    const auto r = TextTableReader::parseEachLineOwnSeparator(
        QStringLiteral("1\t2,5\t3\n4;5;6\n7  8\n\"a,b\",c\n"));
    QVERIFY(r.ok);
    const CellGrid& g = r.grid;
    // The line break at the end adds no fifth row. The width is that of the longest line, although
    // the last line has only two fields.
    QCOMPARE(g.rowCount(), 4);
    QCOMPARE(g.columnCount(), 3);
    QCOMPARE(g.at(0, 1), QVariant(QStringLiteral("2,5"))); // split at the tab only
    QCOMPARE(g.at(1, 2), QVariant(QStringLiteral("6")));
    QCOMPARE(g.at(2, 1), QVariant(QString()));            // two spaces: an empty field
    QCOMPARE(g.at(2, 2), QVariant(QStringLiteral("8")));
    QCOMPARE(g.at(3, 0), QVariant(QStringLiteral("a,b")));
    QCOMPARE(TextTableReader::lineSeparator(u"a b"), QLatin1Char(' '));
    // A tab inside quotes does not count as a separator; the semicolon outside them decides.
    QCOMPARE(TextTableReader::lineSeparator(u"\"a\tb\";c"), QLatin1Char(';'));
}

// Runs the tests with a core application only, so no display is needed. The moc include after it
// is required because the Q_OBJECT class is defined in a source file, and it must follow the
// class.
QTEST_GUILESS_MAIN(TestLoadModeBuilder)
#include "test_load_mode_builder.moc"
