// The widget-free import path: text tables, .xls and .xlsx sheets, line
// marks, matrix assembly, interpolation onto a target axis.
#include "ImportTestData.h"

#include "import/core/CellGrid.h"
#include "import/core/ImportLineMarks.h"
#include "import/core/LoadDataTableModel.h"
#include "import/core/MatFileReader.h"
#include "import/core/MarkedTableAssembler.h"
#include "import/core/SheetModel.h"
#include "import/core/SheetModelExt.h"
#include "import/core/TargetAxisInterpolator.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"
#include "import/core/XlsxSheetGrid.h"

#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <random>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace KVB::Interfaces;

// Lets arma::rowvec travel through QVariant, which addColumn and QFETCH need for the vectors of
// interpolation_data(). The macro has to stand at global scope and ahead of the first use of the
// type as a column.
Q_DECLARE_METATYPE(arma::rowvec)

namespace {

using ImportTestData::dataFile;
using ImportTestData::writeTemp;
using ImportTestData::pythonGasoline;

// Marks as the user sets them for gasoline.csv: names in row 0 and column 0,
// octane (column 1) as Y.
ImportLineMarks gasolineMarks(const CellGrid& grid, bool transposed)
{
    // The model takes a pointer to a grid it could change, hence the const_cast. The model lives
    // for this call and serves autoMark() alone.
    QXlsx::LoadDataTableModel model(const_cast<CellGrid*>(&grid), transposed);
    ImportLineMarks marks;
    marks.autoMark(model);
    // autoMark() finds the name lines but leaves the Y columns to the user, so octane is added
    // here. The index counts columns of the view: with transposed set, column 1 is row 1 of the
    // stored grid, which is how the .xls copy gets the same marks as the other files.
    ImportLineMarks::addLine(marks.yCols, 1);
    return marks;
}

} // namespace

// Qt Test runs these slots in the order declared and calls a slot once for each row its _data
// partner adds. Each test builds its own grids, projects and temporary files. What they share is
// the process-wide default QLocale, which decides how numbers are printed in messages, so a test
// that compares such numbers sets the locale itself.
class TestImportCore : public QObject
{
    Q_OBJECT
private slots:
    void separatorDetection_data();
    void separatorDetection();
    void fieldsAndNumbers();
    void decoding();
    void hostileText();
    void fileWithoutTable_data();
    void fileWithoutTable();
    void autoMarks_data();
    void autoMarks();
    void markListHelpers();
    void gasolineCsvMatchesPython();
    void gasolineWorkbooksGiveTheSameMatrix();
    void assemblyRules_data();
    void assemblyRules();
    void assemblyNamesAndDefaults();
    void axisMustBeFinite_data();
    void axisMustBeFinite();
    void nonFiniteWavelengthsOfTextFiles();
    void classYMustBeWhole_data();
    void classYMustBeWhole();
    void damagedWorkbooks_data();
    void damagedWorkbooks();
    void interpolation_data();
    void interpolation();
    void sheetModels();
    void matlabVariables();
    void matlabFileVersions_data();
    void matlabFileVersions();
    void damagedMatlabFiles_data();
    void damagedMatlabFiles();
    void damagedMatlabFilesFound_data();
    void damagedMatlabFilesFound();
    void levelFiveContainers();
    void levelFourFiles_data();
    void levelFourFiles();
    void variablesThatAreNoNumbers_data();
    void variablesThatAreNoNumbers();
};

// Each text has two lines, so the test can expect two rows throughout, and "columns" is the width
// of the widest line. An empty separator stands for "none found".
void TestImportCore::separatorDetection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("columns");
    QTest::newRow("semicolon decided on first line") << "a;b;c\n1;2;3\n" << "csv" << ";" << 3;
    // Line one holds one comma and one semicolon, so it settles nothing; line two holds two
    // semicolons and no comma. The result is the semicolon and three columns, although line one on
    // its own gives two fields under either candidate.
    QTest::newRow("tie splits at comma, decides later") << "a,b;c\n1;2;3\n" << "csv" << ";" << 3;
    // The suffix changes the candidates: with "tsv" the tab wins where tab and comma both occur
    // once in the first line.
    QTest::newRow("tsv prefers tab on a tie") << "a\tb,c\n1\t2\t3\n" << "tsv" << "\t" << 3;
    QTest::newRow("no candidate: one field") << "abc\ndef\n" << "txt" << "" << 1;
    QTest::newRow("space separated") << "1 2 3 4\n5 6 7 8" << "dat" << " " << 4;
    // A lone carriage return ends a line. Were it not so, this text would be one row and the row
    // count of 2 would fail.
    QTest::newRow("old Mac line ends") << "a,b,c\r1,2,3\r" << "csv" << "," << 3;
    QTest::newRow("Windows line ends") << "a\tb\r\n1\t2\r\n" << "txt" << "\t" << 2;
    // "\r\n" counts as one line end and the later lone "\r" as another. Counting the pair twice
    // would put an empty row between the two lines.
    QTest::newRow("mixed line ends") << "a,b\r\n1,2\r" << "csv" << "," << 2;
}

void TestImportCore::separatorDetection()
{
    QFETCH(QString, text);
    QFETCH(QString, suffix);
    QFETCH(QString, separator);
    QFETCH(int, columns);
    // The suffix has no other effect than choosing the candidates; the text itself is parsed from
    // memory, with no file involved.
    const auto r = TextTableReader::parseAuto(text, TextTableReader::candidatesForSuffix(suffix));
    QVERIFY(r.ok);
    // A null separator has to be mapped by hand, because a QString made from a null QChar holds
    // one zero character and would not equal the empty text in the table.
    QCOMPARE(r.separator.isNull() ? QString() : QString(r.separator), separator);
    QCOMPARE(r.grid.columnCount(), columns);
    // A line end after the last line opens no third row, and a last line without one, as in the
    // space separated text, still counts.
    QCOMPARE(r.grid.rowCount(), 2);
    // The other two parsers must cut the text into the same lines, whatever they do with the
    // fields within them.
    QCOMPARE(TextTableReader::parseEachLineOwnSeparator(text).grid.rowCount(), 2);
    // parseWith() needs some separator; the comma stands in for the row where none was found, and
    // since it does not occur in that text each line stays one field.
    QCOMPARE(TextTableReader::parseWith(text, separator.isEmpty() ? QStringLiteral(",") : separator).grid.rowCount(), 2);
}

void TestImportCore::fieldsAndNumbers()
{
    const auto r = TextTableReader::parseWith(
        QStringLiteral("1,2,,4\r\na,b,\n\"x,y\", 2.5 ,1e3\n1;5,+7,-.5\n"), QStringLiteral(","));
    QVERIFY(r.ok);
    const CellGrid& g = r.grid;
    QCOMPARE(g.rowCount(), 4);
    // The lines hold 4, 3, 3 and 3 fields. The grid is as wide as the longest, and the cells a
    // shorter line does not reach stay null.
    QCOMPARE(g.columnCount(), 4);
    // A field that reads as a number is stored as a double and not as text, which the marking and
    // assembly steps rely on.
    QCOMPARE(g.at(0, 0).type(), QVariant::Double);
    QCOMPARE(g.at(0, 2), QVariant(QString()));       // empty field is an empty text
    QCOMPARE(g.at(1, 2), QVariant(QString()));       // trailing separator: empty last field
    QVERIFY(g.at(1, 3).isNull());                     // beyond the line's fields: nothing
    QCOMPARE(g.at(2, 0), QVariant(QStringLiteral("x,y"))); // a quoted separator does not split
    // The spaces around 2.5 do not stop it from being a number.
    QCOMPARE(g.at(2, 1).toDouble(), 2.5);
    QCOMPARE(g.at(2, 2).toDouble(), 1000.0);
    QVERIFY(g.at(2, 3).isNull());
    QCOMPARE(g.at(3, 0), QVariant(QStringLiteral("1;5"))); // not a number under the comma
    QCOMPARE(g.at(3, 1).toDouble(), 7.0);
    QCOMPARE(g.at(3, 2).toDouble(), -0.5);

    // Quoting as Python's csv module reads it: doubled marks inside quotes,
    // a mark inside an unquoted field is kept, a quoted number is a number,
    // an unclosed quote ends with its line.
    const auto q = TextTableReader::parseWith(
        QStringLiteral("\"a \"\"b\"\"\",c\"d,\"1.5\",\"\"\n\"open,x\ny,z\n"), QStringLiteral(","));
    // Three rows prove that the open quote in the second line stops at the line end and does not
    // swallow "y,z".
    QCOMPARE(q.grid.rowCount(), 3);
    // The field is written "a ""b""": the outer marks go and each doubled mark becomes one,
    // leaving a "b".
    QCOMPARE(q.grid.at(0, 0), QVariant(QStringLiteral("a \"b\"")));
    QCOMPARE(q.grid.at(0, 1), QVariant(QStringLiteral("c\"d")));
    QCOMPARE(q.grid.at(0, 2), QVariant(1.5));
    QCOMPARE(q.grid.at(0, 3), QVariant(QString()));
    // The comma after "open" belongs to the field, since the quote before it is still open when
    // the comma comes. The row therefore has one field and not two.
    QCOMPARE(q.grid.at(1, 0), QVariant(QStringLiteral("open,x")));
    QCOMPARE(q.grid.at(2, 1), QVariant(QStringLiteral("z")));
    // Detection counts separators outside quotes only.
    const auto d = TextTableReader::parseAuto(QStringLiteral("\"a,b,c\";d;e\n1;2;3\n"), QStringLiteral(",;\t "));
    // Outside the quotes the first line has two semicolons and no comma. Counting inside them as
    // well would give two of each, a tie.
    QCOMPARE(d.separator, QLatin1Char(';'));
    QCOMPARE(d.grid.at(0, 0), QVariant(QStringLiteral("a,b,c")));

    // A separator may be longer than one character and is matched whole. Splitting at each single
    // colon would give five fields, two of them empty.
    const auto two = TextTableReader::parseWith(QStringLiteral("1::2::3"), QStringLiteral("::"));
    QCOMPARE(two.grid.columnCount(), 3);
    QCOMPARE(two.grid.at(0, 2).toDouble(), 3.0);

    // The C locale whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::German));
    // parseNumber() returns whether the whole text is a number and hands the value out through its
    // second argument.
    double v = 0;
    QVERIFY(TextTableReader::parseNumber(u"3.25", v));
    QCOMPARE(v, 3.25);
    // Under the German default locale set above, "3,25" would be a number; it is refused because
    // the parser ignores that locale.
    QVERIFY(!TextTableReader::parseNumber(u"3,25", v));
    // The default locale is process-wide, so it is set back before later tests run.
    QLocale::setDefault(QLocale::c());
    // 1e999 exceeds the range of a double. It is refused as a number instead of turning into
    // infinity.
    QVERIFY(!TextTableReader::parseNumber(u"1e999", v));
    // Digits followed by letters do not count as 12; a number has to take up the entire field.
    QVERIFY(!TextTableReader::parseNumber(u"12abc", v));
}

// Decoding gets bare bytes with no hint of their encoding. The same names must come out whether
// they were stored as UTF-8, as GBK or as UTF-8 behind a byte-order mark.
void TestImportCore::decoding()
{
    const QString names = QStringLiteral("名称,值\n样品,1\n");
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    QVERIFY(gbk);
    QCOMPARE(TextTableReader::decode(names.toUtf8()), names);
    // These GBK bytes are not valid UTF-8, which is what allows decode() to tell the two apart
    // without a mark.
    QCOMPARE(TextTableReader::decode(gbk->fromUnicode(names)), names);
    QByteArray bom("\xEF\xBB\xBF");
    // The mark must not survive decoding. Left in place it would become an invisible first
    // character of the first column's name.
    QCOMPARE(TextTableReader::decode(bom + names.toUtf8()), names);
}

void TestImportCore::hostileText()
{
    QTemporaryDir dir;
    // A short file that declares a table of a trillion cells: one very wide
    // line and very many short ones.
    QByteArray wide(2000000, ',');
    // The 2,000,000 commas make 2,000,001 fields and the 3,000,000 line ends about as many rows. A
    // rectangular grid for them would need some 6 * 10^12 cells, out of 5 MB of text.
    QByteArray many(3000000, '\n');
    const QString path = writeTemp(dir, QStringLiteral("wide.csv"), wide + many);
    const auto r = TextTableReader::readAuto(path);
    QVERIFY(!r.ok);
    QVERIFY(!r.message.isEmpty());
    // A refused file leaves no partly filled grid behind, so a caller that looks at the grid alone
    // finds nothing to import.
    QVERIFY(r.grid.isEmpty());
    // The reader that chooses a separator for each line meets the same extent and has to refuse it
    // with a reason too.
    const auto perLine = TextTableReader::readEachLineOwnSeparator(path);
    QVERIFY(!perLine.ok);
    QVERIFY(!perLine.message.isEmpty());

    // A file that cannot be opened fails with an empty message, whereas refused content comes with
    // a text. Callers can tell the two cases apart by that.
    const auto missing = TextTableReader::readAuto(dir.filePath(QStringLiteral("nope.csv")));
    QVERIFY(!missing.ok);
    QVERIFY(missing.message.isEmpty());

    // 7919 is odd, so 256 successive values of i give each byte value once. The product stays
    // below 2^31 up to i = 99999, so the int arithmetic does not overflow.
    QByteArray binary;
    for (int i = 0; i < 100000; ++i)
        binary.append(char((i * 7919) % 256));
    // The parse functions work on text already decoded and accept whatever characters it has.
    // Refusing binary content is the task of the functions that read files: fileWithoutTable()
    // gives them these same bytes and expects a refusal.
    QVERIFY(TextTableReader::parseEachLineOwnSeparator(QString::fromLatin1(binary)).ok);
    QVERIFY(TextTableReader::parseAuto(QString::fromLatin1(binary), QStringLiteral(",;\t ")).ok);
    // Quotation marks everywhere, balanced or not.
    const QString quotes = QStringLiteral("\"\"\",\"\n\"\n,\"a\"\"\n\"\"\"\"\"\";\"").repeated(1000);
    // The pattern mixes doubled, open and misplaced marks with separators and line ends, a
    // thousand times over. The test asks that parsing finishes and reports success, not for
    // particular fields.
    const auto quoted = TextTableReader::parseAuto(quotes, QStringLiteral(",;\t "));
    QVERIFY(quoted.ok);
    QVERIFY(TextTableReader::parseEachLineOwnSeparator(quotes).ok);
}

// The table holds raw file contents and whether they are to be taken as a table. Both directions
// matter: binary data must not turn into a grid of nonsense, and real text with a few odd bytes
// must not be turned away.
void TestImportCore::fileWithoutTable_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("table");
    // Reads a data file whole. One that cannot be opened gives empty bytes, and as gasoline is the
    // base of several rows below, it is checked before they are built.
    auto file = [](const char* name) {
        QFile f(dataFile(QLatin1String(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray gasoline = file("gasoline.csv");
    QVERIFY(!gasoline.isEmpty());

    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("white space only") << QByteArray(" \n\t\r\n\n  ") << false;
    // Three bytes of mark and a line end: after decoding nothing is left but white space.
    QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF\r\n") << false;
    QTest::newRow("zeros") << QByteArray(5000, '\0') << false;
    QByteArray noise;
    for (int i = 0; i < 100000; ++i)
        noise.append(char((i * 7919) % 256));
    QTest::newRow("every byte value") << noise << false;
    // The seed is fixed and the standard defines the sequence of mt19937, so each run gets the
    // same bytes and a failure can be repeated.
    std::mt19937 random(15);
    QByteArray randomBytes(200000, Qt::Uninitialized);
    for (char& c : randomBytes)
        c = char(random() & 0xFF);
    QTest::newRow("random bytes") << randomBytes << false;
    // Real files of other formats. fileWithoutTable() writes each under the name file.csv, so the
    // contents alone must give them away.
    QTest::newRow("SPC spectrum") << file("spc/nir.spc") << false;
    QTest::newRow("MATLAB file") << file("mat/corn.mat") << false;
    QTest::newRow("xlsx workbook") << file("import/gasoline.xlsx") << false;
    QTest::newRow("xls workbook") << file("import/gasoline.xls") << false;

    QTest::newRow("gasoline") << gasoline << true;
    QTest::newRow("yarn") << file("yarn.csv") << true;
    QTest::newRow("tecator") << file("tecator.csv") << true;
    // A few stray bytes do not make a text binary.
    QByteArray stray = gasoline;
    // Three zero bytes and one 0x01 are scattered in the text and 16 zeros are put at its end, 20
    // stray bytes in all. The "zeros" row, which holds nothing else, is refused: the share of such
    // bytes must count, not their mere presence.
    for (int at : {40, 5000, 20000, 60000})
        stray[at] = at == 5000 ? '\x01' : '\0';
    stray.append(QByteArray(16, '\0'));
    QTest::newRow("text with stray bytes") << stray << true;
    // GBK text consists largely of bytes above 0x7F. It must not pass for binary data merely
    // because it is not valid UTF-8.
    QTextCodec* gbk = QTextCodec::codecForName("GBK");
    // 3000 repeats make 111,000 bytes in GBK and 141,000 in UTF-8, so both go beyond a first block
    // of 64 KiB. The additional character in front of the UTF-8 row shifts the later ones by three
    // bytes against the block's end.
    const QString chinese = QStringLiteral("样品,辛烷值,波长1100\n样品一,87.5,0.1\n").repeated(3000);
    QTest::newRow("GBK names") << gbk->fromUnicode(chinese) << true;
    // Over 64 KiB of UTF-8 whose characters run over the block's end.
    QTest::newRow("long UTF-8") << QString(QStringLiteral("名") + chinese).toUtf8() << true;
    // In UTF-16 each of these characters has a zero as its high byte, so half the file looks like
    // the zeros that mark binary data elsewhere in this table. The byte-order mark in front is
    // what identifies it as text.
    QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
    QTest::newRow("UTF-16 with byte-order mark")
        << QByteArray("\xFF\xFE") + utf16->fromUnicode(QString::fromLatin1(gasoline.left(100000))) << true;
}

void TestImportCore::fileWithoutTable()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, table);
    QTemporaryDir dir;
    const QString path = writeTemp(dir, QStringLiteral("file.csv"), bytes);
    // Every way of reading a text table agrees.
    for (const TextTableReader::Result& r :
         {TextTableReader::readAuto(path), TextTableReader::readWith(path, QStringLiteral(",")),
          TextTableReader::readEachLineOwnSeparator(path)}) {
        // The three readers differ in how they choose separators, but whether the file holds a
        // table at all must not depend on that choice.
        QCOMPARE(r.ok, table);
        if (table) {
            QVERIFY(r.grid.rowCount() > 0);
        } else {
            // The text is fixed, unlike that of a missing file, whose message hostileText()
            // expects to be empty.
            QCOMPARE(r.message, QStringLiteral("The file holds no readable table."));
            QVERIFY(r.grid.isEmpty());
        }
    }
}

// Each row gives a comma-separated text and the four lists autoMark() should produce. Together
// they fix its limits: a row with four fifths of its cells empty is excluded, and a line counts as
// numeric from 80 percent numbers on, otherwise it is taken for names.
void TestImportCore::autoMarks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("excludedRows");
    QTest::addColumn<QVector<int>>("excludedCols");
    QTest::addColumn<QVector<int>>("nameRows");
    QTest::addColumn<QVector<int>>("nameCols");
    // Enough sample rows that the number columns count as numeric.
    const QString samples = QStringLiteral("s,1,2,3,4\n").repeated(8);
    QTest::newRow("all text") << "a,b\nc,d\n" << QVector<int>{} << QVector<int>{} << QVector<int>{0, 1}
                              << QVector<int>{0, 1};
    // Row 0 has four numbers in five cells, 80 percent, and so is no name row. Rows 1 and 2 hold
    // one number each and are excluded. With the eight samples column 1 has numbers in 9 of its 11
    // cells and counts as numeric; without them it would have 1 of 3.
    QTest::newRow("rows with 4 of 5 cells empty are excluded")
        << QString(QStringLiteral("x,1,2,3,4\n,,,,5\n,,,7,\n") + samples) << QVector<int>{1, 2} << QVector<int>{} << QVector<int>{}
        << QVector<int>{0};
    // Both rows have three numbers in four cells, just under the limit, and are marked as names
    // although they look like samples. Columns 1 to 3 are wholly numeric, so column 0 is the one
    // name column.
    QTest::newRow("one text of four columns: 75% is not numeric")
        << "n,1,2,3\nm,4,5,6\n" << QVector<int>{} << QVector<int>{} << QVector<int>{0, 1} << QVector<int>{0};
    // A sample row has four numbers in five cells and so meets the limit exactly, which leaves the
    // header as the one name row. The number columns hold 8 numbers in 9 cells.
    QTest::newRow("one text of five columns: 80% is numeric")
        << QString(QStringLiteral("h,h,h,h,h\n") + samples) << QVector<int>{} << QVector<int>{} << QVector<int>{0} << QVector<int>{0};
    // The empty first row is excluded and the search goes on, so row 1 becomes the name row. The
    // samples are doubled here: 16 numbers in the 18 cells of a column make up for two rows
    // without any.
    QTest::newRow("empty rows above the header are skipped")
        << QString(QStringLiteral(",,,,\nh,h,h,h,h\n") + samples + samples) << QVector<int>{0} << QVector<int>{} << QVector<int>{1}
        << QVector<int>{0};
}

void TestImportCore::autoMarks()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, excludedRows);
    QFETCH(QVector<int>, excludedCols);
    QFETCH(QVector<int>, nameRows);
    QFETCH(QVector<int>, nameCols);
    // Not const, because the model below takes a pointer to a grid it could change.
    auto r = TextTableReader::parseWith(text, QStringLiteral(","));
    QXlsx::LoadDataTableModel model(&r.grid, false);
    ImportLineMarks m;
    m.autoMark(model);
    QCOMPARE(m.excludedRows, excludedRows);
    QCOMPARE(m.excludedCols, excludedCols);
    QCOMPARE(m.colNameRows, nameRows);
    QCOMPARE(m.rowNameCols, nameCols);
    // Axis rows and Y columns are choices that automatic marking leaves to the user, even where a
    // row would fit.
    QVERIFY(m.axisRows.isEmpty() && m.yCols.isEmpty());

    // Transposing swaps the row marks with the column marks. Doing it twice must give back an
    // equal set, with no list lost or reordered.
    ImportLineMarks t = m;
    t.transpose();
    t.transpose();
    QVERIFY(t == m);
}

// The static helpers keep a list of marked line indexes in step with changes to the table. The
// list l goes through all of them in turn, so each expected value is the input of the next call.
// After that the model's view of marks and transposition is checked.
void TestImportCore::markListHelpers()
{
    QVector<int> l{1, 3, 5};
    ImportLineMarks::removeLineIndex(l, 3);
    QCOMPARE(l, (QVector<int>{1, 4}));
    // Makes room for a line at index 4: marks at 4 or later move on by one, the mark at 4 itself
    // included, and the mark at 1 stays.
    ImportLineMarks::shiftLineIndexes(l, 4);
    QCOMPARE(l, (QVector<int>{1, 5}));
    ImportLineMarks::swapLineMark(l, 5, 6);
    QCOMPARE(l, (QVector<int>{1, 6}));
    ImportLineMarks::swapLineMark(l, 0, 1);
    QCOMPARE(l, (QVector<int>{0, 6}));
    // Added twice, 3 appears once, and in its sorted place between 0 and 6 rather than at the end.
    ImportLineMarks::addLine(l, 3);
    ImportLineMarks::addLine(l, 3);
    QCOMPARE(l, (QVector<int>{0, 3, 6}));

    // The model's view of a transposed grid and its marking colours.
    CellGrid g(3, 5);
    g.set(2, 4, 42.0);
    // The grid has 3 rows and 5 columns. With transposed set the model shows 5 rows and 3 columns,
    // and the value stored at (2, 4) appears at (4, 2).
    QXlsx::LoadDataTableModel model(&g, true);
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.columnCount(), 3);
    QCOMPARE(model.data(model.index(4, 2)).toDouble(), 42.0);
    // The colour before any mark is set. The checks below change the marks, so this one has to
    // come first.
    QCOMPARE(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 149, 217));
    // The mark lists are plain members of the model that headerData() and data() consult at each
    // call, in view coordinates.
    model.axisRows = {0};
    // Headings count from 1 and append the line's role, so index 0 reads "1: Axis".
    QCOMPARE(model.headerData(0, Qt::Vertical).toString(), QStringLiteral("1: Axis"));
    model.nameRows = {1};
    model.nameCols = {0};
    // Cell (1, 0) lies in a name row and in a name column at once and gets the grey of names.
    QCOMPARE(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(192, 192, 192));
    // A model without a grid is allowed and behaves as an empty table.
    QXlsx::LoadDataTableModel none(nullptr, false);
    QCOMPARE(none.rowCount(), 0);
}

// Takes gasoline.csv the whole way, from reading and marking to a node in a project, and compares
// it with numbers and names produced by Python. This independent reference matters because the
// workbook test below compares the readers with each other alone.
void TestImportCore::gasolineCsvMatchesPython()
{
    const auto r = TextTableReader::readAuto(dataFile(QStringLiteral("gasoline.csv")));
    QVERIFY(r.ok);
    QCOMPARE(r.separator, QLatin1Char(','));
    const ImportLineMarks marks = gasolineMarks(r.grid, false);
    QCOMPARE(marks.colNameRows, QVector<int>{0});
    QCOMPARE(marks.rowNameCols, QVector<int>{0});

    NodeProject project(QStringLiteral("p"));
    // assemble() is given no project kind, unlike collect(); the info node under the project
    // carries it. The node takes the project as its parent and no pointer is kept here.
    new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &project);
    QString error;
    NodeMatrix* m = MarkedTableAssembler::assemble(r.grid, false, marks, &project, QStringLiteral("gasoline.csv"),
                                                   error);
    QVERIFY2(m, qPrintable(error));
    // The reference has octane in column 0 and the 401 spectral values in columns 1 to 401. Hence
    // the split into cols(1, 401) and col(0) below.
    const arma::mat ref = pythonGasoline();
    QCOMPARE(int(ref.n_rows), 60);
    QCOMPARE(int(m->getMat()->n_rows), 60);
    QCOMPARE(int(m->getMat()->n_cols), 401);
    // A tolerance of 0.0 asks for the very same doubles. Both sides read the same decimal text, so
    // a difference would mean that a digit was lost on the way.
    QVERIFY(arma::approx_equal(*m->getMat(), ref.cols(1, 401), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(*m->getY(), ref.col(0), "absdiff", 0.0));
    // Names as Python's csv module reads them: header row and first column.
    QFile namesFile(dataFile(QStringLiteral("ref/gasoline_csv_python_names.txt")));
    QVERIFY(namesFile.open(QIODevice::ReadOnly | QIODevice::Text));
    // The first line of the reference holds the header and the second the sample names, separated
    // by tabs. Reading in text mode leaves a single newline at the end, which chopped(1) removes.
    const QStringList header = QString::fromUtf8(namesFile.readLine()).chopped(1).split(QLatin1Char('\t'));
    const QStringList samples = QString::fromUtf8(namesFile.readLine()).chopped(1).split(QLatin1Char('\t'));
    // 403 fields: the sample name column, octane and 401 wavelengths.
    QCOMPARE(header.size(), 403);
    // The header row is split by role: field 0 becomes the title of the row names, field 1 the
    // title of Y, and the rest from field 2 on the names of the variables.
    QCOMPARE(m->getY_Title(), QVector<QString>{header.at(1)});
    QCOMPARE(m->getColNames().size(), 1);
    QCOMPARE(m->getColNames().first(), header.mid(2));
    QCOMPARE(m->getRowNames().size(), 1);
    QCOMPARE(m->getRowNames().first(), samples);
    QCOMPARE(m->getRowNamesTitles(), QVector<QString>{header.at(0)});
    QCOMPARE(m->GetName(), QStringLiteral("gasoline.csv"));
    // A successful assembly attaches the new node to the project itself; the caller does not have
    // to add it.
    QCOMPARE(m->GetParent(), static_cast<NodeBase*>(&project));
}

// The same table stored as .csv, .xlsx and transposed .xls must give equal numbers, names and
// titles. The .csv result serves as the reference, itself checked against Python in the test
// above.
void TestImportCore::gasolineWorkbooksGiveTheSameMatrix()
{
    const auto csv = TextTableReader::readAuto(dataFile(QStringLiteral("gasoline.csv")));
    ImportedMatrixContent ref;
    QString error;
    // Kind and prediction flag, in that order. This kind takes exactly one Y column, which
    // gasolineMarks() supplies.
    const MarkedTableAssembler::ProjectKind pls{0x20a000, false};
    QVERIFY(MarkedTableAssembler::collect(csv.grid, false, gasolineMarks(csv.grid, false), pls, ref, error));

    QString message;
    // Sheets come in workbook order, and one without cells is listed as well.
    QCOMPARE(XlsxSheetGrid::sheetNames(dataFile(QStringLiteral("import/gasoline.xlsx")), message),
             (QStringList{QStringLiteral("gasoline"), QStringLiteral("empty")}));
    CellGrid xlsx;
    QCOMPARE(XlsxSheetGrid::read(dataFile(QStringLiteral("import/gasoline.xlsx")), QStringLiteral("gasoline"), xlsx,
                                 message),
             XlsxSheetGrid::Ok);
    ImportedMatrixContent fromXlsx;
    // Marks are found anew on each grid, so this also checks that autoMark() reaches the same
    // result from cells that came from a workbook.
    QVERIFY(MarkedTableAssembler::collect(xlsx, false, gasolineMarks(xlsx, false), pls, fromXlsx, error));
    QVERIFY(arma::approx_equal(fromXlsx.data, ref.data, "absdiff", 0.0));
    QVERIFY(arma::approx_equal(fromXlsx.y, ref.y, "absdiff", 0.0));
    // A sheet that declares the whole sheet as its extent but holds three
    // cells is read as the three cells.
    CellGrid declared;
    QCOMPARE(XlsxSheetGrid::read(dataFile(QStringLiteral("import/huge_dimension.xlsx")), QStringLiteral("gasoline"),
                                 declared, message),
             XlsxSheetGrid::Ok);
    QCOMPARE(declared.rowCount(), 1);
    QCOMPARE(declared.columnCount(), 3);
    // An empty sheet is no failure: the status is Ok and the grid has no cells. Callers need to
    // check for emptiness separately from the status.
    CellGrid emptySheet;
    QCOMPARE(XlsxSheetGrid::read(dataFile(QStringLiteral("import/gasoline.xlsx")), QStringLiteral("empty"),
                                 emptySheet, message),
             XlsxSheetGrid::Ok);
    QVERIFY(emptySheet.isEmpty());

    // The .xls copy holds the table transposed: shown transposed, it is the
    // same table, and its numbers keep every digit.
    QStringList names;
    QVERIFY(XlsWorkbookReader::sheetNames(dataFile(QStringLiteral("import/gasoline.xls")), names, message));
    QCOMPARE(names, QStringList{QStringLiteral("gasoline")});
    const auto xls = XlsWorkbookReader::readSheet(dataFile(QStringLiteral("import/gasoline.xls")), names.first());
    QVERIFY2(xls.ok, qPrintable(xls.message));
    // 403 stored rows are the 403 columns of the .csv file, which confirms that the copy really is
    // transposed.
    QCOMPARE(xls.grid.rowCount(), 403);
    ImportedMatrixContent fromXls;
    // The flag has to be the same for the marks and for collect(), as the mark indexes refer to
    // the view and not to the stored grid.
    QVERIFY(MarkedTableAssembler::collect(xls.grid, true, gasolineMarks(xls.grid, true), pls, fromXls, error));
    QVERIFY(arma::approx_equal(fromXls.data, ref.data, "absdiff", 0.0));
    QVERIFY(arma::approx_equal(fromXls.y, ref.y, "absdiff", 0.0));
    // Names and titles are the same whichever file holds the table.
    for (const ImportedMatrixContent* c : {&fromXls, &fromXlsx}) {
        QCOMPARE(c->colNames, ref.colNames);
        QCOMPARE(c->rowNames, ref.rowNames);
        QCOMPARE(c->yTitles, ref.yTitles);
        QCOMPARE(c->rowNamesTitles, ref.rowNamesTitles);
    }
    // Names one value outright, since comparing the files with one another would not notice a
    // change common to them.
    QCOMPARE(fromXlsx.colNames.first().first(), QStringLiteral("900 nm"));
}

// One row for each reason to refuse a table. The rows also show the order of the checks: the
// number of Y columns is judged first, then whether X columns remain, then the cells. The messages
// are compared literally, so a change of wording has to be made here too.
void TestImportCore::assemblyRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("prediction");
    QTest::addColumn<QVector<int>>("yCols");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    // Column 0 holds names and columns 1 to 3 hold a, b and c. A Y column of 3 therefore means c.
    const QString table = QStringLiteral("n,a,b,c\ns1,1,2,3\ns2,4,5,6\n");
    // Kind 0x201000 takes no Y column, 0x20a000 exactly one and 0x216000 at least two. A
    // prediction takes none, whatever its kind.
    QTest::newRow("PCA with Y") << 0x201000 << false << QVector<int>{3} << table << "PCA model do not need Y.";
    QTest::newRow("PLS2 with one Y") << 0x216000 << false << QVector<int>{3} << table
                                     << "PLS2 model need two or more columns Y.";
    QTest::newRow("PLS without Y") << 0x20a000 << false << QVector<int>{} << table << "Need one column Y.";
    QTest::newRow("PLS with two Y") << 0x20a000 << false << QVector<int>{2, 3} << table << "Only need one column Y.";
    QTest::newRow("prediction with Y") << 0x20a000 << true << QVector<int>{3} << table
                                       << "Prediction model do not need Y.";
    // Three Y columns satisfy this kind, so the check of Y passes and the refusal comes from
    // having no column left for X.
    QTest::newRow("no variables left") << 0x216000 << false << QVector<int>{1, 2, 3} << table
                                       << "No variable data needs to be imported, \nPlease mark some columns as X "
                                          "variable first.";
    // The x stands in row 2 and column 2 counted from 0. Messages count from 1 and include the
    // name lines, so the user reads cell(3, 3), the position in the table as shown.
    QTest::newRow("text in the data") << 0x201000 << false << QVector<int>{}
                                      << "n,a,b,c\ns1,1,2,3\ns2,4,x,6\n" << "Invalid X value at cell(3, 3).";
    // An empty cell is refused like a text. It is not read as zero, which would put an invented
    // value into the data.
    QTest::newRow("empty data cell") << 0x201000 << false << QVector<int>{} << "n,a,b,c\ns1,1,2,3\ns2,4,,6\n"
                                     << "Invalid X value at cell(3, 3).";
    QTest::newRow("text in Y") << 0x20a000 << false << QVector<int>{3} << "n,a,b,c\ns1,1,2,3\ns2,4,5,?\n"
                               << "Invalid Y value at cell(3, 4).";
    QTest::newRow("fine") << 0x20a000 << false << QVector<int>{3} << table << "";
}

void TestImportCore::assemblyRules()
{
    QFETCH(int, kind);
    QFETCH(bool, prediction);
    QFETCH(QVector<int>, yCols);
    QFETCH(QString, text);
    QFETCH(QString, error);
    const auto r = TextTableReader::parseWith(text, QStringLiteral(","));
    ImportLineMarks marks;
    marks.colNameRows = {0};
    marks.rowNameCols = {0};
    marks.yCols = yCols;
    ImportedMatrixContent out;
    QString message;
    // collect() does the checking and splitting without a project, so the kind is passed in
    // directly.
    const bool ok = MarkedTableAssembler::collect(r.grid, false, marks, {kind, prediction}, out, message);
    // Success and an empty message must go together, so a refusal without a reason fails the test
    // as well.
    QCOMPARE(ok, error.isEmpty());
    QCOMPARE(message, error);
    if (!ok)
        QVERIFY(out.data.is_empty() && out.rowNames.isEmpty());
}

// Covers the names a user sees when the table has none of its own, and the node names of repeated
// imports. The variable "out" is used for two calls in a row on purpose.
void TestImportCore::assemblyNamesAndDefaults()
{
    // No marks in a PCA project: defaults V1.. and #1..
    auto plain = TextTableReader::parseWith(QStringLiteral("1,2\n3,4\n5,6\n"), QStringLiteral(","));
    ImportedMatrixContent out;
    QString error;
    QVERIFY(MarkedTableAssembler::collect(plain.grid, false, ImportLineMarks(), {0x201000, false}, out, error));
    // One list of names, numbered from 1 over the X columns. A table without name rows still gets
    // this one level of names.
    QCOMPARE(out.colNames, (QVector<QStringList>{{QStringLiteral("V1"), QStringLiteral("V2")}}));
    QCOMPARE(out.colNamesTitles, QVector<QString>{QStringLiteral("Var. Name")});
    QCOMPARE(out.rowNames.first().last(), QStringLiteral("#3"));
    // Neither axis rows nor Y columns were marked, so both matrices stay empty rather than being
    // filled with defaults.
    QVERIFY(out.x.is_empty() && out.y.is_empty());

    // Two axis rows and no name row: axis titles Axis_1, Axis_2, no names;
    // an empty name cell gives S_n; a Y column and a name column.
    auto t = TextTableReader::parseWith(QStringLiteral("10,20,30,\n11,21,31,\n1,2,3,a\n4,5,6,\n"),
                                        QStringLiteral(","));
    ImportLineMarks m;
    // Rows 0 and 1 are the axis, column 3 holds the names and column 2 is Y, which leaves columns
    // 0 and 1 as X and rows 2 and 3 as samples.
    m.axisRows = {0, 1};
    m.rowNameCols = {3};
    m.yCols = {2};
    QVERIFY(MarkedTableAssembler::collect(t.grid, false, m, {0x20a000, false}, out, error));
    QCOMPARE(out.xTitles, (QVector<QString>{QStringLiteral("Axis_1"), QStringLiteral("Axis_2")}));
    // "out" still held V1 and V2 from the first call. An empty list shows that collect() replaces
    // earlier content instead of adding to it.
    QVERIFY(out.colNames.isEmpty());
    // Second axis row and second X column, the 21 of the text. The axis matrix has no entry for
    // the Y column or the name column.
    QCOMPARE(out.x(1, 1), 21.0);
    // The number in S_2 counts samples, not lines of the file: the unnamed cell is in the fourth
    // line but belongs to the second sample.
    QCOMPARE(out.rowNames.first(), (QStringList{QStringLiteral("a"), QStringLiteral("S_2")}));
    // With no name row the title of Y comes from the axis rows, and of 30 and 31 the value in the
    // last of them is used.
    QCOMPARE(out.yTitles, QVector<QString>{QStringLiteral("31")});
    QCOMPARE(out.y(1, 0), 6.0);
    QCOMPARE(int(out.data.n_cols), 2);

    // A second import of the same file gets a name of its own.
    NodeProject project(QStringLiteral("p"));
    // Both calls offer the same name. The test asks just that the two nodes end up with different
    // names, not which form the second one takes.
    NodeMatrix* a = MarkedTableAssembler::assemble(plain.grid, false, ImportLineMarks(), &project,
                                                   QStringLiteral("a.txt"), error);
    NodeMatrix* b = MarkedTableAssembler::assemble(plain.grid, false, ImportLineMarks(), &project,
                                                   QStringLiteral("a.txt"), error);
    QVERIFY(a && b);
    QVERIFY(a->GetName() != b->GetName());
}

void TestImportCore::axisMustBeFinite_data()
{
    // One axis cell as a reader hands it over: a text file gives numbers
    // (NaN and infinities included, as it spells them), a workbook numbers
    // or texts.
    QTest::addColumn<QVariant>("cell");
    QTest::addColumn<bool>("ok");
    QTest::newRow("number") << QVariant(902.0) << true;
    // A number stored as text is a valid axis value, so the check cannot simply refuse cells of
    // text type.
    QTest::newRow("text of a number") << QVariant(QStringLiteral("902")) << true;
    QTest::newRow("NaN number") << QVariant(std::numeric_limits<double>::quiet_NaN()) << false;
    QTest::newRow("infinite number") << QVariant(std::numeric_limits<double>::infinity()) << false;
    QTest::newRow("-infinite number") << QVariant(-std::numeric_limits<double>::infinity()) << false;
    // Conversions from text to double can accept spellings such as nan and inf. A successful
    // conversion is therefore not enough, and the value itself has to be tested for being finite.
    QTest::newRow("text NaN") << QVariant(QStringLiteral("NaN")) << false;
    QTest::newRow("text nan") << QVariant(QStringLiteral("nan")) << false;
    QTest::newRow("text inf") << QVariant(QStringLiteral("inf")) << false;
    QTest::newRow("text -inf") << QVariant(QStringLiteral("-inf")) << false;
    // A cell with no value at all. It must not become an axis position of 0.
    QTest::newRow("empty") << QVariant() << false;
}

void TestImportCore::axisMustBeFinite()
{
    QFETCH(QVariant, cell);
    QFETCH(bool, ok);
    // Row 0 is the axis with the tested cell between 900 and 904, and rows 1 and 2 are samples
    // whose data are sound. Nothing but that cell can cause a refusal.
    CellGrid g(3, 4);
    g.set(0, 0, QStringLiteral("nm"));
    g.set(0, 1, 900.0);
    g.set(0, 2, cell);
    g.set(0, 3, 904.0);
    for (int i = 1; i < 3; ++i) {
        g.set(i, 0, QStringLiteral("s%1").arg(i));
        for (int j = 1; j < 4; ++j)
            g.set(i, j, double(i * j));
    }
    ImportLineMarks marks;
    marks.axisRows = {0};
    marks.rowNameCols = {0};
    ImportedMatrixContent out;
    QString error;
    QCOMPARE(MarkedTableAssembler::collect(g, false, marks, {0x201000, false}, out, error), ok);
    if (ok) {
        // The text 902 arrives as a number too. It is at index 1 because the name column does not
        // count as an axis position, though in the grid it is column 2.
        QCOMPARE(out.x(0, 1), 902.0);
        return;
    }
    // Grid position (0, 2) counted from 1.
    QCOMPARE(error, QStringLiteral("Invalid Axis value at cell(1, 3)."));
    // Nothing of the result is handed out after a refusal, not even the data, which were valid in
    // themselves.
    QVERIFY(out.x.is_empty() && out.data.is_empty());
}

void TestImportCore::nonFiniteWavelengthsOfTextFiles()
{
    // Text files whose wavelength header holds NaN or inf at its tenth
    // column, marked as the user marks them (names, Y, axis): refused as a
    // workbook's would be, and the project gains nothing.
    for (const char* file : {"import/csv-axis-header-nan.csv", "import/csv-axis-header-inf.csv"}) {
        const auto r = TextTableReader::readAuto(dataFile(QLatin1String(file)));
        // Reading succeeds: a header of nan or inf is no error to the text reader. The refusal
        // belongs to the assembly, which knows that the row is an axis.
        QVERIFY2(r.ok, file);
        ImportLineMarks marks;
        marks.axisRows = {0};
        marks.rowNameCols = {0};
        marks.yCols = {1};
        NodeProject project(QStringLiteral("p"));
        new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, 0x20a000, &project);
        // Counted after the info node was added, so that node does not disturb the comparison
        // below.
        const int before = project.GetChildren().size();
        QString error;
        QVERIFY2(!MarkedTableAssembler::assemble(r.grid, false, marks, &project, QStringLiteral("a.csv"), error), file);
        // The tenth column counted from 1, the name and Y columns included.
        QCOMPARE(error, QStringLiteral("Invalid Axis value at cell(1, 10)."));
        QCOMPARE(project.GetChildren().size(), before);
    }
}

// Class labels must be whole numbers, but a small deviation is tolerated. The rows test the
// tolerance, the size of the values, their sign and NaN.
void TestImportCore::classYMustBeWhole_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("ok");
    QTest::newRow("2.5") << 2.5 << false;
    // Off by 5 * 10^-7 and still taken as whole, so the comparison has a tolerance and is not
    // exact.
    QTest::newRow("1.0000005") << 1.0000005 << true;
    // 5 * 10^9 exceeds the range of a 32-bit integer, signed or unsigned. Testing wholeness by a
    // cast to int would misjudge this row.
    QTest::newRow("beyond 32 bits") << 5e9 << true;
    // The half is exactly representable at this size, so the fraction really is there to be found.
    QTest::newRow("beyond 32 bits and fractional") << 5e9 + 0.5 << false;
    // Comparisons with NaN are false, so a test phrased as "deviation greater than the tolerance"
    // would let it through.
    QTest::newRow("NaN") << std::nan("") << false;
    QTest::newRow("-3") << -3.0 << true;
}

void TestImportCore::classYMustBeWhole()
{
    QFETCH(double, value);
    QFETCH(bool, ok);
    const arma::mat y = {1.0, 2.0, value};
    // The initialiser list makes a row of three, and y.t() turns it into the column in which Y is
    // stored.
    QCOMPARE(MarkedTableAssembler::allWholeNumbers(y.t()), ok);

    NodeProject project(QStringLiteral("p"));
    // This kind makes assemble() apply the check for whole numbers. With 0x20a000 a fractional Y
    // is normal, as the octane values show.
    new Pattern_NodeProjectInfo(QStringLiteral("info"), 1, 0x20e000, &project);
    CellGrid g(3, 2);
    for (int i = 0; i < 3; ++i) {
        g.set(i, 0, double(i));
        g.set(i, 1, y(i));
    }
    ImportLineMarks m;
    m.yCols = {1};
    QString error;
    const int before = project.GetChildren().size();
    NodeMatrix* node = MarkedTableAssembler::assemble(g, false, m, &project, QStringLiteral("c.csv"), error);
    // Node and child count are checked together: a refused table must neither return a node nor
    // leave one behind in the project.
    QCOMPARE(node != nullptr, ok);
    QCOMPARE(project.GetChildren().size(), before + (ok ? 1 : 0));
    if (!ok)
        QCOMPARE(error, QStringLiteral("Classification model need all Y is integer."));
}

// Files whose damage lies at different depths. The test accepts that some fail while their sheets
// are listed and others when a sheet is read, as long as a reason is given.
void TestImportCore::damagedWorkbooks_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("zip of random bytes") << "import/random_parts.xlsx";
    QTest::newRow("not a zip") << "import/not_a_zip.xlsx";
    QTest::newRow("missing shared strings") << "import/missing_shared_strings.xlsx";
    // XFD, column 16384, is the last one an .xlsx sheet can have.
    QTest::newRow("cell beyond XFD") << "import/beyond_xfd.xlsx";
    // The rectangle between the far corners of a sheet has 1,048,576 x 16,384 cells, over 17 *
    // 10^9. In huge_dimension.xlsx the cells themselves lie close together and the declared extent
    // is ignored; here the cells are what spans the rectangle, so the sheet has to be refused.
    QTest::newRow("cells at both far corners") << "import/far_corner.xlsx";
    QTest::newRow("damaged xls") << "import/not_an_xls.xls";
}

void TestImportCore::damagedWorkbooks()
{
    QFETCH(QString, file);
    const QString path = dataFile(file);
    QString message;
    if (file.endsWith(QLatin1String(".xls"))) {
        QStringList names;
        QVERIFY(!XlsWorkbookReader::sheetNames(path, names, message));
        QVERIFY(!message.isEmpty());
        // Reading must fail by itself, without relying on the caller having listed the sheets
        // first.
        const auto r = XlsWorkbookReader::readSheet(path, QStringLiteral("Sheet1"));
        QVERIFY(!r.ok);
        QVERIFY(!r.message.isEmpty());
        return;
    }
    const QStringList names = XlsxSheetGrid::sheetNames(path, message);
    // Damage already found while listing: no names, but a message. There is no sheet left to read,
    // so the row ends here.
    if (names.isEmpty()) {
        QVERIFY(!message.isEmpty());
        return;
    }
    CellGrid grid;
    const auto st = XlsxSheetGrid::read(path, names.first(), grid, message);
    // Listing needs less of the workbook than reading, so names can exist although the sheet is
    // unusable. Reading then has to report Failed, not Ok with an empty grid, which stands for an
    // empty sheet.
    QCOMPARE(st, XlsxSheetGrid::Failed);
    QVERIFY(!message.isEmpty());
    QVERIFY(grid.isEmpty());
}

// The data in the test rise from 10 to 50 over five points. On the ascending axis the value at x
// is 10 * x, on the descending one 60 - 10 * x, which gives the expected numbers.
void TestImportCore::interpolation_data()
{
    QTest::addColumn<arma::rowvec>("axis");
    QTest::addColumn<arma::rowvec>("target");
    QTest::addColumn<arma::rowvec>("expected");
    const arma::rowvec a = {1, 2, 3, 4, 5};
    // 1.5 lies halfway between 1 and 2 and gives 15. The points 0 and 6 are outside the axis and
    // give 0, with no extrapolation to 0 and 60.
    QTest::newRow("points outside become 0, the nearest inside are kept")
        << a << arma::rowvec{0, 1.5, 2.5, 3.5, 6} << arma::rowvec{0, 15, 25, 35, 0};
    QTest::newRow("target equal to the axis") << a << a << arma::rowvec{10, 20, 30, 40, 50};
    QTest::newRow("target inside the range") << a << arma::rowvec{1, 2, 3} << arma::rowvec{10, 20, 30};
    // The axis runs from 5 to 1 over the same data, so 1.5 gives 60 - 15 = 45 and 4.5 gives 15.
    // Interpolating as if the axis ascended would yield 15 and 45.
    QTest::newRow("descending axis") << arma::rowvec{5, 4, 3, 2, 1} << arma::rowvec{0, 1.5, 4.5, 6}
                                     << arma::rowvec{0, 45, 15, 0};
    // Results follow the order of the target, not a sorted one. The target 1 sits on the edge of
    // the axis and counts as inside.
    QTest::newRow("descending target") << a << arma::rowvec{6, 4.5, 1, 0} << arma::rowvec{0, 45, 10, 0};
}

void TestImportCore::interpolation()
{
    QFETCH(arma::rowvec, axis);
    QFETCH(arma::rowvec, target);
    QFETCH(arma::rowvec, expected);
    // Two equal rows. The comparison uses the second, so code that handled just the first spectrum
    // would be noticed.
    const arma::mat data = arma::mat{{10, 20, 30, 40, 50}, {10, 20, 30, 40, 50}};
    const arma::mat r = TargetAxisInterpolator::interpolateToTargetAxis(data, axis, target);
    QCOMPARE(int(r.n_rows), 2);
    QVERIFY2(arma::approx_equal(r.row(1), expected, "absdiff", 1e-12), qPrintable(QString::number(r(1, 1))));
    // Without data the result is empty rather than a matrix of zeros in the target's width.
    QVERIFY(TargetAxisInterpolator::interpolateToTargetAxis(arma::mat(), axis, target).is_empty());
}

void TestImportCore::sheetModels()
{
    // Column letters have no digit for zero: after Z comes AA, not BA. Index 701 is the last
    // two-letter name, as 26 + 26 * 26 = 702 names come up to it, and 702 starts the three-letter
    // ones.
    QCOMPARE(QXlsx::SheetModel::columnLetters(0), QStringLiteral("A"));
    QCOMPARE(QXlsx::SheetModel::columnLetters(25), QStringLiteral("Z"));
    QCOMPARE(QXlsx::SheetModel::columnLetters(26), QStringLiteral("AA"));
    QCOMPARE(QXlsx::SheetModel::columnLetters(701), QStringLiteral("ZZ"));
    QCOMPARE(QXlsx::SheetModel::columnLetters(702), QStringLiteral("AAA"));

    // The worksheet is taken from the document and both models point to it, so the document has to
    // outlive them.
    QXlsx::Document doc(dataFile(QStringLiteral("import/gasoline.xlsx")));
    // The cast gives null if the sheet does not exist or is of another type, which the next check
    // catches.
    auto* ws = dynamic_cast<QXlsx::Worksheet*>(doc.sheet(QStringLiteral("gasoline")));
    QVERIFY(ws);
    QXlsx::SheetModel model(ws);
    // One header row and 60 samples.
    QCOMPARE(model.rowCount(), 61);
    QCOMPARE(model.columnCount(), 403);
    QCOMPARE(model.data(model.index(1, 1)).toDouble(), 85.3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("C"));
    // The second argument turns the view, so rows and columns swap while the worksheet itself
    // stays as it is.
    QXlsx::SheetModelExt ext(ws, true);
    QCOMPARE(ext.rowCount(), 403);
    // Position (1, 1) is on the diagonal and reads the same either way. The check after it, at (0,
    // 1), is the one that proves the transposition: it finds the first sample's name, stored in
    // row 1 of column 0.
    QCOMPARE(ext.data(ext.index(1, 1)).toDouble(), 85.3);
    QCOMPARE(ext.data(ext.index(0, 1)).toString(), QStringLiteral("G1"));
    // Marks are given in view coordinates, so this is a column of the transposed table. Both the
    // cell colour and the heading must follow it.
    ext.yCols = {1};
    QCOMPARE(ext.data(ext.index(3, 1), Qt::BackgroundRole).value<QColor>(), QColor(192, 220, 192));
    QCOMPARE(ext.headerData(1, Qt::Horizontal).toString(), QStringLiteral("2: Y"));
}

// Listing and reading through MatFileReader: what the return value covers, what happens to targets
// that get no values, and how each class of array is read. The return value speaks for the file as
// a whole; a single variable's outcome shows in its target.
void TestImportCore::matlabVariables()
{
    // The reader takes the path as bytes, and encodeName() gives the form in which the system
    // expects file names.
    const QByteArray corn = QFile::encodeName(dataFile(QStringLiteral("mat/corn.mat")));
    QVector<MatVariableInfo> infos;
    QCOMPARE(MatFileReader::listMatVariables(corn, infos), 0);
    const auto trnX = std::find_if(infos.begin(), infos.end(),
                                   [](const MatVariableInfo& i) { return i.name == "trnX"; });
    QVERIFY(trnX != infos.end());
    QCOMPARE(trnX->dims[0], 240u);
    QCOMPARE(trnX->dims[1], 700u);
    QCOMPARE(trnX->classType, 6);
    // "none" begins with ones so that the check below can tell an emptied target from one left
    // alone.
    arma::mat x, y, none(2, 2, arma::fill::ones);
    // Asking for a variable the file does not have is no failure of the call: it returns 0, and
    // the target comes back empty. Old values can then not be taken for the file's.
    QCOMPARE((MatFileReader::readMatFile(corn, {{&x, "trnX"}, {&y, "trnY"}, {&none, "nothing"}})), 0);
    QCOMPARE(int(x.n_rows), 240);
    QCOMPARE(int(x.n_cols), 700);
    QCOMPARE(int(y.n_cols), 1);
    QVERIFY(x.is_finite());
    QVERIFY(none.is_empty());

    arma::mat untouched(1, 1, arma::fill::ones);
    // When the file cannot be opened the result is -1 and the target keeps what it held, in
    // contrast to a missing variable.
    QCOMPARE((MatFileReader::readMatFile("/no/such/file.mat", {{&untouched, "x"}})), -1);
    QCOMPARE(untouched(0, 0), 1.0);
    // Three entries are put in first, so an empty list afterwards shows that the failed call
    // cleared it.
    infos.resize(3);
    QCOMPARE(MatFileReader::listMatVariables("/no/such/file.mat", infos), -1);
    QVERIFY(infos.isEmpty());

    // Every numeric class reads as its values; complex arrays are refused
    // instead of being read as if real; characters give zeros of their shape.
    struct Case { const char* file; int rows, cols; bool empty; };
    for (const Case& c : {Case{"mat/dbl_full_3x3.mat", 3, 3, false}, Case{"mat/single_full_2x2.mat", 2, 2, false},
                          Case{"mat/int16_full_2x2.mat", 2, 2, false}, Case{"mat/int32_full_2x2.mat", 2, 2, false},
                          Case{"mat/uint8_full_2x2.mat", 2, 2, false}, Case{"mat/uint16_full_2x2.mat", 2, 2, false},
                          Case{"mat/dbl_complex_2x2.mat", 0, 0, true}, Case{"mat/int32_complex_2x2.mat", 0, 0, true},
                          Case{"mat/char_1x5.mat", 1, 5, false}, Case{"mat/empty_0x0.mat", 0, 0, true}}) {
        const QByteArray f = QFile::encodeName(dataFile(QLatin1String(c.file)));
        // The list must not be empty either, because its first entry supplies the variable's name
        // below.
        QVERIFY2(MatFileReader::listMatVariables(f, infos) == 0 && !infos.isEmpty(), c.file);
        arma::mat m;
        // 0 is expected for the complex arrays too. That they were refused shows only in the empty
        // matrix.
        QCOMPARE((MatFileReader::readMatFile(f, {{&m, infos.first().name}})), 0);
        QVERIFY2(m.is_empty() == c.empty, c.file);
        if (!c.empty) {
            QCOMPARE(int(m.n_rows), c.rows);
            QCOMPARE(int(m.n_cols), c.cols);
            QVERIFY(m.is_finite());
        }
        // Characters keep their shape but give zeros, so shape alone does not tell text from
        // numbers. variablesThatAreNoNumbers() checks the reason that does.
        if (QByteArray(c.file).contains("char"))
            QVERIFY(arma::all(arma::vectorise(m) == 0));
    }
}

// The same expectations for the file levels, for both byte orders and for a file of several
// variables, so that the caller need not know which one it has.
void TestImportCore::matlabFileVersions_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("v5") << "mat/test_file.mat";
    QTest::newRow("v6") << "mat/test_file_v6.mat";
    QTest::newRow("v7.3 (HDF5)") << "mat/test_file_hdf5.mat";
    QTest::newRow("big-endian") << "mat/test_be.mat";
    QTest::newRow("several variables") << "mat/multi_dbl_char.mat";
}

void TestImportCore::matlabFileVersions()
{
    QFETCH(QString, file);
    const QByteArray f = QFile::encodeName(dataFile(file));
    QVector<MatVariableInfo> infos;
    QCOMPARE(MatFileReader::listMatVariables(f, infos), 0);
    QVERIFY(!infos.isEmpty());
    // Counts the variables whose shape was really compared. Without it a file that lists nothing
    // numeric would pass with no check done.
    int numeric = 0;
    for (const MatVariableInfo& i : infos) {
        arma::mat m;
        QCOMPARE((MatFileReader::readMatFile(f, {{&m, i.name}})), 0);
        // Complex arrays are left out because reading them gives an empty matrix, and arrays
        // without elements because they have no shape to compare. The other variables must still
        // be read with a return value of 0.
        if (i.isNumericClass() && !i.isComplex && i.rank >= 1 && i.dims[0] > 0 && i.dims[1] > 0) {
            ++numeric;
            QCOMPARE(m.n_rows, arma::uword(i.dims[0]));
        }
    }
    QVERIFY(numeric > 0);
}

void TestImportCore::damagedMatlabFiles_data()
{
    using namespace ImportTestData;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qint64>("length");     // past its bytes, a hole of zeros; 0: as long as they are
    QTest::addColumn<QString>("listing");   // why the file is refused; empty: it is listed
    QTest::addColumn<QString>("refusal");   // listed: empty when x reads as 2 x 5 values 1 ... 10
    // Tag of 8 bytes, then 16 each for flags, dimensions and name, a data tag of 8 and ten
    // doubles: 136 bytes after the tag, 144 with it. Many numbers in the messages below come from
    // this sum.
    const QByteArray good = matArray("x", 2, 5, 10);
    const QByteArray next = matArray("y", 1, 1, 1);
    const QString none;
    QTest::newRow("whole") << matHeader() + good + next << qint64(0) << none << none;
    QTest::newRow("whole, compressed") << matHeader() + matCompressed(good) + matCompressed(next) << qint64(0) << none
                                       << none;
    // The damaged array z comes first and is not asked for. It must not prevent x behind it from
    // being read.
    QTest::newRow("after a damaged array") << matHeader() + matArray("z", 100, 100, 10) + good << qint64(0) << none
                                           << none;
    // Zeros after the last array are taken as padding here. Level-4 files are stricter, see
    // levelFourFiles_data().
    QTest::newRow("zero bytes after the last array") << matHeader() + good + QByteArray(24, 0) << qint64(0) << none
                                                     << none;

    // Arrays whole in themselves whose values are not what their dimensions
    // need: listed, and refused when read (the variable after them reads).
    // 100 x 100 declared, 10 values held: the rest would be whatever the
    // reader's memory held; 2 x 5 over 12 values: the first 10 of them.
    const QString need = QStringLiteral("dimensions need 10000 values");
    QTest::newRow("short data element") << matHeader() + matArray("x", 100, 100, 10) + next << qint64(0) << none
                                        << need + ", but its data hold 10";
    QTest::newRow("short, compressed") << matHeader() + matCompressed(matArray("x", 100, 100, 10)) << qint64(0)
                                       << none << need + ", but its data hold 10";
    // Taking the first 10 of the 12 values would look plausible but might be wrong in each cell,
    // so a surplus is refused just as a lack is.
    QTest::newRow("more values than the dimensions") << matHeader() + matArray("x", 2, 5, 12) + next << qint64(0)
                                                     << none << QStringLiteral("dimensions need 10 values, but its data hold 12");
    QTest::newRow("more values, compressed") << matHeader() + matCompressed(matArray("x", 2, 5, 12)) + matCompressed(next)
                                             << qint64(0) << none
                                             << QStringLiteral("dimensions need 10 values, but its data hold 12");
    // 84 bytes would be ten and a half doubles. Rounding down would hide that length and data
    // disagree.
    QTest::newRow("values of broken length") << matHeader() + matArray("x", 2, 5, 11, 84) + next << qint64(0) << none
                                             << QStringLiteral("its data of 84 bytes are no whole number of values");
    // 12000 x 12000 doubles the file holds (1.15 GB, all but the header a
    // hole): whole, but more than can be read.
    const QByteArray large = matArray("x", 12000, 12000, 0, 1152000000, 56 + 1152000000);
    // 12000 * 12000 = 144,000,000 values exceed the limit of 134,217,728, which is 2^27. The
    // length is the header of 128 bytes, the tag of 8, the 56 up to the values and 1,152,000,000
    // bytes of values.
    QTest::newRow("more values than can be read") << matHeader() + large << qint64(128 + 8 + 56 + 1152000000) << none
                                                  << QStringLiteral("declares 144000000 values; at most 134217728 can be read");

    // Sizes that do not fit the file, the next variable or the compressed
    // stream: matio would list the file short or read the next variable as
    // part of this one, so the file is refused before it is listed.
    QTest::newRow("data element past the array") << matHeader() + matArray("x", 100, 100, 10, 80000) + next
                                                 << qint64(0)
                                                 << QStringLiteral("The variable x is damaged: a part of it runs past "
                                                                   "its end or past the end of the file.")
                                                 << none;
    // The array claims 80064 bytes and the file ends 136 after the tag. This is noticed from the
    // lengths, before the values are looked at.
    QTest::newRow("file cut short") << matHeader() + matArray("x", 100, 100, 10, 80000, 80064) << qint64(0)
                                    << QStringLiteral("The variable x is damaged: it declares 80064 bytes, but the "
                                                      "file holds 136 from its start.")
                                    << none;
    // Here the parts fit together but the array's own length is 8 too long, so its end would fall
    // inside the next variable, just past that one's tag.
    QTest::newRow("array declares 8 bytes more") << matHeader() + matArray("x", 2, 5, 10, -1, 144) + next << qint64(0)
                                                 << QStringLiteral("The variable x is damaged: it declares 144 bytes, "
                                                                   "but its parts take 136.")
                                                 << none;
    // An element with a proper tag and length, but of a type that is no array. It stands at 272 =
    // 128 + 144, right after x, and the reader must say so instead of ending its list there.
    QTest::newRow("no variable after the array")
        << matHeader() + good + le32(6) + le32(8) + QByteArray(8, 1) + next << qint64(0)
        << QStringLiteral("The file is damaged: after the variable x, at byte 272, it holds no variable.") << none;
    QTest::newRow("compressed stream ends early") << matHeader() + matCompressed(matArray("x", 100, 100, 10, 80000, 80064))
                                                  << qint64(0)
                                                  << QStringLiteral("The variable x is damaged: it declares 80064 "
                                                                    "bytes, but its compressed data hold 136.")
                                                  << none;
    QByteArray longer = matCompressed(good);
    // longer.size() counts the tag of 8 bytes, so writing it as the element's length declares
    // exactly 8 bytes more than the stream has. The row then appends 8 bytes, so the length fits
    // the file and the gap shows only in the stream itself.
    qToLittleEndian(quint32(longer.size()), reinterpret_cast<uchar*>(longer.data() + 4));   // 8 bytes more
    QTest::newRow("compressed element longer than its stream")
        << matHeader() + longer + QByteArray(8, 0) + matCompressed(next) << qint64(0)
        << QStringLiteral("The variable x is damaged: its compressed element declares %1 bytes, but its data end "
                          "after %2.")
               .arg(longer.size())
               .arg(longer.size() - 8)
        << none;
    // qCompress() puts the uncompressed length into 4 bytes of its own in front. mid(4) removes
    // them and leaves the plain zlib stream that a MAT file holds; the 8 zeros are compressed
    // along with the array.
    QByteArray trailing = qCompress(good + QByteArray(8, 0)).mid(4);
    QTest::newRow("compressed stream holds more than its array")
        << matHeader() + le32(15) + le32(quint32(trailing.size())) + trailing << qint64(0)
        << QStringLiteral("The variable x is damaged: its compressed data hold more than the 136 bytes it declares.")
        << none;
    QByteArray corrupt = matCompressed(good);
    // Exclusive or with a value other than 0 is certain to change the byte, whatever the
    // compressor wrote there.
    corrupt[corrupt.size() - 6] = char(corrupt.at(corrupt.size() - 6) ^ 0x55);   // in the last block or checksum
    QTest::newRow("compressed stream corrupt") << matHeader() + corrupt << qint64(0)
                                               << QStringLiteral("The variable x is damaged: its compressed data are "
                                                                 "cut short or corrupt.")
                                               << none;
    // A few bytes that promise gigabytes are damaged, refused before
    // anything is allocated: whether the tag of the values says so or the
    // array ends before that tag (where matio allocates what the dimensions
    // declare).
    const QByteArray noValues = matArray("x", 60000, 60000, 0, 0, 48).left(56);   // tag, flags, dimensions, name
    // 0xfffffff8 is 4,294,967,288, near the top of 32 bits and a multiple of 8. The stream unpacks
    // to 64 bytes after the tag: 48 for flags, dimensions and name, 8 for the data tag and one
    // value.
    QTest::newRow("a few compressed bytes promise gigabytes")
        << matHeader() + matCompressed(matArray("x", 60000, 60000, 1, 0xfffffff8u, 0xfffffff8u)) << qint64(0)
        << QStringLiteral("The variable x is damaged: it declares 4294967288 bytes, but its compressed data hold 64.")
        << none;
    // 60000 * 60000 = 3,600,000,000 does not fit a signed 32-bit integer, so the product has to be
    // formed in a wider type for this message to come out right.
    const QString noneHeld =
        QStringLiteral("The variable x is damaged: its dimensions need 3600000000 values, but the file holds 0 of them.");
    // The array's length of 48 agrees with its parts, so the lengths give nothing away; what is
    // lacking is the element of values. The tag of y follows at once and must not be taken for it.
    QTest::newRow("array ends before its values") << matHeader() + noValues + next << qint64(0) << noneHeld << none;
    QTest::newRow("compressed array ends before its values")
        << matHeader() + matCompressed(noValues) + matCompressed(next) << qint64(0) << noneHeld << none;
}

// Each row ends in one of three ways: the file is refused as a whole, the file is listed but x is
// refused, or x reads as 1 to 10. In the second case the variables beside x stay usable, and that
// is checked at the end.
void TestImportCore::damagedMatlabFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(qint64, length);
    QFETCH(QString, listing);
    QFETCH(QString, refusal);
    QLocale::setDefault(QLocale::c());   // numbers in the messages without group separators
    QTemporaryDir dir;
    const QString written = writeTemp(dir, QStringLiteral("crafted.mat"), file);
    // Enlarging the file fills it with zeros up to the given length, so the large array need not
    // be built in memory first.
    if (length > 0)
        QVERIFY(QFile::resize(written, length));
    const QByteArray path = QFile::encodeName(written);
    // One entry beforehand, so that a list left untouched by a refusal would be noticed.
    QVector<MatVariableInfo> infos(1);
    QString why;
    arma::mat x(3, 3, arma::fill::ones);
    if (!listing.isEmpty()) {
        // Refused whole, with the reason: nothing listed, nothing read.
        QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), -1);
        QVERIFY(infos.isEmpty());
        QCOMPARE(why, listing);
        // Cleared so that the reading call has to supply the reason itself.
        why.clear();
        QCOMPARE((MatFileReader::readMatFile(path, {{&x, "x"}}, &why)), -1);
        QCOMPARE(why, listing);
        // A file refused as a whole leaves the target alone; x still holds its ones.
        QCOMPARE(x(2, 2), 1.0);
        return;
    }
    QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The call succeeds even if x is refused. Callers have to look at the reason, not just at the
    // return value.
    QCOMPARE((MatFileReader::readMatFile(path, {{&x, "x"}}, &why)), 0);
    if (refusal.isEmpty()) {
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(int(x.n_rows), 2);
        QCOMPARE(int(x.n_cols), 5);
        // Values are stored column by column, and vectorise() goes through the matrix in that
        // order, so they come out as 1 to 10.
        QVERIFY(arma::approx_equal(arma::vectorise(x), arma::regspace(1, 10), "absdiff", 0));
        return;
    }
    // In a listed file a refused variable empties its target, so the earlier ones do not pass for
    // data.
    QVERIFY(x.is_empty());
    // The message starts with the variable's name, which tells the user which of several requested
    // variables was refused.
    QVERIFY2(why.startsWith(QLatin1String("The variable x ")) && why.contains(refusal), qPrintable(why));
    // The variable after it is listed and reads.
    const QByteArray next = ImportTestData::matArray("y", 1, 1, 1);
    // Not each row has y behind x, so its presence is recognised from the end of the bytes, plain
    // or compressed.
    if (file.endsWith(next) || file.endsWith(ImportTestData::matCompressed(next))) {
        QCOMPARE(infos.last().name, QByteArray("y"));
        arma::mat y;
        QCOMPARE((MatFileReader::readMatFile(path, {{&y, "y"}})), 0);
        QCOMPARE(y.n_elem, arma::uword(1));
    }
}

void TestImportCore::damagedMatlabFilesFound_data()
{
    // Small files of two variables, X and Y, damaged by hand.
    QTest::addColumn<QString>("file");
    // Lets one file serve for two rows: a value other than 0 replaces the length in X's tag before
    // the file is written.
    QTest::addColumn<quint32>("xBytes");    // X declares this many bytes; 0: as the file has it
    QTest::addColumn<QString>("listing");   // why the file is refused; empty: it is listed
    QTest::addColumn<QString>("readingX");  // why X is not read
    QTest::newRow("X declares 8 bytes more") << "mat5-element-size-plus8.mat" << 0u
                                             << "The variable X is damaged: it declares 216 bytes, but its parts take 208."
                                             << QString();
    // 2^31 is the first length that turns negative in a signed 32-bit integer. A signed comparison
    // would find it smaller than the file and accept it.
    QTest::newRow("X declares 2^31 bytes") << "mat5-element-size-plus8.mat" << 0x80000000u
                                           << "The variable X is damaged: it declares 2,147,483,648 bytes, but the file "
                                              "holds 288 from its start."
                                           << QString();
    // The largest length the field can hold. Adding the 8 bytes of the tag in 32 bits would wrap
    // round to 7.
    QTest::newRow("X declares 0xFFFFFFFF bytes")
        << "mat5-element-size-ffffffff.mat" << 0u
        << "The variable X is damaged: it declares 4,294,967,295 bytes, but the file holds 288 from its start."
        << QString();
    // The stream ends before the name can be unpacked, so the message speaks of "a variable" and
    // gives no name.
    QTest::newRow("compressed stream of X cut") << "mat5-zlib-stream-cut.mat" << 0u
                                                << "The file is damaged: the compressed data of a variable are cut "
                                                   "short or corrupt."
                                                << QString();
    // "before" is the name of the variable, as the message's pattern shows, and does not mean the
    // one in front of it.
    QTest::newRow("compressed stream corrupt") << "mat5-huge-declared-size.mat" << 0u
                                               << "The variable before is damaged: its compressed data are cut short "
                                                  "or corrupt."
                                               << QString();
    // The sole row that is listed: the lengths are sound, and only the dimensions, 4 * 4 = 16,
    // disagree with the 20 values. X is refused when read and Y is not affected.
    QTest::newRow("4 x 4 over 20 values") << "mat5-dims-4x4-over-20-values.mat" << 0u << QString()
                                          << "The variable X is damaged: its dimensions need 16 values, but its data "
                                             "hold 20.";
}

void TestImportCore::damagedMatlabFilesFound()
{
    QFETCH(QString, file);
    QFETCH(quint32, xBytes);
    QFETCH(QString, listing);
    QFETCH(QString, readingX);
    // The expected texts have group separators, as in 2,147,483,648, so this test needs a locale
    // that writes them.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QFile in(dataFile(QStringLiteral("fuzz/mat/") + file));
    QVERIFY(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // Offset 132 is the header of 128 bytes plus the 4 bytes of type code that precede the length
    // in the first tag.
    if (xBytes > 0)
        qToLittleEndian(xBytes, reinterpret_cast<uchar*>(bytes.data() + 132));
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(writeTemp(dir, file, bytes));
    QVector<MatVariableInfo> infos;
    QString why;
    // x begins with a value and y empty, so a refusal of the file can be seen to leave both as
    // they were.
    arma::mat x(1, 1, arma::fill::value(5.0)), y;
    if (!listing.isEmpty()) {
        QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), -1);
        QCOMPARE(why, listing);
        QVERIFY(infos.isEmpty());
        why.clear();
        QCOMPARE((MatFileReader::readMatFile(path, {{&x, "X"}, {&y, "Y"}}, &why)), -1);
        QCOMPARE(why, listing);
        QCOMPARE(x(0, 0), 5.0);
        QVERIFY(y.is_empty());
        return;
    }
    QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), 0);
    QCOMPARE(infos.size(), 2);
    // The list gives the dimensions as the file declares them; that they do not match the values
    // comes out when X is read.
    QCOMPARE(int(infos[0].dims[0]) * int(infos[0].dims[1]), 16);
    QCOMPARE((MatFileReader::readMatFile(path, {{&x, "X"}, {&y, "Y"}}, &why)), 0);
    QCOMPARE(why, readingX);
    QVERIFY(x.is_empty());
    // Y is read in the same call that refuses X, with its three values intact.
    QVERIFY(arma::approx_equal(y, arma::mat{7.0, 8.0, 9.0}.t(), "absdiff", 0.0));
}

void TestImportCore::levelFiveContainers()
{
    // Cells and structures nested three deep, plain and compressed: listed
    // whole, and the arrays around them read with their values.
    using namespace ImportTestData;
    QTemporaryDir dir;
    for (const char* name : {"mat/nested_plain.mat", "mat/nested_zlib.mat"}) {
        const QByteArray f = QFile::encodeName(dataFile(QLatin1String(name)));
        QVector<MatVariableInfo> infos;
        QString why;
        QCOMPARE(MatFileReader::listMatVariables(f, infos, &why), 0);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QStringList names;
        for (const MatVariableInfo& i : infos)
            names << QString::fromLatin1(i.name);
        // Containers, even empty ones, appear in the list by name and in file order; what is
        // inside them is not listed.
        QCOMPARE(names, QStringList({"before", "c", "s", "emptycell", "nofields", "emptystruct", "after"}));
        arma::mat before, after;
        QCOMPARE((MatFileReader::readMatFile(f, {{&before, "before"}, {&after, "after"}}, &why)), 0);
        // regspace includes both ends, so 0 to 14 are 15 values and 0 to 23 below are 24.
        QVERIFY(arma::approx_equal(arma::vectorise(before), arma::regspace(0, 14), "absdiff", 0.0));
        QCOMPARE(int(after.n_rows), 4);
        QVERIFY(arma::approx_equal(arma::vectorise(after), arma::regspace(0, 23), "absdiff", 0.0));
    }
    QFile plainFile(dataFile(QStringLiteral("mat/nested_plain.mat")));
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    const QByteArray plain = plainFile.readAll();

    // The top-level arrays of the plain file, each with its tag.
    QVector<QByteArray> arrays;
    // Walks from tag to tag behind the header of 128 bytes. The length in a tag covers what
    // follows it, hence 8 + bytes for each step, and the loop condition ensures that a whole tag
    // can be read.
    for (int at = 128; at + 8 <= plain.size();) {
        const int bytes = int(qFromLittleEndian<quint32>(plain.constData() + at + 4));
        arrays.append(plain.mid(at, 8 + bytes));
        at += 8 + bytes;
    }
    // As many as the names listed above and in the same order, so index 0 is "before", 1 is the
    // cell c and 6 is "after".
    QCOMPARE(arrays.size(), 7);
    // The cell c declares 1 x 9 elements; made to declare 1 x 2^30 (8 GB of
    // pointers to matio), or its last element cut off, it is refused, plain
    // or compressed, before matio allocates anything.
    const QByteArray dims = le32(5) + le32(8) + le32(1) + le32(9);
    // The pattern must occur once in the cell, or the replacement below would also change the
    // dimensions of something nested in it.
    QCOMPARE(arrays[1].count(dims), 1);
    QByteArray huge = arrays[1];
    // The new dimensions take as many bytes as the old ones. All lengths stay correct and the
    // number of elements is the one thing that is wrong.
    huge.replace(dims, le32(5) + le32(8) + le32(1) + le32(1u << 30));
    QByteArray cut = arrays[1];
    // 14 is the type code in the tag of an array. Searching from the end finds the tag that begins
    // the last element.
    const int lastElement = cut.lastIndexOf(le32(14));   // the tag of its last element
    QVERIFY(lastElement > 0);
    cut = cut.left(lastElement);
    // The array's own length is lowered to match, less the 8 bytes of its tag. Otherwise the file
    // would be refused for that length and the lack of an element inside the cell would not be
    // tested.
    qToLittleEndian(quint32(cut.size() - 8), reinterpret_cast<uchar*>(cut.data() + 4));
    struct Case { QByteArray file; QString reason; };
    const QString declares = QStringLiteral("The variable c is damaged: a cell or structure in it declares 1073741824 elements");
    const QString runsPast = QStringLiteral("The variable c is damaged: a part of it runs past its end");
    QLocale::setDefault(QLocale::c());
    // Each change is tried plain and compressed. Plain files have a sound array behind the cell,
    // so running past its end would find readable bytes and has to be noticed by the cell's own
    // limits.
    for (const Case& c : {Case{matHeader() + arrays[0] + huge + arrays[6], declares},
                          Case{matHeader() + matCompressed(arrays[0]) + matCompressed(huge), declares},
                          Case{matHeader() + arrays[0] + cut + arrays[6], runsPast},
                          Case{matHeader() + arrays[0] + matCompressed(cut), runsPast}}) {
        const QByteArray f = QFile::encodeName(writeTemp(dir, QStringLiteral("c.mat"), c.file));
        QVector<MatVariableInfo> infos;
        QString why;
        QCOMPARE(MatFileReader::listMatVariables(f, infos, &why), -1);
        // Only the beginning is compared, because the rest of the message depends on details of
        // the cell.
        QVERIFY2(why.startsWith(c.reason), qPrintable(why));
        arma::mat before(1, 1, arma::fill::value(3.0));
        // "before" is whole and stands in front of the damage, yet it is not read either: one bad
        // variable refuses a file of this kind entirely.
        QCOMPARE((MatFileReader::readMatFile(f, {{&before, "before"}}, &why)), -1);
        QCOMPARE(before(0, 0), 3.0);
    }
}

void TestImportCore::levelFourFiles_data()
{
    // Level-4 files made byte by byte: each variable must be consistent in
    // itself and fill the file exactly up to the next variable or the end.
    using namespace ImportTestData;
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");  // listed when whole
    QTest::addColumn<QString>("listing");    // why the file is refused; empty: it is whole
    // A header of 20 bytes, the name with its zero byte, 2, and ten doubles make the 102 that
    // several messages below give as a position.
    const QByteArray x = mat4Var("x", 2, 5, 10);   // 102 bytes
    const QByteArray y = mat4Var("y", 1, 1, 1);
    const QStringList xy{"x", "y"};
    const QStringList none;
    QTest::newRow("whole") << x + y << xy << QString();
    // The type code says 1000 more for big-endian numbers. The byte order belongs to each
    // variable, so two in one file may differ.
    QTest::newRow("whole, big-endian beside little-endian") << mat4Var("x", 2, 5, 10, 1000) + y << xy << QString();
    // A complex 2 x 2 variable holds 8 values, 4 real and 4 imaginary. The sparse one is stored as
    // a table of 3 x 3, a row for each entry, and the empty one has a header and a name but no
    // values.
    QTest::newRow("whole, complex, text, sparse and empty")
        << x + mat4Var("c", 2, 2, 8, 0, 1) + mat4Var("t", 1, 3, 3, 1) + mat4Var("s", 3, 3, 9, 2)
               + mat4Var("e", 0, 4, 0) + y
        << QStringList{"x", "c", "t", "s", "e", "y"} << QString();
    QFile written(dataFile(QStringLiteral("mat/level4_matio.mat")));   // by matio itself
    written.open(QIODevice::ReadOnly);
    QTest::newRow("written by matio") << written.readAll() << QStringList{"x", "c", "t", "s", "y"} << QString();

    // Builds the message for bytes that are no header. The position is where the variable named
    // should have been followed by another or by the end of the file.
    const auto after = [](const char* name, int at) {
        return QStringLiteral("The file is damaged: after the variable %1, at byte %2, it holds no variable.")
            .arg(QLatin1String(name))
            .arg(at);
    };
    QTest::newRow("values cut short") << mat4Var("x", 2, 5, 7) << none
                                      << "The variable x is damaged: its dimensions need 10 values, but the file "
                                         "holds 7 of them.";
    QTest::newRow("values of the second variable cut short")
        << x + mat4Var("y", 3, 3, 2) << none
        << "The variable y is damaged: its dimensions need 9 values, but the file holds 2 of them.";
    // A level-4 header has no total length, so surplus values cannot be recognised as such. They
    // show as bytes after x that do not form a variable.
    QTest::newRow("more values than the dimensions") << mat4Var("x", 2, 5, 12) << none << after("x", 102);
    QTest::newRow("more values, then a variable") << mat4Var("x", 2, 5, 12) + y << none << after("x", 102);
    // Five zeros are too few for a header of 20 bytes. Unlike the zeros after a level-5 array they
    // are not accepted.
    QTest::newRow("a few bytes after the last variable") << x + QByteArray(5, 0) << none << after("x", 102);
    // The same kind of type code in the first header is explained field by field, see the rows
    // with typeCode below. Further on it just means that no variable is there.
    QTest::newRow("unknown type after a variable") << x + mat4Var("y", 1, 1, 1, 3000) << none << after("x", 102);
    QTest::newRow("unknown precision after a variable") << x + mat4Var("y", 1, 1, 1, 60) << none << after("x", 102);
    // Offset 16 is the length of the name, which counts the zero byte. Lowered from 2 to 1 it
    // covers the letter alone.
    QTest::newRow("name not ended") << withField(x, 16, 1) << none
                                    << "The variable x is damaged: its name does not end with a zero byte within "
                                       "the length of 1 its header declares.";
    // The second variable starts at 102, so its name length is at 102 + 16. The name "yy" takes 3
    // bytes with its zero and is declared with 2.
    QTest::newRow("name of the second variable not ended")
        << withField(x + mat4Var("yy", 1, 1, 1), 102 + 16, 2) << none
        << "The variable yy is damaged: its name does not end with a zero byte within the length of 2 its header "
           "declares.";
    QTest::newRow("empty name") << mat4Var("", 2, 5, 10) << none
                                << "The file is damaged: the variable at byte 0 has no name.";
    // After the 20 bytes of the header the file has 102 - 20 = 82 left.
    QTest::newRow("name past the end of the file")
        << withField(x, 16, 1000) << none
        << "The file is damaged: the variable at byte 0 declares a name of 1000 bytes, but the file holds 82 after "
           "its header.";
    QTest::newRow("name of negative length") << withField(x, 16, -1) << none
                                             << "The file is damaged: the variable at byte 0 declares a name of -1 "
                                                "bytes.";
    // Offset 4 is the number of rows. 2^31 does not fit the signed field and reads as -2147483648,
    // which the message shows as it is.
    QTest::newRow("2^31 rows") << withField(x, 4, std::numeric_limits<qint32>::min()) << none
                               << "The variable x is damaged: its header declares -2147483648 rows and 5 columns.";
    // The product (2^31 - 1)^2 still fits 64 bits, but its size in bytes, eight times as much,
    // does not. The check therefore has to compare numbers of values, or the size could wrap round
    // to something small.
    QTest::newRow("2^31 - 1 rows and columns")
        << withField(withField(x, 4, std::numeric_limits<qint32>::max()), 8, std::numeric_limits<qint32>::max())
        << none
        << "The variable x is damaged: its dimensions need 4611686014132420609 values, but the file holds 10 of them.";
    // 20 values would suit a variable with an imaginary part, so the flag itself is the one thing
    // to object to.
    QTest::newRow("imaginary flag 2") << mat4Var("x", 2, 5, 20, 0, 2) << none
                                      << "The variable x is damaged: its header's flag of an imaginary part is 2, "
                                         "neither 0 nor 1.";
    QTest::newRow("text with an imaginary part")
        << mat4Var("t", 1, 3, 6, 1, 1) << none
        << "The variable t is damaged: its header declares a text with an imaginary part.";
    // The columns of the stored table are row index, column index and value, with a fourth for an
    // imaginary part. Five have no meaning.
    QTest::newRow("sparse table of 5 columns")
        << x + mat4Var("s", 3, 5, 15, 2) << none
        << "The variable s is damaged: its header declares a sparse matrix stored in 3 rows and 5 columns; it takes "
           "at least one row and 3 or 4 columns.";

    // The first header of no known type, or cut: matio opens no such file,
    // and the user learns which field is out of range.
    const QString cannot = QStringLiteral("The file cannot be read as a MATLAB file: ");
    // The type code is read digit by digit: thousands for the number format, hundreds always 0,
    // tens for the precision and ones for the class. The message names the first digit that is out
    // of range.
    const auto typeCode = [&](qint32 code, const char* why) -> QString {
        return cannot + QStringLiteral("the type code of its first variable, %1, %2").arg(code).arg(QLatin1String(why));
    };
    QTest::newRow("precision 6") << mat4Var("x", 2, 5, 10, 60) << none
                                 << typeCode(60, "names the precision 6; known are 0 to 5.");
    QTest::newRow("hundreds digit 1") << mat4Var("x", 2, 5, 10, 100) << none
                                      << typeCode(100, "has 1 as its hundreds digit, which must be 0.");
    QTest::newRow("VAX D numbers") << mat4Var("x", 2, 5, 10, 2000) << none
                                   << typeCode(2000, "names the number format 2 (2 and 3 are VAX, 4 Cray); only IEEE "
                                                     "numbers (0 little-endian, 1 big-endian) can be read.");
    // Swapping the bytes of 4000 puts the code into the file in big-endian order. Read
    // little-endian it would be out of range, so the message proves that the other order was
    // tried.
    QTest::newRow("Cray numbers, big-endian") << withField(x, 0, qFromBigEndian<qint32>(qint32(4000))) << none
                                              << typeCode(4000, "names the number format 4 (2 and 3 are VAX, 4 "
                                                                "Cray); only IEEE numbers (0 little-endian, 1 "
                                                                "big-endian) can be read.");
    QTest::newRow("class 3") << mat4Var("x", 2, 5, 10, 3) << none
                             << typeCode(3, "names the class 3; known are 0 (numeric), 1 (text) and 2 (sparse).");
    // With neither byte order in range the reader cannot tell which was meant, so the message
    // gives both readings. The limit of 4052 is the highest digit in each place: 4, 0, 5 and 2.
    const auto outOfRange = [&](qint32 little, qint32 big) -> QString {
        return cannot + QStringLiteral("it has no header of level 5 or later, and the type code of its first "
                                       "level-4 variable is %1 read little-endian and %2 read big-endian; it must "
                                       "lie between 0 and 4052.")
                            .arg(little)
                            .arg(big);
    };
    // All bits are set, so the number is -1 in either byte order.
    QTest::newRow("negative type code") << withField(x, 0, -1) << none << outOfRange(-1, -1);
    QTest::newRow("huge type code") << withField(x, 0, 0x7fffff00) << none << outOfRange(0x7fffff00, qFromBigEndian<qint32>(qint32(0x7fffff00)));
    // The first four letters, "samp", are read as the type code: 0x706d6173 little-endian and
    // 0x73616d70 big-endian.
    QTest::newRow("not a MATLAB file") << QByteArray("sample,a,b\n1,2,3\n4,5,6\n") << none
                                       << outOfRange(0x706d6173, 0x73616d70);
    QTest::newRow("cut within the first header")
        << x.left(13) << none << cannot + QStringLiteral("it ends after 13 of the 20 bytes of its first variable's header.");
    // 116 bytes of text and 8 zeros. The version and the byte-order mark, 4 bytes more, are left
    // for the rows below to add, which completes the 128.
    const QByteArray level5 = QByteArray("MATLAB 5.0 MAT-file, cut").leftJustified(116, ' ') + QByteArray(8, 0);
    QTest::newRow("cut within a level-5 header")
        << level5.left(100) << none
        << "The file is damaged: it ends after 100 of the 128 bytes of a MATLAB file's header.";
    // The length 4 has to be given, as the literal starts with a zero byte and would otherwise
    // make an empty array. 58 and 59 are the letters X and Y in hexadecimal.
    QTest::newRow("level-5 header without byte-order mark")
        << level5 + QByteArray("\x00\x01XY", 4) + matArray("x", 2, 5, 10) << none
        << "The file is damaged: its header ends with the bytes 58 59 where a MATLAB file's has the byte-order mark "
           "\"IM\" or \"MI\".";
    // The mark "IM" means little-endian, so the bytes 00 03 are the version 0x0300.
    QTest::newRow("level-5 header of version 3")
        << level5 + QByteArray("\x00\x03IM", 4) + matArray("x", 2, 5, 10) << none
        << "The file cannot be read: its header declares the version 0x0300; known are 0x0100 (level 5) and 0x0200 "
           "(level 7.3).";

    // Damaged by hand: X declares 4 x 4 but holds 20 values; X declares a
    // name of 1 byte that is no zero.
    for (const char* found : {"mat4-dims-4x4-over-20-values.mat", "mat4-name-without-nul.mat"}) {
        QFile in(dataFile(QStringLiteral("fuzz/mat/") + QLatin1String(found)));
        in.open(QIODevice::ReadOnly);
        // Position 150 is 20 for the header, 2 for the name and 16 * 8 for the values of a 4 x 4
        // matrix; the four surplus values begin there.
        QTest::newRow(found) << in.readAll() << none
                             << (QByteArray(found).contains("nul")
                                     ? QStringLiteral("The variable X is damaged: its name does not end with a zero "
                                                      "byte within the length of 1 its header declares.")
                                     : after("X", 150));
    }
}

// A level-4 file is either whole or refused: there is no middle case in which one variable is
// refused and the others are read. Each whole file in the table contains x as 2 x 5 with the
// values 1 to 10, and y with one value.
void TestImportCore::levelFourFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QString, listing);
    QLocale::setDefault(QLocale::c());   // numbers in the messages without group separators
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(ImportTestData::writeTemp(dir, QStringLiteral("level4.mat"), file));
    // One entry and nine ones are put in beforehand, so that a list not cleared or a target that
    // was touched would be noticed.
    QVector<MatVariableInfo> infos(1);
    QString why;
    arma::mat x(3, 3, arma::fill::ones);
    if (!listing.isEmpty()) {
        // Refused whole, with the reason, before matio allocates what a
        // header declares: nothing listed, nothing read.
        QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), -1);
        QCOMPARE(why, listing);
        QVERIFY(infos.isEmpty());
        why.clear();
        // The two files damaged by hand call their variable X, the others x. Asking for both names
        // into one target covers either.
        QCOMPARE((MatFileReader::readMatFile(path, {{&x, "x"}, {&x, "X"}}, &why)), -1);
        QCOMPARE(why, listing);
        QCOMPARE(x.n_elem, arma::uword(9));
        return;
    }
    QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QStringList listed;
    for (const MatVariableInfo& info : infos)
        listed << QString::fromLatin1(info.name);
    // Names and order must match, text, sparse and empty variables included, although those would
    // give no numbers.
    QCOMPARE(listed, names);
    arma::mat y;
    QCOMPARE((MatFileReader::readMatFile(path, {{&x, "x"}, {&y, "y"}}, &why)), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    QCOMPARE(int(x.n_rows), 2);
    QVERIFY(arma::approx_equal(arma::vectorise(x), arma::regspace(1, 10), "absdiff", 0));
    QCOMPARE(y.n_elem, arma::uword(1));
}

void TestImportCore::variablesThatAreNoNumbers_data()
{
    // A variable that is no numeric matrix gives no values but its reason;
    // the target keeps the shape it was given (zeros), which callers must
    // not take for data.
    using namespace ImportTestData;
    QTest::addColumn<QString>("file");        // under tests/data, or "level4" for the one made below
    // Empty if the file has a single variable, whose name is then taken from the listing and put
    // in place of %1 in the reason.
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<QString>("reason");      // empty: read as values
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::newRow("level 4, text") << "mat/level4_text.mat" << QByteArray("X")
                                   << "The variable X is text and is not numeric data." << 5 << 4;
    QTest::newRow("level 4, sparse") << "mat/level4_sparse.mat" << QByteArray("S")
                                     << "The variable S is a sparse matrix and is not numeric data that can be read."
                                     << 5 << 4;
    // The refusal concerns the sparse matrix alone: the full one behind it is found and read from
    // the same file.
    QTest::newRow("level 4, the full matrix after a sparse one")
        << "mat/level4_sparse.mat" << QByteArray("X") << QString() << 5 << 4;
    // matio lists a sparse matrix of int32 values but does not read it.
    QTest::newRow("level 4, sparse of int32") << "mat/mat4-sparse-int32.mat" << QByteArray("X")
                                              << "The variable X is a sparse matrix and is not numeric data that can "
                                                 "be read."
                                              << 0 << 0;
    // The name is not spelled out here; the test passes on the bytes that the listing returned,
    // which shows that names travel unchanged from listing to reading.
    QTest::newRow("level 4, name of bytes that are no text")
        << "mat/mat4-name-not-utf8.mat" << QByteArray() << QString() << 5 << 4;
    // Complex variables give a matrix without elements, while text keeps its shape and is filled
    // with zeros. Callers have to go by the reason, since the shape may or may not hint at it.
    QTest::newRow("level 4, complex") << "level4" << QByteArray("c")
                                      << "The variable c holds complex values; only real numeric data can be read."
                                      << 0 << 0;
    QTest::newRow("level 4, text beside numbers") << "level4" << QByteArray("t")
                                                  << "The variable t is text and is not numeric data." << 1 << 3;
    // A numeric matrix without elements is read, not refused: there is no reason, and the four
    // columns are kept.
    QTest::newRow("level 4, empty") << "level4" << QByteArray("e") << QString() << 0 << 4;
    QTest::newRow("level 5, text") << "mat/char_1x5.mat" << QByteArray() << "The variable %1 is text and is not numeric data."
                                   << 1 << 5;
    QTest::newRow("level 5, sparse") << "mat/sparse_3x3.mat" << QByteArray()
                                     << "The variable %1 is a sparse matrix and is not numeric data that can be read."
                                     << 3 << 3;
    QTest::newRow("level 5, complex") << "mat/dbl_complex_2x2.mat" << QByteArray()
                                      << "The variable %1 holds complex values; only real numeric data can be read."
                                      << 0 << 0;
}

void TestImportCore::variablesThatAreNoNumbers()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, variable);
    QFETCH(QString, reason);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QTemporaryDir dir;
    using ImportTestData::mat4Var;
    // The crafted file has a numeric x beside the complex, text and empty variables, so each of
    // them is requested together with one that can be read.
    const QByteArray path = QFile::encodeName(
        file == QLatin1String("level4")
            ? ImportTestData::writeTemp(dir, QStringLiteral("level4.mat"),
                                        mat4Var("x", 2, 5, 10) + mat4Var("c", 2, 2, 8, 0, 1) + mat4Var("t", 1, 3, 3, 1)
                                            + mat4Var("e", 0, 4, 0))
            : dataFile(file));
    QVector<MatVariableInfo> infos;
    QString why;
    QCOMPARE(MatFileReader::listMatVariables(path, infos, &why), 0);
    QVERIFY2(why.isEmpty(), qPrintable(why));
    if (variable.isEmpty()) {   // the file's one variable
        QCOMPARE(infos.size(), 1);
        variable = infos.first().name;
        reason = reason.arg(QString::fromLatin1(variable));
    }
    arma::mat m, x;
    // x is requested every time, though not each file has it. Its absence must add nothing to the
    // reason, which is compared in full below.
    QCOMPARE((MatFileReader::readMatFile(path, {{&m, variable}, {&x, "x"}}, &why)), 0);
    QCOMPARE(why, reason);
    QCOMPARE(int(m.n_rows), rows);
    QCOMPARE(int(m.n_cols), cols);
    // The full matrices in this table are 5 x 4 and hold 1 to 20 column by column. In the other
    // cases whatever shape is left must hold zeros.
    if (reason.isEmpty() && m.n_elem > 0)
        QVERIFY(arma::approx_equal(arma::vectorise(m), arma::regspace(1, 20), "absdiff", 0));
    else
        QVERIFY(!arma::any(arma::vectorise(m)));
}

// Runs with a QCoreApplication and no display. The models and their colours can still be tested,
// since they need no widgets.
QTEST_GUILESS_MAIN(TestImportCore)
#include "test_import_core.moc"
