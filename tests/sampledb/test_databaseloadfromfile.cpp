// The file import dialog of the sample database, driven as a user does: files
// are picked in the folder tree's file list (or typed into the folder path),
// previewed, and stored as records by Apply and OK.
#include "support/BoxCatcher.h"
#include "support/ReaderStandIn.h"

#include "import/tree_view.h"
#include "sampledb/core/SampleDatabase.h"
#include "sampledb/databaseLoadFromFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUuid>
#include <QtEndian>
#include <QtTest>

#include "support/XlsWorkbookFixture.h"

#include <cstring>
#include <map>
#include <utility>

namespace {

using XlsFixture::Cells;
using XlsFixture::xlsWorkbook;

// Returns the full path of the written file. A failed open or a short write ends the whole run
// through qFatal, because QVERIFY needs a void function. Opening for writing truncates, so a
// second call with the same name replaces the file; xlsKeepsFullPrecision relies on that.
QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // The write is buffered. QFile's destructor flushes and closes on return, so the file is
    // complete before the caller hands its path to the dialog.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// LUMETRIX_TEST_DATA must expand to a string literal, since it is joined to the slash at compile
// time. The tests copy these files into their own temporary folder before picking them.
QString dataFile(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/") + name;
}

// Collects the ids in ascending order first and lets SampleDatabase turn them into records. The
// tests index the result by position and expect the order of import. If the select fails, the loop
// does not run and no ids are asked for.
QList<SampleRecord> allRecords()
{
    QList<int> ids;
    QSqlQuery q;
    q.exec(QStringLiteral("select Sam_ID from sample order by Sam_ID"));
    while (q.next())
        ids << q.value(0).toInt();
    QList<SampleRecord> recs;
    SampleDatabase::readRecords(ids, recs);
    return recs;
}

// Counts the rows whose axis is a real SQL null, which a record read back with an empty vector
// would not prove by itself. A failed query gives -1, a value no count can have, so the comparison
// in the test fails.
int nullAxisRecords()
{
    QSqlQuery q;
    q.exec(QStringLiteral("select count(*) from sample where Sam_DataX is null"));
    return q.next() ? q.value(0).toInt() : -1;
}

arma::rowvec row(std::initializer_list<double> v)
{
    return arma::rowvec(std::vector<double>(v));
}

// The dialog with its widgets found by name, and the files picked in the
// folder tree's file list as the user ticks them.
struct Dialog
{
    // The pointer is guarded because the dialog can delete itself, as it does after OK in
    // currentSettingForAllFiles. It then turns null, and the delete in the destructor does nothing
    // instead of freeing the dialog twice.
    QPointer<databaseLoadFromFile> d = new databaseLoadFromFile;
    // The dialog has to be shown: badFilesAndFailures waits for the preview to be painted, and
    // cancelledReadingsStoreNothing asks whether the dialog is still visible.
    Dialog() { d->show(); }
    ~Dialog() { delete d.data(); }

    // Finds a child widget by its object name and its class. A name or type that no longer matches
    // stops the run with the name printed, so callers can use the result without a null check.
    template <class T>
    T* get(const char* name) const
    {
        T* w = d->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no widget %s", name);
        return w;
    }
    QComboBox* files() const { return get<QComboBox>("comboBox_fileName"); }
    QComboBox* sheets() const { return get<QComboBox>("comboBox_excelFile"); }
    QSpinBox* headerRows() const { return get<QSpinBox>("spinBox_row"); }
    QComboBox* mode() const { return get<QComboBox>("comboBox_xAxisMode"); }
    QLineEdit* field(int i) const { return d->informationField(i); }
    // Asks the view for its model on each call instead of keeping it, so a test sees whichever
    // model is set at that moment. Comparing two results tells whether the preview was replaced.
    QAbstractItemModel* preview() const { return get<QTableView>("tableView_preview")->model(); }
    // Gives the text as the view's delegate formats it, not the value the model holds. In
    // xlsKeepsFullPrecision the cell 1234.56789 comes back from here as 1234.57. The view's
    // delegate must derive from QStyledItemDelegate.
    QString shown(int r, int c) const
    {
        auto* view = get<QTableView>("tableView_preview");
        auto* delegate = qobject_cast<QStyledItemDelegate*>(view->itemDelegate());
        return delegate->displayText(view->model()->index(r, c).data(), view->locale());
    }
    // click() emits at once, so slots connected directly have finished when this returns. A
    // disabled button ignores it.
    void apply() const { get<QPushButton>("pushButton_Apply")->click(); }

    // Moves the tree to the folder and ticks the files in this order.
    void pick(const QString& folder, const QStringList& names) const
    {
        // The tree has to move first, because the names are then looked up in the file list of
        // that folder.
        d->folderTree()->locatePath(folder);
        QTreeWidget* list = d->folderTree()->fileList();
        for (const QString& name : names) {
            // The recursive flag finds files at any depth of the list. Anything but exactly one
            // match ends the run, so neither a missing nor a doubled name can tick the wrong file.
            const QList<QTreeWidgetItem*> found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            if (found.size() != 1)
                qFatal("no file %s in the list", qPrintable(name));
            // The order of ticking becomes the order in the file combo box, and the first file
            // ticked is the one previewed. Tests that address files by index depend on this.
            found.first()->setCheckState(0, Qt::Checked);
        }
    }
};

} // namespace

// Qt Test calls initTestCase once, init before each test function and each of its data rows, and a
// function ending in _data to supply the rows of its namesake. All tests share one database, which
// init empties, and each builds its own dialog and temporary folder.
class TestDatabaseLoadFromFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void textPreview_data();
    void textPreview();
    void summaryFollowsSettings();
    void importByAxisMode_data();
    void importByAxisMode();
    void xlsKeepsFullPrecision();
    void workbookSheets();
    void currentSettingForAllFiles();
    void lastFileLeavesNoWarning();
    void badFilesAndFailures();
    void cancelledReadingsStoreNothing();

private:
    // A member, so that the folder lives as long as the test object; QTemporaryDir removes it on
    // destruction.
    QTemporaryDir m_settings;
};

void TestDatabaseLoadFromFile::initTestCase()
{
    // setPath only affects QSettings objects created afterwards, so it has to come before the
    // database is opened and before the first dialog exists.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QString error;
    // A failure here keeps Qt Test from running the test functions, none of which could do without
    // the database.
    QVERIFY2(SampleDatabase::open(&error), qPrintable(error));
}

void TestDatabaseLoadFromFile::init()
{
    // Starting from an empty table lets the tests compare absolute record counts, also between the
    // data rows of importByAxisMode.
    QSqlQuery().exec(QStringLiteral("delete from sample"));
}

void TestDatabaseLoadFromFile::textPreview_data()
{
    // The separator is given as the object name of the radio button to click. The column count is
    // not listed: it follows from the number of cells divided by the rows.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QStringList>("cells"); // row by row

    // The first line is split at semicolons and the second at commas. The carriage return must not
    // stick to the 3, and the final newline must not add a third row.
    QTest::newRow("auto decides per line") << QByteArray("1;2;3\r\n4,5,6\n") << "radioButton_auto" << false << 2
                                           << QStringList{"1", "2", "3", "4", "5", "6"};
    // Each single space separates, so the two spaces enclose an empty field: one row of three
    // cells, not two.
    QTest::newRow("two spaces give an empty cell")
        << QByteArray("1  2\n") << "radioButton_space" << false << 1 << QStringList{"1", "", "2"};
    // Three lines of four numbers become four rows of three: 12 cells / 4 rows = 3 columns. The
    // first row shown is the old first column, 1 5 9.
    QTest::newRow("transposed") << QByteArray("1 2 3 4\n5 6 7 8\n9 10 11 12\n") << "radioButton_auto" << true << 4
                                << QStringList{"1", "5", "9", "2", "6", "10", "3", "7", "11", "4", "8", "12"};
}

void TestDatabaseLoadFromFile::textPreview()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, separator);
    QFETCH(bool, transpose);
    QFETCH(int, rows);
    QFETCH(QStringList, cells);

    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("t.txt"), content);
    Dialog dlg;
    QCOMPARE(dlg.d->windowTitle(), QStringLiteral("Import Data"));
    // Without a file there is no model at all. That differs from the state after an import or a
    // refused file, where the model exists but has no rows.
    QVERIFY(!dlg.d->previewModel());
    // A typed file path moves the tree there and ticks the file.
    dlg.get<QLineEdit>("lineEdit_filePath")->setText(path);
    QCOMPARE(dlg.files()->count(), 1);
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("t.txt"));
    QVERIFY(dlg.preview());
    // Separator and transposition are set after the file was read, so both must act on the table
    // already shown and not just on the next file.
    dlg.get<QRadioButton>(qPrintable(separator))->click();
    dlg.get<QCheckBox>("checkBox_transpose")->setChecked(transpose);

    // Fetched only after the settings were changed, since a change may have put another model in
    // the view.
    QAbstractItemModel* m = dlg.preview();
    QCOMPARE(m->rowCount(), rows);
    QCOMPARE(m->columnCount(), cells.size() / rows);
    QStringList seen;
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            seen << dlg.shown(r, c);
    QCOMPARE(seen, cells);
}

void TestDatabaseLoadFromFile::summaryFollowsSettings()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("a.txt"), "x,y,z,w\n100,200,300,400\n1,5,2,0.5\n3,3,9,4\n");
    writeFile(dir, QStringLiteral("b.txt"), "7,8\n");
    Dialog dlg;
    BoxCatcher boxes;
    dlg.pick(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    QCOMPARE(dlg.files()->count(), 2);
    // Both files are listed, but the first one ticked stays the current one; ticking the second
    // does not switch the preview.
    QCOMPARE(dlg.d->currentFilePath(), dir.filePath(QStringLiteral("a.txt")));

    using F = databaseLoadFromFile;
    // A text that is no number counts as 0.
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("0,100,0.5,3"));
    // One value per line of the file: the header line counts as zeros, then 400 of the second
    // line, 5 of the third and 9 of the fourth.
    QCOMPARE(dlg.field(F::MaximumY)->text(), QStringLiteral("0,400,5,9"));
    // The data points are the columns of the table, not its four lines; b.txt with its single line
    // gives 2 further down.
    QCOMPARE(dlg.field(F::NumberOfDataPoint)->text(), QStringLiteral("4"));
    QCOMPARE(dlg.field(F::RemarkMeanData)->text(), QStringLiteral("0"));
    QCOMPARE(dlg.field(F::RecordTime)->text(), QDate::currentDate().toString(Qt::TextDate));
    // In mode 0 there is no axis, so the X fields are empty and cannot be edited.
    QVERIFY(dlg.field(F::MinimumX)->text().isEmpty());
    QVERIFY(!dlg.field(F::MinimumX)->isEnabled());

    auto* header = dlg.get<QCheckBox>("checkBox_deleteHeader");
    QVERIFY(!dlg.headerRows()->isEnabled());
    header->setChecked(true);
    QVERIFY(dlg.headerRows()->isEnabled());
    dlg.headerRows()->setValue(1);
    // Dropping one row removes the line of letters, and with it the leading 0 of the summary.
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("100,0.5,3"));

    // Mode 1 without a location leaves the summary as it was.
    auto* location = dlg.get<QSpinBox>("spinBox_xLocation");
    auto* start = dlg.get<QDoubleSpinBox>("doubleSpinBox_xStart");
    auto* end = dlg.get<QDoubleSpinBox>("doubleSpinBox_xEnd");
    dlg.mode()->setCurrentIndex(1);
    QVERIFY(location->isEnabled());
    QVERIFY(!start->isEnabled());
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("100,0.5,3"));
    QVERIFY(dlg.field(F::MinimumX)->text().isEmpty());
    // The location counts from 1 among the rows left after the header is dropped. Row 1 is
    // therefore 100,200,300,400; it supplies the X range and leaves the Y summary, which shrinks
    // to two values.
    location->setValue(1);
    QCOMPARE(dlg.field(F::MinimumX)->text(), QStringLiteral("100"));
    QCOMPARE(dlg.field(F::MaximumX)->text(), QStringLiteral("400"));
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("0.5,3"));
    QCOMPARE(dlg.field(F::MaximumY)->text(), QStringLiteral("5,9"));
    // The start and end boxes follow the chosen axis row, although the start box is not open for
    // input in this mode.
    QCOMPARE(start->value(), 100.0);
    QCOMPARE(end->value(), 400.0);

    // Mode 2 builds the axis from start and end and needs no row, so the location is set back to 0
    // and locked.
    dlg.mode()->setCurrentIndex(2);
    QVERIFY(!location->isEnabled());
    QCOMPARE(location->value(), 0);
    QVERIFY(start->isEnabled() && end->isEnabled());
    start->setValue(10);
    end->setValue(20);
    QCOMPARE(dlg.field(F::MinimumX)->text(), QStringLiteral("10"));
    QCOMPARE(dlg.field(F::MaximumX)->text(), QStringLiteral("20"));
    // Axis values are not cut to whole numbers.
    start->setValue(10.5);
    QCOMPARE(dlg.field(F::MinimumX)->text(), QStringLiteral("10.5"));

    // Dropping every row is refused and the summary stays.
    QVERIFY(boxes.texts.isEmpty());
    // a.txt has four lines, so a count of 4 would leave no data.
    dlg.headerRows()->setValue(4);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("Please Check the number of the deleted rows.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning")});
    // The mode is still 2, where no row serves as the axis, so the line starting with 100 is back
    // among the Y values.
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("100,0.5,3"));

    // Reading another file sets the header counts back to 0; unticking
    // "Delete Header" does too and disables them.
    dlg.headerRows()->setValue(1);
    dlg.files()->setCurrentIndex(1);
    QCOMPARE(dlg.headerRows()->value(), 0);
    // b.txt has two columns, which shows that the summary was rebuilt for the new file.
    QCOMPARE(dlg.field(F::NumberOfDataPoint)->text(), QStringLiteral("2"));
    dlg.files()->setCurrentIndex(0);
    dlg.headerRows()->setValue(2);
    // The count was raised to 2 just before, so the 0 checked next comes from the unticking and
    // not from the change of file.
    header->setChecked(false);
    QCOMPARE(dlg.headerRows()->value(), 0);
    QVERIFY(!dlg.headerRows()->isEnabled());

    // Unticking a file takes it off the list.
    QList<QTreeWidgetItem*> items =
        dlg.d->folderTree()->fileList()->findItems(QStringLiteral("a.txt"), Qt::MatchExactly | Qt::MatchRecursive);
    // a.txt is the current file here, so its removal also has to move the dialog on to b.txt.
    items.first()->setCheckState(0, Qt::Unchecked);
    QCOMPARE(dlg.files()->count(), 1);
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("b.txt"));
}

void TestDatabaseLoadFromFile::importByAxisMode_data()
{
    // The entries of yRows index the table of expected lines in importByAxisMode, counted without
    // the header. An empty x goes with mode 0 as well as with the refused axis rows, where nothing
    // is stored.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("location");
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<QVector<int>>("yRows"); // data lines stored, in order
    QTest::addColumn<QVector<double>>("x");   // empty: stored without axis
    QTest::addColumn<int>("illegal");         // "Illegal X-axis Found!" boxes

    QTest::newRow("no axis") << 0 << 0 << 0.0 << 0.0 << QVector<int>{0, 1, 2} << QVector<double>{} << 0;
    QTest::newRow("axis row 1") << 1 << 1 << 0.0 << 0.0 << QVector<int>{1, 2}
                                << QVector<double>{1, 2, 3, 4, 5, 6} << 0;
    QTest::newRow("axis row 3") << 1 << 3 << 0.0 << 0.0 << QVector<int>{0, 1}
                                << QVector<double>{7, 8, 9, 10, 11, 12.25} << 0;
    // Six points span 10 to 20 in five steps, and (20 - 10) / 5 = 2.
    QTest::newRow("even axis") << 2 << 0 << 10.0 << 20.0 << QVector<int>{0, 1, 2}
                               << QVector<double>{10, 12, 14, 16, 18, 20} << 0;
    // A start above the end is accepted and gives a negative step: (10 - 20) / 5 = -2.
    QTest::newRow("falling axis") << 2 << 0 << 20.0 << 10.0 << QVector<int>{0, 1, 2}
                                  << QVector<double>{20, 18, 16, 14, 12, 10} << 0;
    // Location 0 names no row, and 4 lies past the three data lines. Each line is then refused by
    // itself, hence three boxes and no record.
    QTest::newRow("no axis row") << 1 << 0 << 0.0 << 0.0 << QVector<int>{} << QVector<double>{} << 3;
    QTest::newRow("axis row beyond the rows") << 1 << 4 << 0.0 << 0.0 << QVector<int>{} << QVector<double>{} << 3;
}

void TestDatabaseLoadFromFile::importByAxisMode()
{
    QFETCH(int, mode);
    QFETCH(int, location);
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(QVector<int>, yRows);
    QFETCH(QVector<double>, x);
    QFETCH(int, illegal);

    // The same numbers as in the file written below, without its header line, so that yRows can
    // pick the expected Y data by index.
    const QVector<arma::rowvec> lines = {row({1, 2, 3, 4, 5, 6}), row({10, 20, 30, 40, 50, -60}),
                                         row({7, 8, 9, 10, 11, 12.25})};
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("s.csv"), "a,b,c,d,e,f\n1,2,3,4,5,6\n10,20,30,40,50,-60\n7,8,9,10,11,12.25\n");
    Dialog dlg;
    BoxCatcher boxes;
    QSignalSpy updated(dlg.d.data(), &databaseLoadFromFile::updaModel);
    dlg.pick(dir.path(), {QStringLiteral("s.csv")});
    dlg.get<QCheckBox>("checkBox_deleteHeader")->setChecked(true);
    dlg.headerRows()->setValue(1);
    // The mode is chosen before its values, since switching can set the location back to 0, as
    // summaryFollowsSettings checks.
    dlg.mode()->setCurrentIndex(mode);
    if (mode == 1)
        dlg.get<QSpinBox>("spinBox_xLocation")->setValue(location);
    if (mode == 2) {
        dlg.get<QDoubleSpinBox>("doubleSpinBox_xStart")->setValue(start);
        dlg.get<QDoubleSpinBox>("doubleSpinBox_xEnd")->setValue(end);
    }
    using F = databaseLoadFromFile;
    dlg.field(F::RecordName)->setText(QStringLiteral("S"));
    dlg.field(F::UserName)->setText(QStringLiteral("user"));
    dlg.field(F::InstrumentalClass)->setText(QStringLiteral("class"));
    dlg.field(F::Note3)->setText(QStringLiteral("n3"));
    dlg.apply();

    QCOMPARE(boxes.texts.count(QStringLiteral("Illegal X-axis Found!")), illegal);
    // The total equals the number of axis warnings, so no other kind of box may have appeared.
    QCOMPARE(boxes.texts.size(), illegal);
    // One signal per Apply, however many records were stored; the refused axis rows store none and
    // still give one.
    QCOMPARE(updated.count(), 1);
    // The file is done: it leaves the list and the preview empties.
    QCOMPARE(dlg.files()->count(), 0);
    QCOMPARE(dlg.preview()->rowCount(), 0);

    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), yRows.size());
    // A missing axis has to be stored as null in each record. Where an axis is expected, no record
    // may lack it.
    QCOMPARE(nullAxisRecords(), x.isEmpty() ? recs.size() : 0);
    QSet<QString> guids;
    for (int k = 0; k < recs.size(); ++k) {
        const SampleRecord& r = recs[k];
        // The first record takes the name as typed and the later ones get a counter from 1, so
        // three lines give S, S_1 and S_2.
        QCOMPARE(r.Sam_RecordName, k == 0 ? QStringLiteral("S") : QStringLiteral("S_%1").arg(k));
        QCOMPARE(r.Sam_RecordUserName, QStringLiteral("user"));
        QCOMPARE(r.Sam_InstrumentCategory, QStringLiteral("class"));
        QCOMPARE(r.Sam_Note3, QStringLiteral("n3"));
        QCOMPARE(r.Sam_RecordDateTime.toDate(), QDate::currentDate());
        QCOMPARE(r.Sam_DataPoints, 6);
        QCOMPARE(r.Sam_IsMeanData, 0);
        const arma::rowvec& y = lines[yRows[k]];
        // A tolerance of 0 asks for identical values: the Y data must pass through the file and
        // the database unchanged.
        QVERIFY(arma::approx_equal(r.Sam_DataY, y, "absdiff", 0.0));
        QCOMPARE(r.Sam_DataYmin, y.min());
        QCOMPARE(r.Sam_DataYmax, y.max());
        if (x.isEmpty()) {
            QCOMPARE(r.Sam_DataX.n_elem, arma::uword(0));
            // Without an axis both limits are stored as 0.
            QCOMPARE(r.Sam_DataXmin, 0.0);
            QCOMPARE(r.Sam_DataXmax, 0.0);
        } else {
            const arma::rowvec axis(std::vector<double>(x.begin(), x.end()));
            // The even axis is calculated, so a tiny rounding difference is allowed here, unlike
            // for the Y data.
            QVERIFY(arma::approx_equal(r.Sam_DataX, axis, "absdiff", 1e-12));
            // These limits are the first and last points of the axis, not its smallest and largest
            // values. For the falling axis Sam_DataXmin is 20 and Sam_DataXmax is 10.
            QCOMPARE(r.Sam_DataXmin, x.first());
            QCOMPARE(r.Sam_DataXmax, x.last());
        }
        QVERIFY(!QUuid::fromString(r.Sam_GUIDs).isNull());
        // Checked separately because QUuid also parses the form without braces.
        QVERIFY(r.Sam_GUIDs.startsWith(QLatin1Char('{')));
        guids.insert(r.Sam_GUIDs);
    }
    // A set drops duplicates, so equal sizes mean that each record has its own identifier.
    QCOMPARE(guids.size(), recs.size());
}

void TestDatabaseLoadFromFile::xlsKeepsFullPrecision()
{
    QTemporaryDir dir;
    // The keys are row and column, both from 0. Cell (0, 1) is left out on purpose: it is the
    // empty cell within the 2 by 3 sheet.
    Cells first{{{0, 0}, 1234.56789}, {{0, 2}, 3.0}, {{1, 0}, 1.0}, {{1, 1}, 2.0}, {{1, 2}, 1234.5}};
    Cells second{{{0, 0}, 7.0}};
    writeFile(dir, QStringLiteral("w.xls"),
              xlsWorkbook({{"S1", {2, 3}}, {"Two", {1, 1}}}, {first, second}));
    Dialog dlg;
    BoxCatcher boxes;
    QSignalSpy updated(dlg.d.data(), &databaseLoadFromFile::updaModel);
    dlg.pick(dir.path(), {QStringLiteral("w.xls")});
    QCOMPARE(dlg.sheets()->count(), 2);
    QCOMPARE(dlg.sheets()->currentText(), QStringLiteral("S1"));
    // A workbook has no text separators to choose.
    QVERIFY(!dlg.get<QRadioButton>("radioButton_comma")->isEnabled());
    QVERIFY(dlg.get<QRadioButton>("radioButton_auto")->isEnabled());

    // Six significant digits on screen, an empty cell as one space.
    QCOMPARE(dlg.shown(0, 0), QStringLiteral("1234.57"));
    QCOMPARE(dlg.preview()->index(0, 1).data().toString(), QStringLiteral(" "));
    using F = databaseLoadFromFile;
    // The empty cell counts as 0 and is therefore the minimum of the first row: the least of
    // 1234.57, 0 and 3.
    QCOMPARE(dlg.field(F::MinimumY)->text(), QStringLiteral("0,1"));
    // The summary is shortened to six significant digits like the preview, while the records
    // checked below keep all digits.
    QCOMPARE(dlg.field(F::MaximumY)->text(), QStringLiteral("1234.57,1234.5"));

    dlg.mode()->setCurrentIndex(1);
    dlg.get<QSpinBox>("spinBox_xLocation")->setValue(1);
    QCOMPARE(dlg.field(F::MinimumX)->text(), QStringLiteral("1234.57"));
    auto* start = dlg.get<QDoubleSpinBox>("doubleSpinBox_xStart");
    // QDoubleSpinBox rounds its value to its number of decimals. With fewer than five, 1234.56789
    // could not be held.
    QCOMPARE(start->decimals(), 5);
    QCOMPARE(start->value(), 1234.56789);
    dlg.field(F::RecordName)->setText(QStringLiteral("x"));
    dlg.apply();
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));

    // Stored with every digit; only the sheet is done, the file stays.
    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 1);
    QCOMPARE(recs[0].Sam_DataXmin, 1234.56789);
    // The last point of the axis row 1234.56789, 0, 3 is stored, although it is smaller than the
    // first.
    QCOMPARE(recs[0].Sam_DataXmax, 3.0);
    QVERIFY(arma::approx_equal(recs[0].Sam_DataX, row({1234.56789, 0, 3}), "absdiff", 0.0));
    QVERIFY(arma::approx_equal(recs[0].Sam_DataY, row({1, 2, 1234.5}), "absdiff", 0.0));
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dlg.files()->count(), 1);
    // S1 has left the sheet list and the next sheet is loaded in its place. The file itself stays
    // until its last sheet is done.
    QCOMPARE(dlg.sheets()->count(), 1);
    QCOMPARE(dlg.sheets()->currentText(), QStringLiteral("Two"));
    QCOMPARE(dlg.shown(0, 0), QStringLiteral("7"));

    // Transposed, the sheet is read again.
    writeFile(dir, QStringLiteral("w.xls"), xlsWorkbook({{"Two", {1, 2}}}, {Cells{{{0, 0}, 7.0}, {{0, 1}, 8.0}}}));
    // The file was just replaced by one with 7 and 8 side by side. Two rows with 8 in the second
    // can only come from the new content, not from a turned copy of the single old cell.
    dlg.get<QCheckBox>("checkBox_transpose")->setChecked(true);
    QCOMPARE(dlg.preview()->rowCount(), 2);
    QCOMPARE(dlg.shown(1, 0), QStringLiteral("8"));
}

void TestDatabaseLoadFromFile::workbookSheets()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(dataFile(QStringLiteral("xlsx/workbook.xlsx")), dir.filePath(QStringLiteral("book.xlsx"))));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("import/gasoline.xlsx")), dir.filePath(QStringLiteral("gas.xlsx"))));
    Dialog dlg;
    BoxCatcher boxes;
    QSignalSpy updated(dlg.d.data(), &databaseLoadFromFile::updaModel);
    dlg.pick(dir.path(), {QStringLiteral("gas.xlsx"), QStringLiteral("book.xlsx")});
    QCOMPARE(dlg.sheets()->count(), 2);

    // The spectra of the first sheet, without its header row and column.
    QCOMPARE(dlg.preview()->rowCount(), 61);
    // The 61 rows are one header row and 60 spectra. With one row and one column dropped, the 60
    // records begin at the first numeric cell.
    dlg.get<QCheckBox>("checkBox_deleteHeader")->setChecked(true);
    dlg.headerRows()->setValue(1);
    dlg.get<QSpinBox>("spinBox_column")->setValue(1);
    dlg.field(databaseLoadFromFile::RecordName)->setText(QStringLiteral("G"));
    dlg.apply();
    QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 60);
    QCOMPARE(recs[0].Sam_DataPoints, 402);
    QCOMPARE(recs[0].Sam_DataY[0], 85.3);
    QCOMPARE(recs[0].Sam_DataY[1], -0.050193);
    // The counter starts after the unnumbered first record, so the sixtieth is G_59.
    QCOMPARE(recs[59].Sam_RecordName, QStringLiteral("G_59"));
    QCOMPARE(dlg.sheets()->count(), 1);
    // Loading the next sheet resets the header counts, just as loading another file does.
    QCOMPARE(dlg.headerRows()->value(), 0);
    dlg.apply(); // the empty sheet: nothing, and the workbook is done
    QCOMPARE(allRecords().size(), 60);
    QCOMPARE(dlg.files()->count(), 1);

    // Ignoring drops one sheet per press, then the workbook.
    QCOMPARE(dlg.d->currentFilePath(), dir.filePath(QStringLiteral("book.xlsx")));
    const int sheets = dlg.sheets()->count();
    // At least three sheets are needed, so that the workbook survives more than one press before
    // it goes.
    QVERIFY(sheets >= 3);
    dlg.get<QCheckBox>("checkBox_ignoreFile")->setChecked(true);
    // Clears the signals of the two imports above, so that the counts below belong to the ignoring
    // presses alone.
    updated.clear();
    dlg.apply();
    QCOMPARE(dlg.sheets()->count(), sheets - 1);
    QCOMPARE(dlg.files()->count(), 1);
    QCOMPARE(updated.count(), 1);
    // One press came before the loop and sheets - 1 follow. With three sheets that makes three
    // presses, the last of which removes the workbook.
    for (int i = 1; i < sheets; ++i)
        dlg.apply();
    QCOMPARE(dlg.files()->count(), 0);
    // Ignoring a sheet also emits the signal, although nothing is stored.
    QCOMPARE(updated.count(), sheets);
    QCOMPARE(allRecords().size(), 60);
}

void TestDatabaseLoadFromFile::currentSettingForAllFiles()
{
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("a.txt"), "h1,h2,h3\n1,2,3\n4,5,6\n");
    writeFile(dir, QStringLiteral("b.txt"), "7,8,9\n10,11,12\n13,14,15\n");
    Dialog dlg;
    BoxCatcher boxes;
    QSignalSpy updated(dlg.d.data(), &databaseLoadFromFile::updaModel);
    dlg.pick(dir.path(), {QStringLiteral("a.txt"), QStringLiteral("b.txt")});
    dlg.get<QCheckBox>("checkBox_deleteHeader")->setChecked(true);
    dlg.headerRows()->setValue(1);
    dlg.get<QCheckBox>("checkBox_sameSetting")->setChecked(true);
    dlg.field(databaseLoadFromFile::RecordName)->setText(QStringLiteral("R"));
    dlg.apply();

    // The first file loses its header line; the second, read with the
    // counts set back to 0, is imported whole.
    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 5);
    for (int k = 0; k < 5; ++k) {
        // The first values are 1, 4, 7, 10 and 13, which is 1 + 3k. The 7 at k = 2 is the first
        // line of b.txt and would be missing if the header count of a.txt were applied to it.
        QCOMPARE(recs[k].Sam_DataY[0], 1.0 + 3 * k);
        // The name counter runs on across the files instead of starting again with the second one.
        QCOMPARE(recs[k].Sam_RecordName, k ? QStringLiteral("R_%1").arg(k) : QStringLiteral("R"));
    }
    // Two files were imported, but a single press of Apply gives a single signal.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(dlg.files()->count(), 0);
    QVERIFY(boxes.texts.isEmpty());

    // OK with nothing left stores nothing and closes the dialog.
    dlg.get<QPushButton>("pushButton_OK")->click();
    QCOMPARE(allRecords().size(), 5);
    // The dialog's deletion is a posted event, and no event loop runs here to deliver it. It is
    // sent by hand, after which the guarded pointer must be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(dlg.d.isNull());
}

// With header rows and columns dropped, the last file's import empties the
// preview; the counts go back to 0 together, without a warning about them.
void TestDatabaseLoadFromFile::lastFileLeavesNoWarning()
{
    QTemporaryDir dir;
    // Three lines of four cells; without the first row and column, two records of three points
    // remain.
    writeFile(dir, QStringLiteral("h.csv"), "name,a,b,c\nS1,1,2,3\nS2,4,5,6\n");
    Dialog dlg;
    BoxCatcher boxes;
    dlg.pick(dir.path(), {QStringLiteral("h.csv")});
    dlg.get<QCheckBox>("checkBox_deleteHeader")->setChecked(true);
    dlg.headerRows()->setValue(1);
    dlg.get<QSpinBox>("spinBox_column")->setValue(1);
    dlg.field(databaseLoadFromFile::RecordName)->setText(QStringLiteral("H"));
    dlg.apply();
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join('|')));
    const QList<SampleRecord> recs = allRecords();
    QCOMPARE(recs.size(), 2);
    QVERIFY(arma::approx_equal(recs.at(1).Sam_DataY, row({4, 5, 6}), "absdiff", 0.0));
}

void TestDatabaseLoadFromFile::badFilesAndFailures()
{
    QTemporaryDir dir;
    QByteArray garbage;
    // 7919 mod 256 is 239, an odd number, so the sequence runs through all 256 byte values, zero
    // included, and repeats. The content is the same in each run, and the largest product, about
    // 158 million, fits an int.
    for (int i = 0; i < 20000; ++i)
        garbage.append(char((i * 7919) % 256));
    writeFile(dir, QStringLiteral("1garbage.txt"), garbage);
    QByteArray manyCells;
    // One line of about 10.4 million bytes with 5.2 million commas, so it has millions of very
    // short columns.
    for (int i = 0; i < 2600000; ++i)
        manyCells.append("1,2,");
    writeFile(dir, QStringLiteral("2cells.csv"), manyCells);
    // A single cell of 3 MiB followed by an ordinary line. This file is accepted, and the second
    // line shows that reading goes on correctly after the long one.
    writeFile(dir, QStringLiteral("3longline.txt"), QByteArray(3 * 1024 * 1024, 'x') + "\n1,2\n");
    {
        QFile huge(dir.filePath(QStringLiteral("4huge.txt")));
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // resize() sets the length without writing the content, one byte over the limit for text
        // files. The enclosing block closes the file before the dialog gets to see it.
        QVERIFY(huge.resize(databaseLoadFromFile::maxTextFileBytes + 1));
    }
    QVERIFY(QFile::copy(dataFile(QStringLiteral("import/not_an_xls.xls")), dir.filePath(QStringLiteral("5bad.xls"))));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("import/far_corner.xlsx")), dir.filePath(QStringLiteral("6far.xlsx"))));
    writeFile(dir, QStringLiteral("7good.txt"), "1,2\n3,4\n");

    Dialog dlg;
    BoxCatcher boxes;
    // 7good.txt is ticked first and becomes the current file. The others are only listed and not
    // read, which is why no box has appeared yet.
    dlg.pick(dir.path(), {"7good.txt", "1garbage.txt", "2cells.csv", "3longline.txt", "4huge.txt", "5bad.xls",
                          "6far.xlsx"});
    QVERIFY(boxes.texts.isEmpty());
    // What each of the other files shows when it is previewed (null: no box).
    const char* const expected[] = {"The file holds no readable table.", "The file is too large to be previewed.",
                                    nullptr, "The file is too large to be previewed.",
                                    "Current File Opened in Failure!", "The file is too large to be previewed."};
    for (int i = 0; i < 6; ++i) {
        // Emptied in each round, so that the comparison covers this file alone and would notice a
        // second box as well.
        boxes.texts.clear();
        // Index 0 is 7good.txt, so entry i of the expected texts belongs to the file at i + 1.
        dlg.files()->setCurrentIndex(i + 1);
        QTest::qWait(30); // paints the preview
        if (expected[i]) {
            QCOMPARE(boxes.texts, QStringList{QLatin1String(expected[i])});
            QCOMPARE(dlg.preview()->rowCount(), 0);
        } else {
            // A line of one enormous cell is shown cut.
            QVERIFY(boxes.texts.isEmpty());
            QCOMPARE(dlg.preview()->rowCount(), 2);
            // The cell has over three million characters in the file, of which the model hands out
            // 1024.
            QCOMPARE(dlg.preview()->index(0, 0).data().toString().size(), 1024);
            QCOMPARE(dlg.preview()->index(1, 1).data().toString(), QStringLiteral("2"));
        }
    }
    // A refused file gives nothing to store; it is done and leaves the list.
    dlg.files()->setCurrentIndex(1);
    boxes.texts.clear();
    dlg.apply();
    QCOMPARE(allRecords().size(), 0);
    // Seven files were picked and 1garbage.txt is gone. Index 0 is still 7good.txt, which the next
    // steps use.
    QCOMPARE(dlg.files()->count(), 6);

    // The table cannot be read: the import says so and keeps the file.
    dlg.files()->setCurrentIndex(0);
    QCOMPARE(dlg.preview()->rowCount(), 2);
    boxes.texts.clear();
    boxes.titles.clear();
    // Renaming makes each statement on the table fail while the connection stays open. The name is
    // restored before the comparisons, since a failing one returns at once and would leave the
    // later tests without the table.
    QVERIFY(QSqlQuery().exec(QStringLiteral("alter table sample rename to sample_away")));
    dlg.apply();
    QVERIFY(QSqlQuery().exec(QStringLiteral("alter table sample_away rename to sample")));
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("DataBase Opened in Failure!")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
    QCOMPARE(dlg.files()->count(), 6);

    // Every insert fails: each row says so, and the next rows are tried.
    boxes.texts.clear();
    boxes.titles.clear();
    // The trigger lets the table be read but aborts each insert, so the import gets past the check
    // that failed above and fails row by row instead. It too is dropped before anything is
    // compared.
    QVERIFY(QSqlQuery().exec(QStringLiteral(
        "create trigger deny_insert before insert on sample begin select raise(abort, 'denied'); end")));
    dlg.apply();
    QVERIFY(QSqlQuery().exec(QStringLiteral("drop trigger deny_insert")));
    const QString failed = QStringLiteral("Data Inserted in Failure.");
    // The file is done all the same, and the next one, too large, is refused.
    QCOMPARE(boxes.texts, (QStringList{failed, failed, QStringLiteral("The file is too large to be previewed.")}));
    QCOMPARE(boxes.titles,
             (QStringList{QStringLiteral("Warning"), QStringLiteral("Warning"), QStringLiteral("Warning!")}));
    QCOMPARE(allRecords().size(), 0);
    // Unlike the unreadable table, failed inserts do not keep the file: 7good.txt leaves the list
    // although none of its rows was stored.
    QCOMPARE(dlg.files()->count(), 5);
}

void TestDatabaseLoadFromFile::cancelledReadingsStoreNothing()
{
    // Two workbooks; reading b's sheet hangs and the user cancels it.
    QTemporaryDir dir;
    writeFile(dir, QStringLiteral("a.xls"), xlsWorkbook({{"S", {2, 2}}}, {Cells{{{0, 0}, 1.0}, {{1, 1}, 4.0}}}));
    writeFile(dir, QStringLiteral("b.xls"), xlsWorkbook({{"S", {1, 2}}}, {Cells{{{0, 0}, 5.0}, {{0, 1}, 6.0}}}));
    // Declared before the dialog and therefore destroyed after it, so it stays in place for as
    // long as the dialog can start a reading.
    ReaderStandIn reader;
    Dialog dlg;
    BoxCatcher boxes;
    dlg.pick(dir.path(), {QStringLiteral("a.xls"), QStringLiteral("b.xls")});
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("a.xls"));
    // Kept to compare the pointer later: after a cancelled reading the very same model must be
    // shown, not a newly read one.
    QAbstractItemModel* shownA = dlg.preview();
    QCOMPARE(shownA->rowCount(), 2);
    // Set only after a.xls was read, and limited to the sheet command for b.xls. It stays in force
    // for all three cancelled readings below.
    reader.when(ReaderProtocol::Command::XlsSheet, "b.xls", ReaderStandIn::Act::Hang);

    // Choosing b: back on a and its preview, nothing said.
    {
        // The watch has to be in place before the file is chosen, because that call does not
        // return until the reading has ended.
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        dlg.files()->setCurrentIndex(1);
        // Without this check the test could pass with no wait dialog cancelled at all.
        QVERIFY(cancelIt.seen());
    }
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("a.xls"));
    QCOMPARE(dlg.sheets()->currentText(), QStringLiteral("S"));
    QCOMPARE(dlg.preview(), shownA);
    QVERIFY(boxes.texts.isEmpty());

    // OK with the setting for all files: a read, b's reading cancelled.
    // Nothing stored, both files listed again, a shown, the dialog open.
    dlg.get<QCheckBox>("checkBox_sameSetting")->setChecked(true);
    {
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        dlg.get<QPushButton>("pushButton_OK")->click();
        QVERIFY(cancelIt.seen());
    }
    // OK deletes the dialog after a completed import, so a pointer that is still set shows that
    // the closing was called off.
    QVERIFY(dlg.d);
    QVERIFY(dlg.d->isVisible());
    // a.xls had been read completely, yet its two rows are held back: with one setting for all
    // files, either everything is stored or nothing.
    QCOMPARE(allRecords().size(), 0);
    QCOMPARE(dlg.files()->count(), 2);
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("a.xls"));
    QCOMPARE(dlg.preview(), shownA);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The reading of b.xls was cancelled. Nothing was stored.")});

    // Apply to a alone: a is stored; b's reading cancelled leaves nothing of
    // a to be stored twice, and says so.
    dlg.get<QCheckBox>("checkBox_sameSetting")->setChecked(false);
    boxes.texts.clear();
    {
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        dlg.apply();
        QVERIFY(cancelIt.seen());
    }
    // The two rows of a.xls. Its import was complete before the reading of b.xls began, so the
    // cancelling does not undo it.
    QCOMPARE(allRecords().size(), 2);
    QCOMPARE(dlg.files()->currentText(), QStringLiteral("b.xls"));
    // There is no return to the old preview this time, because a.xls has already been stored and
    // has left the list.
    QCOMPARE(dlg.preview()->rowCount(), 0);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The reading of b.xls was cancelled.")});
    // With an empty preview a second Apply has nothing to store, so the count stays at 2.
    dlg.apply();
    QCOMPARE(allRecords().size(), 2);
}

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestDatabaseLoadFromFile)
#include "test_databaseloadfromfile.moc"
