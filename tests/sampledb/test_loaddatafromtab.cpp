// The dialog that stores the rows of a project table as sample records:
// driven through its widgets under Xvfb, checked on what its fields show,
// on the records it stores and on the information files it writes and reads.

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"

#include "nodes/settings/nodePreferenceValue.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/core/SampleRecord.h"
#include "sampledb/loadDataFromTab.h"
#include "support/Tolerance.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Each test puts a small matrix behind the dialog, works its fields, and then reads the stored
// records or written files back for comparison. The tests share one database, opened once and
// emptied before each run, and one temporary directory that keeps its files from test to test. A
// message catcher has to exist before Ok is clicked, and a file name has to be queued before a
// call that opens a file dialog. The declaration here lets a whole matrix serve as a test data
// column.
Q_DECLARE_METATYPE(arma::mat)

namespace {

// Reads the ids first and then the full records in that order. The tests match record k to sample
// row k, so they depend on ids rising in the order the rows were stored.
QList<SampleRecord> allRecords()
{
    QList<int> ids;
    QSqlQuery q(QStringLiteral("select Sam_ID from sample order by Sam_ID"));
    while (q.next())
        ids << q.value(0).toInt();
    QList<SampleRecord> recs;
    // With no ids the read is skipped, so an empty table gives an empty list.
    if (!ids.isEmpty())
        SampleDatabase::readRecords(ids, recs);
    return recs;
}

// The marker text keeps a file that could not be opened distinct from an empty one when the bytes
// are compared.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The return type is deduced, so this definition has to stand above its first use. The tests read
// the remembered open and save directories from this shared object.
auto* basicSet()
{
    return KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet();
}

// The dialog shown as its callers show it, deleted when it closes.
struct Shown
{
    // Turns null by itself when the dialog is deleted. ok() waits for that, and the destructor
    // relies on it to avoid a second delete.
    QPointer<loadDataFromTab> dlg;

    Shown(const arma::mat& data, const QStringList& guids, bool hasX)
        : dlg(new loadDataFromTab(data, guids, QStringLiteral("The Basic Table"), QStringLiteral("Data1"), hasX))
    {
        dlg->show();
    }
    // After a successful ok() the pointer is null and the delete does nothing. When a failed check
    // leaves a test early, this removes the dialog that is still open.
    ~Shown() { delete dlg.data(); }
    QLineEdit* f(loadDataFromTab::Field k) const { return dlg->field(k); }
    // Finds a button by its exact visible text, so a changed label yields null here.
    QPushButton* button(const QString& text) const
    {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    void type(loadDataFromTab::Field k, const QString& text) const
    {
        // Selecting the old text makes the first key replace it. An empty text sends no keys and
        // so would leave the field as it was.
        f(k)->selectAll();
        QTest::keyClicks(f(k), text);
    }
    // Ok stores and closes the dialog, which then deletes itself.
    bool ok()
    {
        QPushButton* b = button(QStringLiteral("Ok"));
        if (!b)
            return false;
        QTest::mouseClick(b, Qt::LeftButton);
        // Runs the event loop for up to two seconds until the dialog is gone. Once this returns
        // true, f() and button() must not be used, since they go through the null pointer.
        return QTest::qWaitFor([this] { return dlg.isNull(); }, 2000);
    }
};

} // namespace

class TestLoadDataFromTab : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(SampleDatabase::open()); }
    // Runs before every test function and every data row, so record counts start from zero each
    // time. It removes rows only; a trigger made by a test has to be dropped by that test.
    void init() { QVERIFY(QSqlQuery().exec(QStringLiteral("delete from sample"))); }

    void fieldsAndRecords_data();
    void fieldsAndRecords();
    void emptyTableStoresNothing();
    void failedInsertStopsTheRun();
    void saveInformation();
    void loadInformation();

private:
    // Used by both the save and the load test, which therefore write under different file names.
    // The directory is removed along with the test object.
    QTemporaryDir m_dir;
};

void TestLoadDataFromTab::fieldsAndRecords_data()
{
    QTest::addColumn<arma::mat>("data");
    QTest::addColumn<bool>("hasX");
    QTest::addColumn<QStringList>("fieldTexts");   // Min (x), Max (x), Min (y), Max (y)
    QTest::addColumn<QStringList>("names");

    const QStringList guids = {QStringLiteral("{g1}"), QStringLiteral("{g2}"), QStringLiteral("{g3}")};
    // Row 0 is the axis, whose ends show with six significant digits: 2499.987654 becomes 2499.99.
    // The Y fields list one value per sample row, so the minima of {1,5,3}, {-2,0,7} and {4,4,4}
    // read "1,-2,4" and the maxima "5,7,4". The first record takes the typed name N and the later
    // ones add _1 and _2.
    arma::mat withX = {{1000.123456, 1500.5, 2499.987654}, {1, 5, 3}, {-2, 0, 7}, {4, 4, 4}};
    QTest::newRow("X row and three rows")
        << withX << true
        << QStringList{QStringLiteral("1000.12"), QStringLiteral("2499.99"), QStringLiteral("1,-2,4"),
                       QStringLiteral("5,7,4")}
        << QStringList{QStringLiteral("N"), QStringLiteral("N_1"), QStringLiteral("N_2")};
    // Without an axis, row 0 is already a sample and both X fields stay blank. 1234567 needs seven
    // digits, so it shows as 1.23457e+06.
    arma::mat noX = {{0.5, 1234567}, {3, -1}};
    QTest::newRow("no X") << noX << false
                          << QStringList{QString(), QString(), QStringLiteral("0.5,-1"),
                                         QStringLiteral("1.23457e+06,3")}
                          << QStringList{QStringLiteral("N"), QStringLiteral("N_1")};
    // The single row is used up as the axis: its ends are shown, the Y fields are blank and no
    // record is expected.
    arma::mat onlyX = {{400, 500, 600}};
    QTest::newRow("only the X row") << onlyX << true
                                    << QStringList{QStringLiteral("400"), QStringLiteral("600"), QString(), QString()}
                                    << QStringList();
}

// What the fields show and what Ok stores: one record per sample row,
// sharing the typed information, each with its row's values and GUID.
void TestLoadDataFromTab::fieldsAndRecords()
{
    QFETCH(arma::mat, data);
    QFETCH(bool, hasX);
    QFETCH(QStringList, fieldTexts);
    QFETCH(QStringList, names);
    // GUIDs go by sample row, not matrix row: with an axis, {g1} belongs to matrix row 1. The list
    // may be longer than the number of samples, as in the rows with two samples or none.
    const QStringList guids = {QStringLiteral("{g1}"), QStringLiteral("{g2}"), QStringLiteral("{g3}")};

    Shown s(data, guids, hasX);
    QCOMPARE(s.f(loadDataFromTab::MinX)->text(), fieldTexts.at(0));
    QCOMPARE(s.f(loadDataFromTab::MaxX)->text(), fieldTexts.at(1));
    QCOMPARE(s.f(loadDataFromTab::MinY)->text(), fieldTexts.at(2));
    QCOMPARE(s.f(loadDataFromTab::MaxY)->text(), fieldTexts.at(3));
    QCOMPARE(s.f(loadDataFromTab::TotalPoints)->text(), QString::number(data.n_cols));
    QCOMPARE(s.f(loadDataFromTab::AverageValues)->text(), QStringLiteral("0"));
    QCOMPARE(s.f(loadDataFromTab::RecordTime)->text(), QDate::currentDate().toString(Qt::TextDate));
    QVERIFY(!s.f(loadDataFromTab::RecordTime)->isEnabled());
    QVERIFY(!s.f(loadDataFromTab::MinX)->isEnabled());
    QVERIFY(s.f(loadDataFromTab::Note3)->isEnabled());
    // Collects the text of every disabled line edit, because the table name, the source name and
    // the axis notice are looked up by content and not by a field key.
    const QStringList infos = [&] {
        QStringList t;
        for (QLineEdit* e : s.dlg->findChildren<QLineEdit*>())
            if (!e->isEnabled())
                t << e->text();
        return t;
    }();
    QVERIFY(infos.contains(QStringLiteral("The Basic Table")));
    QVERIFY(infos.contains(QStringLiteral("Data1")));
    QVERIFY(infos.contains(hasX ? QStringLiteral("Table with x-axis") : QStringLiteral("No Chemical Axis Included!")));

    // The preview holds every value, X row included, as the fields write it.
    QAbstractItemModel* preview = s.dlg->preview()->model();
    QVERIFY(preview);
    QCOMPARE(preview->rowCount(), int(data.n_rows));
    QCOMPARE(preview->columnCount(), int(data.n_cols));
    // QString's arg() writes a double with six significant digits by default, the same form the
    // fields use.
    QCOMPARE(preview->index(0, 0).data().toString(), QStringLiteral("%1").arg(data(0, 0)));
    QCOMPARE(preview->index(0, int(data.n_cols) - 1).data().toString(),
             QStringLiteral("%1").arg(data(0, data.n_cols - 1)));
    QVERIFY(s.dlg->preview()->editTriggers() == QAbstractItemView::NoEditTriggers);

    s.type(loadDataFromTab::RecordName, QStringLiteral("N"));
    s.type(loadDataFromTab::UserName, QStringLiteral("Ann"));
    s.type(loadDataFromTab::Note2, QStringLiteral("second"));
    // Set up before Ok so that a message box raised while storing is recorded; a clean run must
    // raise none.
    BoxCatcher boxes;
    QVERIFY(s.ok());
    QVERIFY(boxes.texts.isEmpty());

    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), names.size());
    // Skips the axis row: with an axis, record 1 is compared with matrix row 2, without one with
    // matrix row 1.
    const arma::uword first = hasX ? 1 : 0;
    for (int k = 0; k < recs.size(); ++k) {
        const SampleRecord& r = recs.at(k);
        const arma::rowvec y = data.row(first + arma::uword(k));
        QCOMPARE(r.Sam_RecordName, names.at(k));
        QCOMPARE(r.Sam_GUIDs, guids.at(k));
        QCOMPARE(r.Sam_RecordUserName, QStringLiteral("Ann"));
        QCOMPARE(r.Sam_Note2, QStringLiteral("second"));
        QCOMPARE(r.Sam_DataPoints, int(data.n_cols));
        // Compared bit for bit, so a value rounded the way the preview shows it, such as
        // 1.23457e+06 for 1234567, would fail.
        QVERIFY(TestSupport::sameBits(r.Sam_DataY, y));
        QCOMPARE(r.Sam_DataYmin, y.min());
        QCOMPARE(r.Sam_DataYmax, y.max());
        QCOMPARE(r.Sam_IsMeanData, 0);
        QCOMPARE(r.Sam_RecordDateTime.toDate(), QDate::currentDate());
        if (hasX) {
            QVERIFY(TestSupport::sameBits(r.Sam_DataX, arma::rowvec(data.row(0))));
            // The ends themselves, not the text the fields show.
            QCOMPARE(r.Sam_DataXmin, data(0, 0));
            QCOMPARE(r.Sam_DataXmax, data(0, data.n_cols - 1));
        } else {
            QVERIFY(r.Sam_DataX.is_empty());
            QCOMPARE(r.Sam_DataXmin, 0.0);
            QCOMPARE(r.Sam_DataXmax, 0.0);
        }
    }
    // An empty vector read back does not tell a null column from an empty blob, so the table
    // itself is asked whether the axis was stored as null.
    if (!hasX && !recs.isEmpty()) {
        QSqlQuery q(QStringLiteral("select count(*) from sample where Sam_DataX is null"));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), recs.size());
    }
}

// With no matrix at all the preview has no model and the storing call reports false, yet Ok still
// closes the dialog.
void TestLoadDataFromTab::emptyTableStoresNothing()
{
    Shown s(arma::mat(), {}, false);
    QCOMPARE(s.f(loadDataFromTab::TotalPoints)->text(), QStringLiteral("0"));
    QVERIFY(s.f(loadDataFromTab::MinY)->text().isEmpty());
    QVERIFY(!s.dlg->preview()->model());
    QVERIFY(!s.dlg->loadDataFromTabToDataBase());
    QVERIFY(s.ok());
    QCOMPARE(SampleDatabase::count(), 0);
}

// A row the database refuses: its message once, the rows before it stay,
// the rows after it are not tried.
void TestLoadDataFromTab::failedInsertStopsTheRun()
{
    // SQLite aborts only the insert carrying g2, so the refusal falls on the middle of three rows.
    // Had the run gone on, g3 would be stored too and the count below would be 2.
    QVERIFY(QSqlQuery().exec(QStringLiteral("create trigger refuse_g2 before insert on sample "
                                            "when new.Sam_GUIDs = 'g2' begin select raise(abort, 'refused'); end")));
    {
        Shown s(arma::mat{{1, 2}, {3, 4}, {5, 6}}, {QStringLiteral("g1"), QStringLiteral("g2"), QStringLiteral("g3")},
                false);
        s.type(loadDataFromTab::RecordName, QStringLiteral("R"));
        BoxCatcher boxes;
        QVERIFY(s.ok());
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Data Inserted in Failure.")});
        QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning")});
    }
    // The trigger belongs to the database and outlives this test's records, so it is dropped here
    // before later tests insert.
    QVERIFY(QSqlQuery().exec(QStringLiteral("drop trigger refuse_g2")));
    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 1);
    QCOMPARE(recs.first().Sam_GUIDs, QStringLiteral("g1"));
    QCOMPARE(recs.first().Sam_RecordName, QStringLiteral("R"));
}

void TestLoadDataFromTab::saveInformation()
{
    QVERIFY(m_dir.isValid());
    Shown s(arma::mat{{1, 2}}, {QStringLiteral("g")}, false);
    const QString time = s.f(loadDataFromTab::RecordTime)->text();
    const QString chosen = m_dir.filePath(QStringLiteral("info"));

    ModalDriver driver;
    // The file dialog is modal and blocks the call that opens it, so its answer is queued
    // beforehand.
    driver.thenFile(chosen);
    QVERIFY(s.dlg->saveSampleInformation());
    QVERIFY(driver.done());
    // Fourteen texts, each followed by a comma; the record time is the seventh.
    QCOMPARE(fileBytes(chosen + QStringLiteral(".txt")),
             QByteArray(6, ',') + time.toLocal8Bit() + QByteArray(8, ','));
    // Only the directory of the chosen file is remembered, not its name.
    QCOMPARE(basicSet()->getSavePath(), m_dir.path());

    // Typed texts, under a name that already ends in .TXT.
    s.type(loadDataFromTab::RecordName, QStringLiteral("N"));
    s.type(loadDataFromTab::Note3, QStringLiteral("n3"));
    const QString upper = m_dir.filePath(QStringLiteral("UP.TXT"));
    driver.thenFile(upper);
    QVERIFY(s.dlg->saveSampleInformation());
    // The extension is matched without regard to case, so no second .txt is added. N is text 1,
    // the time text 7 and n3 text 14, the last, which also ends in a comma.
    QCOMPARE(fileBytes(upper), QByteArray("N,,,,,,") + time.toLocal8Bit() + QByteArray(",,,,,,,n3,"));

    // Cancelled: nothing written.
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // An empty name stands for a cancelled dialog. The directory listing is compared because there
    // is no path to check.
    driver.thenFile(QString());
    QVERIFY(!s.dlg->saveSampleInformation());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

void TestLoadDataFromTab::loadInformation()
{
    QVERIFY(m_dir.isValid());
    // Returns the path so that the call can be handed straight to thenFile().
    const auto write = [this](const QString& name, const QByteArray& bytes) -> QString {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
        return path;
    };
    Shown s(arma::mat{{1, 2}, {3, 4}}, {QStringLiteral("g1"), QStringLiteral("g2")}, false);
    const QString time = s.f(loadDataFromTab::RecordTime)->text();
    // These two fields are filled first to show that fields past the end of a shorter line keep
    // their text.
    s.type(loadDataFromTab::Note1, QStringLiteral("kept"));
    s.type(loadDataFromTab::SampleName, QStringLiteral("kept too"));

    ModalDriver driver;
    driver.thenFile(write(QStringLiteral("three.txt"), "A,B,C"));
    QVERIFY(s.dlg->loadSampleInformation());
    QCOMPARE(s.f(loadDataFromTab::RecordName)->text(), QStringLiteral("A"));
    QCOMPARE(s.f(loadDataFromTab::UserName)->text(), QStringLiteral("B"));
    QCOMPARE(s.f(loadDataFromTab::CompanyName)->text(), QStringLiteral("C"));
    QCOMPARE(s.f(loadDataFromTab::SampleName)->text(), QStringLiteral("kept too"));
    QCOMPARE(s.f(loadDataFromTab::Note1)->text(), QStringLiteral("kept"));
    QCOMPARE(basicSet()->getOpenPath(), m_dir.path());

    // A later line overwrites an earlier one; the seventh value never
    // reaches the record time, the eighth goes on.
    driver.thenFile(write(QStringLiteral("two.txt"), "x,y\r\nR,U,,S,Q,T,Mon Jan 1 2001,E\n"));
    QVERIFY(s.dlg->loadSampleInformation());
    QCOMPARE(s.f(loadDataFromTab::RecordName)->text(), QStringLiteral("R"));
    QCOMPARE(s.f(loadDataFromTab::CompanyName)->text(), QString());
    QCOMPARE(s.f(loadDataFromTab::SampleName)->text(), QStringLiteral("S"));
    QCOMPARE(s.f(loadDataFromTab::FileType)->text(), QStringLiteral("T"));
    QCOMPARE(s.f(loadDataFromTab::RecordTime)->text(), time);
    QCOMPARE(s.f(loadDataFromTab::ExperimentalCondition)->text(), QStringLiteral("E"));
    QCOMPARE(s.f(loadDataFromTab::Note1)->text(), QStringLiteral("kept"));

    // No file chosen, a file that is not there and a pipe nobody writes
    // to: nothing changes, and the dialog does not wait.
    driver.thenFile(QString());
    QVERIFY(!s.dlg->loadSampleInformation());
    driver.thenFile(m_dir.filePath(QStringLiteral("absent.txt")));
    // True although nothing could be read: the result tells whether a file was chosen, and only a
    // cancelled dialog gives false.
    QVERIFY(s.dlg->loadSampleInformation());
#ifdef Q_OS_UNIX
    const QString pipe = m_dir.filePath(QStringLiteral("pipe.txt"));
    // Opening a pipe for plain reading blocks until something opens it for writing. A load that
    // did so would hang the test here.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    driver.thenFile(pipe);
    QVERIFY(s.dlg->loadSampleInformation());
#endif
    // Checked after the last load, so every queued file name must have been used by then.
    QVERIFY(driver.done());
    QCOMPARE(s.f(loadDataFromTab::RecordName)->text(), QStringLiteral("R"));

    // The record keeps the day of Ok, whatever the file said.
    QVERIFY(s.ok());
    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 2);
    // The name loaded from the file is numbered like a typed one, so the second record becomes
    // R_1.
    QCOMPARE(recs.at(1).Sam_RecordName, QStringLiteral("R_1"));
    QCOMPARE(recs.at(0).Sam_ExperimentCondition, QStringLiteral("E"));
    QCOMPARE(recs.at(0).Sam_RecordDateTime.toDate(), QDate::currentDate());
}

// Supplies main() with the application object that widgets need. The moc include below is required
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestLoadDataFromTab)
#include "test_loaddatafromtab.moc"
