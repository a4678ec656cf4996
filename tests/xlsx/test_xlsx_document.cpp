// Reading .xlsx workbooks: values, dates, formats, in-memory writes, and
// damaged or hostile files that must fail with a message, not a crash.
#include "xlsx/Cell.h"
#include "xlsx/CellRange.h"
#include "xlsx/Chartsheet.h"
#include "xlsx/Document.h"
#include "xlsx/Format.h"
#include "xlsx/Worksheet.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace QXlsx;

// Checks how workbooks are opened, read and changed in memory, by comparing what a Document built
// from a file on disk returns with known values. Each test that needs a workbook opens its own
// Document, so a change or failure in one cannot leak into another. Control mostly goes from
// Document to a sheet fetched by name, is narrowed to Worksheet with dynamic_cast, and ends at
// read() for converted values or cellAt() for the stored cell. Two table tests skip workbooks and
// call the format classifier and the serial date conversion directly. The last tests feed in
// broken input and look for a non-empty or specific errorString().
static QString fixture(const char *name)
{
    // The macro must expand to a string literal, since it is joined to "/xlsx/" at compile time
    // before QStringLiteral sees it.
    return QStringLiteral(LUMETRIX_TEST_DATA "/xlsx/") + QLatin1String(name);
}

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills a
// table first, and the slot without that ending then runs once per row. The two names must stay in
// step, or QFETCH finds no data.
class TestXlsxDocument : public QObject
{
    Q_OBJECT
private slots:
    void sheetsInWorkbookOrder();
    void values_data();
    void values();
    void dates_data();
    void dates();
    void formats();
    void handmadeParts();
    void cellsOutOfOrder();
    void numberFormatKinds_data();
    void numberFormatKinds();
    void serialDates_data();
    void serialDates();
    void writeInMemory();
    void hostileFiles_data();
    void hostileFiles();
    void damagedBytes_data();
    void damagedBytes();
};

void TestXlsxDocument::sheetsInWorkbookOrder()
{
    Document doc(fixture("workbook.xlsx"));
    QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
    QCOMPARE(doc.sheetNames(),
             QStringList({"Spectra", "Chart", "Dates", "Styled", "Empty"}));

    // A chart sheet is found by name like the others but is no Worksheet, so callers have to test
    // the cast before reading cells.
    AbstractSheet *chart = doc.sheet("Chart");
    QVERIFY(chart);
    QCOMPARE(chart->sheetType(), AbstractSheet::ST_ChartSheet);
    QVERIFY(!dynamic_cast<Worksheet *>(chart));
    QVERIFY(!doc.sheet("No such sheet"));

    auto *spectra = dynamic_cast<Worksheet *>(doc.sheet("Spectra"));
    QVERIFY(spectra);
    QCOMPARE(spectra->sheetName(), QString("Spectra"));
    QCOMPARE(doc.sheet("Spectra"), spectra); // read once, then kept
    // The arguments are first row, first column, last row, last column, all counted from 1: this
    // is B3:E6, so the blank rows above the data are not part of the range.
    QCOMPARE(spectra->dimension(), CellRange(3, 2, 6, 5));

    auto *empty = dynamic_cast<Worksheet *>(doc.sheet("Empty"));
    QVERIFY(empty);
    // A sheet without cells has an invalid range whose last row and column are 0. Code that loops
    // from 1 to lastRow() then does nothing.
    QVERIFY(!empty->dimension().isValid());
    QCOMPARE(empty->dimension().lastRow(), 0);
    QCOMPARE(empty->dimension().lastColumn(), 0);
    // The lookup of an unknown name above returned null, yet the error is still empty: a name that
    // isn't there is not a read failure.
    QVERIFY(doc.errorString().isEmpty());
}

// Rows and columns count from 1 and refer to the sheet "Spectra". An invalid QVariant as the
// expected value means that no cell may exist there.
void TestXlsxDocument::values_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("shared string") << 3 << 2 << QVariant(QString("sample"));
    QTest::newRow("axis value") << 3 << 3 << QVariant(4000.5);
    QTest::newRow("full precision") << 4 << 3 << QVariant(0.123456789012345);
    QTest::newRow("small negative") << 4 << 4 << QVariant(-1.5e-7);
    // A whole number still has to come back as a double, which the type check in values()
    // enforces.
    QTest::newRow("integer as double") << 4 << 5 << QVariant(87.0);
    QTest::newRow("large") << 5 << 3 << QVariant(1e300);
    QTest::newRow("empty inside range") << 5 << 4 << QVariant();
    QTest::newRow("empty leading row") << 1 << 1 << QVariant();
    QTest::newRow("non-latin text") << 6 << 2 << QVariant(QString::fromUtf8("Mélange 混合"));
    QTest::newRow("boolean") << 6 << 5 << QVariant(true);
    // Row 0 lies before the first row and column 70000 beyond XFD, column 16384. Both reads must
    // give an empty value.
    QTest::newRow("outside the sheet") << 0 << 70000 << QVariant();
}

void TestXlsxDocument::values()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, expected);
    Document doc(fixture("workbook.xlsx"));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Spectra"));
    QVERIFY(sheet);
    const QVariant value = sheet->read(row, column);
    QCOMPARE(value, expected);
    // QVariant can convert between numeric types when comparing, so an int 87 would equal 87.0.
    // The types are therefore compared separately.
    QCOMPARE(value.type(), expected.type());
    const Cell *cell = sheet->cellAt(row, column);
    // A cell object exists exactly where a value is expected, so a gap inside the used range gives
    // null and not an empty cell.
    QCOMPARE(cell != nullptr, expected.isValid());
    if (cell)
        QCOMPARE(cell->value(), expected);
}

// The expected type follows the cell's number format: QDate for a date alone, QTime for a time
// alone, QDateTime for both, and a plain double otherwise.
void TestXlsxDocument::dates_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("built-in 14: date") << 1 << QVariant(QDate(2020, 1, 31));
    QTest::newRow("custom date and time")
        << 2 << QVariant(QDateTime(QDate(2021, 6, 15), QTime(13, 45, 30), Qt::UTC));
    QTest::newRow("custom time") << 3 << QVariant(QTime(6, 30));
    QTest::newRow("built-in 22")
        << 4 << QVariant(QDateTime(QDate(1999, 12, 31), QTime(18, 0), Qt::UTC));
    QTest::newRow("number format") << 5 << QVariant(0.5);
    QTest::newRow("quoted text and locale") << 6 << QVariant(QDate(2019, 3, 4));
    // Six hours is a quarter of a day, serial 0.25. With no date part in the format, it is read as
    // a QTime.
    QTest::newRow("elapsed hours") << 7 << QVariant(QTime(6, 0));
}

void TestXlsxDocument::dates()
{
    QFETCH(int, row);
    QFETCH(QVariant, expected);
    Document doc(fixture("workbook.xlsx"));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Dates"));
    QVERIFY(sheet);
    const QVariant value = sheet->read(row, 1);
    // The type goes first so that a date returned as a QDateTime is reported as a wrong type, not
    // as a confusing value mismatch.
    QCOMPARE(value.type(), expected.type());
    QCOMPARE(value, expected);
    const Cell *cell = sheet->cellAt(row, 1);
    QVERIFY(cell);
    QCOMPARE(cell->isDateTime(), expected.type() != QVariant::Double);
    // Conversion happens in read(). The cell itself keeps the number, so value() and read() differ
    // for date cells.
    QCOMPARE(cell->value().type(), QVariant::Double); // the stored serial number
}

void TestXlsxDocument::formats()
{
    Document doc(fixture("workbook.xlsx"));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Styled"));
    QVERIFY(sheet);

    const Format bold = sheet->cellAt(1, 1)->format();
    QVERIFY(bold.hasFontData());
    QCOMPARE(bold.font().family(), QString("Arial"));
    QVERIFY(bold.font().bold());
    QCOMPARE(bold.font().pointSizeF(), 14.0);
    QCOMPARE(bold.fontColor(), QColor(255, 0, 0));
    QCOMPARE(bold.patternBackgroundColor(), QColor(255, 255, 0));
    QCOMPARE(bold.horizontalAlignment(), Format::AlignHCenter);
    QCOMPARE(bold.verticalAlignment(), Format::AlignBottom);

    const Format right = sheet->cellAt(2, 1)->format();
    QCOMPARE(right.horizontalAlignment(), Format::AlignRight);
    QCOMPARE(right.verticalAlignment(), Format::AlignTop);
    QCOMPARE(right.patternBackgroundColor(), QColor(0x00, 0xB0, 0x50));
    QVERIFY(!right.font().bold());

    // The default look: Calibri in the theme's dark text colour, no fill
    // (the style sheet's second fill is the reserved gray125 pattern).
    const Format plain = sheet->cellAt(3, 1)->format();
    QCOMPARE(plain.font().family(), QString("Calibri"));
    QCOMPARE(plain.fontColor(), QColor(0, 0, 0));
    QVERIFY(!plain.patternBackgroundColor().isValid());
    QCOMPARE(plain.horizontalAlignment(), Format::AlignHGeneral);

    // Indexed 10 is red; accent 1 of the theme (4F81BD) lightened by 40 %
    // is what the spreadsheet shows as 95B3D7.
    const Format palette = sheet->cellAt(4, 1)->format();
    QCOMPARE(palette.fontColor(), QColor(255, 0, 0));
    const QColor tinted = palette.patternBackgroundColor();
    QVERIFY(tinted.isValid());
    // Moving red 0x4F (79) 40 % of the way to 255 gives 149.4, against 0x95 = 149. The margin of 2
    // per channel leaves room for rounding in the colour conversion.
    QVERIFY2(qAbs(tinted.red() - 0x95) <= 2 && qAbs(tinted.green() - 0xB3) <= 2
                 && qAbs(tinted.blue() - 0xD7) <= 2,
             qPrintable(tinted.name()));
}

void TestXlsxDocument::handmadeParts()
{
    // Declares A1:XFD1048576 and holds few cells; 1904 date system.
    Document doc(fixture("handmade.xlsx"));
    QVERIFY2(doc.isLoadPackage(), qPrintable(doc.errorString()));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Sheet1"));
    QVERIFY2(sheet, qPrintable(doc.errorString()));
    // The range comes from cells that hold values, not from the declared one. The styled blank in
    // column 9 and the uncalculated formula in row 5, both checked below, don't widen it.
    QCOMPARE(sheet->dimension(), CellRange(1, 1, 2, 8));

    QCOMPARE(sheet->read(1, 1), QVariant(QString("plain")));
    QCOMPARE(sheet->read(1, 2), QVariant(QString("rich text"))); // runs joined, phonetic left out
    QCOMPARE(sheet->read(1, 3), QVariant(QString("inline")));
    // Inline text reads just like a shared string; only cellType() tells them apart.
    QCOMPARE(sheet->cellAt(1, 3)->cellType(), Cell::InlineStringType);
    QCOMPARE(sheet->read(1, 4), QVariant(2.0));                   // cached formula result
    QCOMPARE(sheet->read(1, 5), QVariant(QString("ab")));
    QCOMPARE(sheet->read(1, 6), QVariant(true));
    QCOMPARE(sheet->read(1, 7), QVariant(QString("#DIV/0!")));
    // The error comes back from read() as ordinary text, so a caller that must tell it from a
    // typed "#DIV/0!" has to look at cellType().
    QCOMPARE(sheet->cellAt(1, 7)->cellType(), Cell::ErrorType);
    QCOMPARE(sheet->read(1, 8), QVariant(1.5));                    // unknown style: plain number
    QVERIFY(!sheet->cellAt(1, 9));                                 // styled but empty
    // A row and cells without references follow their predecessors.
    QCOMPARE(sheet->read(2, 1), QVariant(10.0));
    QCOMPARE(sheet->read(2, 2), QVariant(11.0));
    QCOMPARE(sheet->read(2, 5), QVariant(QDate(1904, 1, 1)));
    QVERIFY(!sheet->cellAt(5, 3)); // a formula never calculated has no value
}

void TestXlsxDocument::cellsOutOfOrder()
{
    Document doc(fixture("unordered.xlsx"));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Sheet1"));
    QVERIFY2(sheet, qPrintable(doc.errorString()));
    // The bounds must be right even though the cells don't arrive in row and column order.
    QCOMPARE(sheet->dimension(), CellRange(1, 1, 3, 3));
    QCOMPARE(sheet->read(1, 1), QVariant(2.0));
    QCOMPARE(sheet->read(1, 3), QVariant(9.0)); // given twice: the later value
    QCOMPARE(sheet->read(3, 2), QVariant(3.0));
    QVERIFY(!sheet->cellAt(2, 2));
    QVERIFY(sheet->write(2, 2, 5));              // between stored cells
    QCOMPARE(sheet->read(2, 2), QVariant(5.0));
    // The neighbour after the inserted cell is read again, to show that the insertion didn't
    // disturb the lookup of later cells.
    QCOMPARE(sheet->read(3, 2), QVariant(3.0));
}

// Indexes below 164 are built in and need no code; from 164 on the code text decides. The rows sit
// on the edges, such as 13 beside 14 and 47 beside 48.
void TestXlsxDocument::numberFormatKinds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("date");
    QTest::addColumn<bool>("time");
    QTest::newRow("general") << 0 << "" << false << false;
    QTest::newRow("built-in 14") << 14 << "" << true << false;
    QTest::newRow("built-in 13 fraction") << 13 << "" << false << false;
    QTest::newRow("built-in 20") << 20 << "" << false << true;
    QTest::newRow("built-in 22") << 22 << "" << true << true;
    QTest::newRow("built-in 47") << 47 << "" << false << true;
    QTest::newRow("built-in 48 scientific") << 48 << "" << false << false;
    // The letter m is ambiguous: here it stands for months, while next to seconds, as in the
    // following row, it stands for minutes.
    QTest::newRow("month alone") << 164 << "mmm yyyy" << true << false;
    QTest::newRow("minutes") << 164 << "mm:ss" << false << true;
    QTest::newRow("am/pm") << 164 << "h:mm AM/PM" << false << true;
    // "Red" contains a d, so a colour in brackets must be skipped. Brackets can't be skipped
    // blindly, though: "[hh]" below counts as a time.
    QTest::newRow("colour bracket") << 164 << "[Red]0.00" << false << false;
    QTest::newRow("quoted letters") << 164 << "0.0\" days\"" << false << false;
    QTest::newRow("escaped letter") << 164 << "0\\d" << false << false;
    // Only the section before the first semicolon counts, so the unquoted yyyy after it doesn't
    // make this a date.
    QTest::newRow("second section ignored") << 164 << "0;\"d\"yyyy" << false << false;
    QTest::newRow("elapsed") << 164 << "[hh]:mm" << false << true;
    QTest::newRow("locale and date") << 164 << "[$-F800]dddd, mmmm dd, yyyy" << true << false;
    // Without a closing quote the rest of the code is literal text, so the d is not a day.
    QTest::newRow("unterminated quote") << 164 << "0\"d" << false << false;
}

void TestXlsxDocument::numberFormatKinds()
{
    QFETCH(int, index);
    QFETCH(QString, code);
    QFETCH(bool, date);
    QFETCH(bool, time);
    Format f;
    f.setNumberFormat(index, code);
    QCOMPARE(f.hasDatePart(), date);
    QCOMPARE(f.hasTimePart(), time);
    QCOMPARE(f.isDateTimeFormat(), date || time);
}

void TestXlsxDocument::serialDates_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("date1904");
    QTest::addColumn<QDateTime>("expected");
    // The dates are in UTC so that the comparison doesn't depend on the time zone of the machine.
    const auto utc = [](int y, int m, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
        return QDateTime(QDate(y, m, d), QTime(h, mi, s, ms), Qt::UTC);
    };
    QTest::newRow("first day") << 1.0 << false << utc(1900, 1, 1);
    // The 1900 system counts a 29 February 1900 that never existed. Serial 59 is 31 + 28 days, and
    // 61 is already 1 March, so serials on either side of 60 need different offsets.
    QTest::newRow("before the false leap day") << 59.0 << false << utc(1900, 2, 28);
    QTest::newRow("after the false leap day") << 61.0 << false << utc(1900, 3, 1);
    QTest::newRow("noon") << 43831.5 << false << utc(2020, 1, 1, 12);
    // The value is 1e-10 of a day, about 8.6 microseconds, short of midnight. Rounding to
    // milliseconds must carry into the next day and not give an invalid 24:00.
    QTest::newRow("rounds to the millisecond") << 43831.0 + 0.9999999999 << false << utc(2020, 1, 2);
    QTest::newRow("1904 system") << 0.0 << true << utc(1904, 1, 1);
    QTest::newRow("last day") << 2958465.0 << false << utc(9999, 12, 31);
    QTest::newRow("beyond the last day") << 2958466.0 << false << QDateTime();
    QTest::newRow("negative") << -1.0 << false << QDateTime();
    // Ordered comparisons with NaN are false, so a check that only rejects values below or above
    // the limits would let it through.
    QTest::newRow("not a number") << std::nan("") << false << QDateTime();
}

void TestXlsxDocument::serialDates()
{
    QFETCH(double, serial);
    QFETCH(bool, date1904);
    QFETCH(QDateTime, expected);
    QCOMPARE(Cell::dateTimeFromSerial(serial, date1904), expected);
}

void TestXlsxDocument::writeInMemory()
{
    Document doc(fixture("workbook.xlsx"));
    auto *sheet = dynamic_cast<Worksheet *>(doc.sheet("Spectra"));
    QVERIFY(sheet);
    // The pointer is kept across the writes below, to check that cells don't move when the sheet
    // changes.
    const Cell *kept = sheet->cellAt(3, 3);

    QVERIFY(sheet->write(3, 3, 7));                 // replaces; the cell keeps its address
    QCOMPARE(sheet->cellAt(3, 3), kept);
    QCOMPARE(sheet->read(3, 3), QVariant(7.0));
    QVERIFY(sheet->write(10, 1, QString("new")));
    QCOMPARE(sheet->read(10, 1), QVariant(QString("new")));
    // The new cell in row 10, column 1 stretches the old range B3:E6 to A3:E10.
    QCOMPARE(sheet->dimension(), CellRange(3, 1, 10, 5));
    QCOMPARE(sheet->cellAt(3, 3), kept);            // still valid after growing

    Format f;
    f.setNumberFormat(14);
    // Writing with a format makes the number read as a date: 43831 is 1 January 2020 in the 1900
    // system.
    QVERIFY(sheet->write(1, 1, 43831.0, f));
    QCOMPARE(sheet->read(1, 1), QVariant(QDate(2020, 1, 1)));

    QVERIFY(!sheet->write(0, 1, 1));
    QVERIFY(!sheet->write(1, Worksheet::MaxColumns + 1, 1));
    QVERIFY(!sheet->write(Worksheet::MaxRows + 1, 1, 1));
    // The refused writes left the range alone. Only the cell written at row 1, column 1 extended
    // it upwards.
    QCOMPARE(sheet->dimension(), CellRange(1, 1, 10, 5));
}

// "opens" separates the two stages of reading. False means that the Document itself fails to load;
// true means that it loads and the failure shows when the sheet is fetched.
void TestXlsxDocument::hostileFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message"); // part of the error
    QTest::newRow("missing file") << "no_such_file.xlsx" << false << "no such file";
    QTest::newRow("random bytes") << "random.xlsx" << false << "not a zip archive";
    QTest::newRow("truncated zip") << "truncated.xlsx" << false << "Cannot read the workbook";
    QTest::newRow("shared string without the part")
        << "no_shared_strings.xlsx" << true << "refers to shared string 0, but the workbook has 0";
    // XFD is column 16384, the last one, so XFE is the first column that must be refused.
    QTest::newRow("beyond XFD") << "beyond_xfd.xlsx" << true << "\"XFE1\" is not a cell";
    // 2147483647 is the largest 32-bit int, so adding 1 to the index before a bounds check would
    // overflow.
    QTest::newRow("huge shared string index")
        << "huge_string_index.xlsx" << true << "shared string 2147483647";
    // The number doesn't fit in 32 bits, so it must be refused and not wrapped into a valid row.
    QTest::newRow("huge row number") << "huge_row.xlsx" << true << "row number 99999999999";
    QTest::newRow("malformed XML") << "bad_xml.xlsx" << true << "not well-formed XML";
    QTest::newRow("entity expansion") << "entity_expansion.xlsx" << false << "entity expansion limit";
    QTest::newRow("deep nesting in a sheet") << "deep_sheet.xlsx" << true << "nested more than 256 deep";
    // Unlike the same nesting in a sheet, this fails on opening, because the styles are needed
    // before a sheet is fetched.
    QTest::newRow("deep nesting in the styles") << "deep_styles.xlsx" << false << "nested more than 256 deep";
    QTest::newRow("dialog sheet") << "dialogsheet.xlsx" << true << "is a dialogsheet";
    QTest::newRow("declares 4 GB") << "bomb_declared.xlsx" << true << "is too large";
    QTest::newRow("inflates beyond its declared size") << "bomb_lying.xlsx" << true << "not well-formed XML";
    QTest::newRow("inflates 300 times") << "bomb_cells.xlsx" << true
                                       << "more than 100 times the size of the file";
}

void TestXlsxDocument::hostileFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    Document doc(QStringLiteral(LUMETRIX_TEST_DATA "/xlsx/") + file);
    QCOMPARE(doc.isLoadPackage(), opens);
    if (opens) {
        // The sheet is still listed although it can't be read, so a name in the list is no promise
        // that sheet() returns something.
        QCOMPARE(doc.sheetNames(), QStringList({"Sheet1"}));
        QVERIFY(!doc.sheet("Sheet1"));
        QVERIFY(!doc.sheet("Sheet1")); // the failure is kept, and said again
    } else {
        QVERIFY(doc.sheetNames().isEmpty());
    }
    // Checked after the second fetch, so the message has to survive a repeated request. Only a
    // part is compared, which leaves the rest of the wording free.
    QVERIFY2(doc.errorString().contains(message), qPrintable(doc.errorString()));
}

// In a deflated archive the damage mostly meets compressed data; in a stored one the parts are
// plain XML, so changed bytes can reach the text directly.
void TestXlsxDocument::damagedBytes_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("deflated") << "handmade.xlsx";
    QTest::newRow("stored") << "handmade_stored.xlsx";
}

// A few bytes of a sound workbook overwritten, four hundred times over: every
// result is either read or refused with a message (and, under the
// sanitizers, without a bad access).
void TestXlsxDocument::damagedBytes()
{
    QFETCH(QString, file);
    QFile in(QStringLiteral(LUMETRIX_TEST_DATA "/xlsx/") + file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray sound = in.readAll();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString damagedPath = dir.filePath("damaged.xlsx");
    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    QRandomGenerator random(20261212);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        // Each round starts from the sound bytes, so damage doesn't pile up.
        QByteArray bytes = sound;
        const int changes = 1 + random.bounded(4);
        // A changed byte may get its old value back or be hit twice, so a round can leave the file
        // intact. That is why no single round is required to fail.
        for (int i = 0; i < changes; ++i)
            bytes[random.bounded(bytes.size())] = char(random.bounded(256));
        QFile out(damagedPath);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        // Closing writes out buffered data before the Document opens the same path.
        out.close();

        Document doc(damagedPath);
        bool failed = !doc.isLoadPackage();
        for (const QString &name : doc.sheetNames()) {
            if (auto *sheet = dynamic_cast<Worksheet *>(doc.sheet(name))) {
                const CellRange used = sheet->dimension();
                QVERIFY(!used.isValid() || (used.lastRow() <= Worksheet::MaxRows
                                            && used.lastColumn() <= Worksheet::MaxColumns));
                // For an empty sheet this reads row 0, column 0. The result is ignored; the call
                // only has to return.
                sheet->read(used.lastRow(), used.lastColumn());
            } else if (!doc.sheet(name)) {
                failed = true;
            }
        }
        if (failed) {
            // The round number is printed on failure, to find the damage that was refused without
            // a message.
            QVERIFY2(!doc.errorString().isEmpty(), qPrintable(QString::number(round)));
            ++refused;
        }
    }
    QVERIFY(refused > 0); // the damage was seen at all
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestXlsxDocument)
#include "test_xlsx_document.moc"
