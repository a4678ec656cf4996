// The sample table and its statements, and the record table's model:
// naming, the spectra's encoding, record numbers, sorting, searching,
// editing and the check marks.
#include "nodes/matrix/NodeMatrix.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/dataBaseModel.h"

#include <QSqlQuery>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>

using KVB::Interfaces::NodeMatrix;

namespace {

// Builds a record in memory only; Sam_ID is left alone until a Writer stores it. The limits are
// guarded because an empty vector has no smallest or largest value. The fresh GUID keeps two
// records of the same name and data apart, and x stays empty unless a test passes an axis.
SampleRecord record(const QString& name, const arma::rowvec& y, const arma::rowvec& x = arma::rowvec())
{
    SampleRecord r;
    r.Sam_RecordName = name;
    r.Sam_DataPoints = int(y.n_elem);
    r.Sam_DataY = y;
    r.Sam_DataX = x;
    r.Sam_DataYmin = y.is_empty() ? 0 : y.min();
    r.Sam_DataYmax = y.is_empty() ? 0 : y.max();
    r.Sam_GUIDs = QUuid::createUuid().toString();
    return r;
}

// Takes the record by value, so the name and number that the Writer puts into it reach the caller
// only as the returned number, or -1 when storing fails. A test that needs the stored name has to
// call Writer::store on its own record.
int store(SampleRecord r)
{
    SampleDatabase::Writer w;
    return w.store(r) ? r.Sam_ID : -1;
}

// Finds the column by name, so the tests do not depend on the order of listColumns(). The text
// form makes a null value and an empty string look the same, which the comparison with QString()
// in the editing test relies on.
QString cell(const dataBaseModel& m, int row, const QString& column)
{
    return m.data(m.index(row, SampleDatabase::listColumns().indexOf(column))).toString();
}

// Collects one column from top to bottom of the view, so a single comparison checks both which
// records are shown and their order.
QStringList columnTexts(const dataBaseModel& m, const QString& column)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << cell(m, r, column);
    return out;
}

} // namespace

// Runs the sample table through its static functions and its Writer, and through dataBaseModel as
// a view would use it. The database is opened once and shared by the tests; the table is emptied
// before each of them, so a test stores the records it needs and then reads them back or lists
// them. A model shows nothing of use until runBaseQuery, search or mSort has run, and its row
// numbers hold only until the next of these calls. The last test leaves the database aside and
// checks the row GUIDs that tie matrix rows to records.
class TestSampleDatabase : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(SampleDatabase::open()); }
    // Runs before each test function and each data row. QSqlQuery() without arguments uses the
    // default connection, so this needs the open() of initTestCase. Deleting the rows does not
    // promise that numbering restarts, which is why no test expects a fixed Sam_ID.
    void init() { QVERIFY(QSqlQuery().exec(QStringLiteral("delete from sample"))); }

    void openTwiceKeepsTheRecords()
    {
        QVERIFY(store(record(QStringLiteral("kept"), {1.0})) > 0);
        // Opening again must neither empty nor recreate a table that already holds records.
        QVERIFY(SampleDatabase::open());
        QCOMPARE(SampleDatabase::count(), 1);
    }

    void namesAreMadeUnique_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("stored");
        QTest::newRow("free") << QStringList() << "A" << "A";
        // The suffix counts up to the first free name: A and A_1 are taken, so A_2 is stored.
        QTest::newRow("taken twice") << QStringList{"A", "A_1"} << "A" << "A_2";
        QTest::newRow("only a suffix taken") << QStringList{"A_1"} << "A" << "A";
        // Names that differ only in case count as different, so no suffix is added.
        QTest::newRow("case differs") << QStringList{"a"} << "A" << "A";
        // The number goes on the wanted name, not on the longest one present: S01_1 is taken, so
        // the next try is S01_2 and never S01_1_1_1.
        QTest::newRow("suffix appended to the name itself") << QStringList{"S01", "S01_1", "S01_1_1"} << "S01"
                                                            << "S01_2";
    }
    void namesAreMadeUnique()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, wanted);
        QFETCH(QString, stored);
        // The present names are stored by the same naming rule, so each must still be free when
        // its turn comes; otherwise it would itself be renamed and the case would test something
        // else.
        for (const QString& n : present)
            QVERIFY(store(record(n, {1.0})) > 0);
        SampleRecord r = record(wanted, {2.0});
        // The Writer is called directly because it writes the name it chose back into r, which the
        // store() helper would lose.
        SampleDatabase::Writer w;
        QVERIFY(w.store(r));
        QCOMPARE(r.Sam_RecordName, stored);
    }

    void oneWriterNamesARunInOrder()
    {
        // One Writer serves the whole run, so the names it has just given must count as taken for
        // its next record, starting from N without a suffix.
        SampleDatabase::Writer w;
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            SampleRecord r = record(QStringLiteral("N"), {double(i)});
            QVERIFY(w.store(r));
            names << r.Sam_RecordName;
        }
        QCOMPARE(names, (QStringList{"N", "N_1", "N_2", "N_3"}));
    }

    void spectraComeBackBitForBit()
    {
        const double tiny = std::numeric_limits<double>::denorm_min();
        // Values that a detour through text or a plain comparison could hide: -0.0 equals 0.0, and
        // NaN does not even equal itself. That is why the vectors are compared with memcmp below.
        const arma::rowvec y = {0.1, -0.0, 1e308, tiny, std::nan(""), 1.0 / 3.0};
        const arma::rowvec x = {1100.123456789, 1102, 1104, 1106, 1108, 1110};
        const QByteArray blob = SampleDatabase::toBlob(y);
        // Six values of 8 bytes make 48, which leaves no room for a header or a length field.
        QCOMPARE(blob.size(), 8 * 6);
        // Little-endian IEEE doubles, nothing else.
        double first;
        std::memcpy(&first, blob.constData(), 8);
        QCOMPARE(first, 0.1);
        const int id = store(record(QStringLiteral("bits"), y, x));
        SampleRecord back;
        QVERIFY(SampleDatabase::readRecord(id, back));
        QCOMPARE(back.Sam_DataY.n_elem, y.n_elem);
        QVERIFY(std::memcmp(back.Sam_DataY.memptr(), y.memptr(), 6 * sizeof(double)) == 0);
        QVERIFY(std::memcmp(back.Sam_DataX.memptr(), x.memptr(), 6 * sizeof(double)) == 0);
        // 12 bytes hold one whole double and 4 bytes over; the rest is dropped instead of being
        // read as half a value.
        QCOMPARE(SampleDatabase::fromBlob(QByteArray(12, '\0')).n_elem, arma::uword(1));   // whole values only
    }

    void aRecordWithoutXHasNoAxis()
    {
        const int id = store(record(QStringLiteral("noX"), {1, 2, 3}));
        SampleRecord back;
        QVERIFY(SampleDatabase::readRecord(id, back));
        QVERIFY(back.Sam_DataX.is_empty());
        QCOMPARE(back.Sam_DataXmin, 0.0);
        QCOMPARE(back.Sam_DataXmax, 0.0);
        QSqlQuery q;
        // Asks the table itself, since a null and an empty blob could both come back as an empty
        // vector. The column has to be null, not merely of length zero.
        QVERIFY(q.exec(QStringLiteral("select Sam_DataX is null from sample where Sam_ID = %1").arg(id)) && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
    }

    void recordNumbersAreNeverReused()
    {
        QList<int> ids;
        for (int i = 0; i < 3; ++i)
            ids << store(record(QStringLiteral("r"), {1.0}));
        // Removes the highest number too. A table that numbers from its present maximum would
        // start over here, whereas the next record must get one more than the last number given.
        for (int id : ids)
            QVERIFY(SampleDatabase::remove(id));
        QCOMPARE(store(record(QStringLiteral("r"), {1.0})), ids.last() + 1);
    }

    void manyRecordsAreReadAtOnce()
    {
        QList<int> ids;
        SampleDatabase::Writer w;
        for (int i = 0; i < 1500; ++i) {
            SampleRecord r = record(QStringLiteral("m"), {double(i)});
            QVERIFY(w.store(r));
            // Prepending hands the numbers over in descending order. The first record returned
            // still has to be the one stored first, with the value 0.0, so the order comes from
            // the record number and not from the list.
            ids.prepend(r.Sam_ID);
        }
        QList<SampleRecord> recs;
        QVERIFY(SampleDatabase::readRecords(ids, recs));
        QCOMPARE(recs.size(), 1500);
        QCOMPARE(recs.first().Sam_DataY[0], 0.0);   // ascending record number
    }

    void headerClicksSortByTurns()
    {
        // The insertion order b, c, a is neither ascending nor descending by name, so a sort that
        // does nothing cannot pass.
        for (const char* n : {"b", "c", "a"})
            store(record(QLatin1String(n), {1.0}));
        dataBaseModel m(nullptr, nullptr);
        m.runBaseQuery();
        const int name = SampleDatabase::listColumns().indexOf(QStringLiteral("Sam_RecordName"));
        const int sample = SampleDatabase::listColumns().indexOf(QStringLiteral("Sam_ID"));
        // The first sort after the base query is descending and a second one turns it round.
        m.mSort(name);
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_RecordName")), (QStringList{"c", "b", "a"}));
        m.mSort(name);
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_RecordName")), (QStringList{"a", "b", "c"}));
        m.mSort(sample);   // the next click on any header sorts descending
        // The numbers rise in the order b, c, a, so descending gives a, c, b. An ascending sort
        // would give b, c, a.
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_RecordName")), (QStringList{"a", "c", "b"}));
    }

    void checkMarksStayWithTheirRecords()
    {
        for (const char* n : {"b", "c", "a"})
            store(record(QLatin1String(n), {1.0}));
        dataBaseModel m(nullptr, nullptr);
        m.runBaseQuery();
        // Check "c" (row 1 in insertion order).
        QCOMPARE(cell(m, 1, QStringLiteral("Sam_RecordName")), QStringLiteral("c"));
        // The mark is set through column 0 and the check state role, the way a view does it when
        // the box is clicked.
        QVERIFY(m.setData(m.index(1, 0), Qt::Checked, Qt::CheckStateRole));
        m.mSort(SampleDatabase::listColumns().indexOf(QStringLiteral("Sam_RecordName")));   // c, b, a
        // "c" has moved from row 1 to row 0 and its mark went along. A mark kept by row number
        // would now sit on "b".
        QCOMPARE(m.data(m.index(0, 0), Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(m.data(m.index(1, 0), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(m.checkedRows(), QList<int>{0});
        QVERIFY(m.setData(m.index(2, 0), Qt::Checked, Qt::CheckStateRole));   // "a"
        QCOMPARE(m.checkedRows(), (QList<int>{0, 2}));   // view order
        QVERIFY(m.setData(m.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
        QCOMPARE(m.checkedRows(), QList<int>{2});
    }

    void recordsOfTheMatrixCarryAHalfMark()
    {
        NodeMatrix matrix(QStringLiteral("M"), arma::mat(2, 1, arma::fill::ones), false, false);
        SampleRecord inMatrix = record(QStringLiteral("in"), {1.0});
        // The record takes the GUID of the matrix's second row. This shared GUID is the only link
        // between the two; names and data play no part.
        inMatrix.Sam_GUIDs = matrix.getRowGUIDs().at(1);
        store(inMatrix);
        store(record(QStringLiteral("out"), {1.0}));
        dataBaseModel m(&matrix, nullptr);
        m.runBaseQuery();
        const auto state = [&](int row) { return m.data(m.index(row, 0), Qt::CheckStateRole).toInt(); };
        QCOMPARE(state(0), int(Qt::PartiallyChecked));
        QCOMPARE(state(1), int(Qt::Unchecked));
        // The half mark only tells that the record is already in the matrix. It is no selection,
        // so checkedRows() leaves it out.
        QVERIFY(m.checkedRows().isEmpty());
        // Unchecking does not take the half mark away; checking counts.
        m.setData(m.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(state(0), int(Qt::PartiallyChecked));
        m.setData(m.index(0, 0), Qt::Checked, Qt::CheckStateRole);
        // A mark set by the user covers the half mark. Once it is taken away, the half mark shows
        // again, because the GUID is still in the matrix.
        QCOMPARE(state(0), int(Qt::Checked));
        QCOMPARE(m.checkedRows(), QList<int>{0});
        m.setData(m.index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        QCOMPARE(state(0), int(Qt::PartiallyChecked));
    }

    void searchesPartOrWhole()
    {
        for (const char* s : {"A1", "xA1y", "A2", "O'Brien"}) {
            SampleRecord r = record(QStringLiteral("r"), {1.0});
            r.Sam_SampleName = QLatin1String(s);
            store(r);
        }
        dataBaseModel m(nullptr, nullptr);
        // The last argument chooses the kind of match: true finds the text anywhere in the value,
        // false only the whole value. So "xA1y" is found here but not by the next search.
        QVERIFY(m.search(QStringLiteral("Sam_SampleName"), QStringLiteral("A1"), true));
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_SampleName")), (QStringList{"A1", "xA1y"}));
        QVERIFY(m.search(QStringLiteral("Sam_SampleName"), QStringLiteral("A1"), false));
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_SampleName")), QStringList{"A1"});
        // Pasted into a statement, the apostrophe would end the string early; the one row found
        // shows that it is treated as part of the text.
        QVERIFY(m.search(QStringLiteral("Sam_SampleName"), QStringLiteral("O'Brien"), false));
        QCOMPARE(m.rowCount(), 1);
        // A refresh shows all; the next sort comes back to the searched subset.
        m.search(QStringLiteral("Sam_SampleName"), QStringLiteral("A"), true);
        m.runBaseQuery();
        // The search for "A" finds A1, xA1y and A2, three of the four records. runBaseQuery()
        // lists all four but does not forget the search, so the sort that follows brings the three
        // back.
        QCOMPARE(m.rowCount(), 4);
        m.mSort(0);
        QCOMPARE(m.rowCount(), 3);
        // A column that is not the table's is never put into a statement.
        QVERIFY(m.search(QStringLiteral("Sam_SampleName; drop table sample"), QStringLiteral("x"), true));
        // An unknown column is no failure: search() returns true and the list is unfiltered. The
        // four rows also show that the table is still there.
        QCOMPARE(m.rowCount(), 4);
    }

    void searchFindsWildcardCharactersAsThemselves_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        // As a wildcard, the percent sign would match all six names. The expected lists are in
        // insertion order, since the result is compared as a list.
        QTest::newRow("percent") << "%" << QStringList{"50%", "e\\%f"};
        QTest::newRow("underscore") << "_" << QStringList{"a_b"};
        // In C++ source "\\" is a single backslash, so the names meant here are c\d and e\%f.
        QTest::newRow("backslash") << "\\" << QStringList{"c\\d", "e\\%f"};
        QTest::newRow("escaped percent") << "\\%" << QStringList{"e\\%f"};
        // As a wildcard this would find a_b and aXb; taken literally it is in none of the names.
        QTest::newRow("a wildcard between letters") << "a%b" << QStringList();
        QTest::newRow("plain text, any case") << "B" << QStringList{"a_b", "aXb"};
    }
    void searchFindsWildcardCharactersAsThemselves()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        for (const char* s : {"50%", "a_b", "aXb", "c\\d", "e\\%f", "plain"}) {
            SampleRecord r = record(QStringLiteral("r"), {1.0});
            r.Sam_SampleName = QLatin1String(s);
            store(r);
        }
        dataBaseModel m(nullptr, nullptr);
        QVERIFY(m.search(QStringLiteral("Sam_SampleName"), text, true));
        QCOMPARE(columnTexts(m, QStringLiteral("Sam_SampleName")), found);
    }

    void editsChangeOneValueOfOneRecord()
    {
        store(record(QStringLiteral("first"), {1.0}));
        store(record(QStringLiteral("second"), {1.0}));
        dataBaseModel m(nullptr, nullptr);
        m.runBaseQuery();
        const auto col = [](const char* c) { return SampleDatabase::listColumns().indexOf(QLatin1String(c)); };
        // The number of points and the GUID are locked, while a descriptive field such as
        // Sam_IsMeanData may be edited.
        QVERIFY(!(m.flags(m.index(0, col("Sam_DataPoints"))) & Qt::ItemIsEditable));
        QVERIFY(!(m.flags(m.index(0, col("Sam_GUIDs"))) & Qt::ItemIsEditable));
        QVERIFY(m.flags(m.index(0, col("Sam_IsMeanData"))) & Qt::ItemIsEditable);
        // setData() has to refuse by itself as well, because code can call it without asking
        // flags() first.
        QVERIFY(!m.setData(m.index(0, col("Sam_DataPoints")), 7));

        // Pasted into an update, this text would close the string, match every record and comment
        // out the rest. The check that the second record's note is still empty would then fail.
        const QString hostile = QStringLiteral("x' where 1=1 --");
        QVERIFY(m.setData(m.index(0, col("Sam_Note1")), hostile));
        // Querying again makes the next comparison read what the table holds, not what the model
        // may have kept from the edit.
        m.runBaseQuery();
        QCOMPARE(cell(m, 0, QStringLiteral("Sam_Note1")), hostile);
        QCOMPARE(cell(m, 1, QStringLiteral("Sam_Note1")), QString());
        QVERIFY(m.setData(m.index(0, col("Sam_RecordName")), QStringLiteral("O'Brien")));
        m.runBaseQuery();
        QCOMPARE(cell(m, 0, QStringLiteral("Sam_RecordName")), QStringLiteral("O'Brien"));
        // A name that another record bears is refused and the old one stays.
        QVERIFY(!m.setData(m.index(1, col("Sam_RecordName")), QStringLiteral("O'Brien")));
        // Compared without a new query, so the refused name must not linger in the model either.
        QCOMPARE(cell(m, 1, QStringLiteral("Sam_RecordName")), QStringLiteral("second"));
        QVERIFY(m.setData(m.index(1, col("Sam_IsMeanData")), 1));
        m.runBaseQuery();
        QCOMPARE(cell(m, 1, QStringLiteral("Sam_IsMeanData")), QStringLiteral("1"));
    }

    void matrixRowsKeepTheirRecordGuids()
    {
        NodeMatrix m(QStringLiteral("M"));
        QVERIFY(m.setMatDataFromBase(arma::mat{{1, 2}, {3, 4}}, arma::rowvec{10, 20}, {"{g1}", "{g2}"}));
        QCOMPARE(m.getRowGUIDs(), (QStringList{"{g1}", "{g2}"}));
        // A record copied twice, and a row without a GUID, get fresh ones.
        QVERIFY(m.setMatDataFromBaseX(arma::mat{{5, 6}, {7, 8}}, arma::rowvec{10, 20}, {"{g1}"}));
        // Two rows are added to the two present. {g1} is already borne by row 0, so the third row
        // gets a new GUID, and so does the fourth, for which the list has no entry.
        QCOMPARE(m.getRowGUIDs().size(), 4);
        QCOMPARE(QSet<QString>(m.getRowGUIDs().begin(), m.getRowGUIDs().end()).size(), 4);
        // Adding rows leaves the earlier ones their places: {g2} is still found at row 1.
        QCOMPARE(m.rowIndexOf(QStringLiteral("{g2}")), 1);
        NodeMatrix n(QStringLiteral("N"), arma::mat{{1, 2}}, false, false);
        QVERIFY(n.setMatDataFromBaseNoX(arma::mat{{3, 4}}, {"{g3}"}));
        QCOMPARE(n.getRowGUIDs().at(1), QStringLiteral("{g3}"));
        // Three values do not fit a matrix of two columns, so the row is refused.
        QVERIFY(!n.setMatDataFromBaseNoX(arma::mat{{3, 4, 5}}, {"{g4}"}));
    }
};

// Needs no display: the model and the matrix are used here without widgets.
QTEST_GUILESS_MAIN(TestSampleDatabase)
#include "test_sampledatabase.moc"
