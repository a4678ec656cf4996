// The folder import into a matrix as a user drives it: files ticked in the
// folder tree (or typed), previewed, read in the three axis modes, merged
// behind the matrix's samples; and the two roads to it, the main window's
// data loading into a new matrix and the tree's "Add Data" on gasoline.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "support/ModalDriver.h"
#include "../app/TreeTestSupport.h"
#include "support/TestFixtures.h"
#include "ImportTestData.h"
#include "app/MainWindowNew.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "import/tree_view.h"
#include "nodes/commands/MakingMethods.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "projectmodel/ProjectTreeModel.h"
#include "ribbon/RibbonStyle.h"
#include "support/BoxConfirmer.h"
#include "support/TecatorProject.h"
#include "support/Tolerance.h"

#include <cmath>
#include <memory>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeCommandPretreat;
using KVB::Interfaces::NodeCommandPretreatDerivativeSG;
using KVB::Interfaces::NodeCommandPretreatReduceAverage;
namespace MakingMethods = KVB::Interfaces::MakingMethods;

namespace {

// QVERIFY returns from this helper alone, so after a failed open the calling test is marked as
// failed but still runs on to its next line.
void write(const QString& path, const QByteArray& bytes)
{
    // The destructor of f flushes and closes the file, so the bytes are on disk before the caller
    // lets a dialog read the folder.
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Finds a widget by its object name, which the compiler cannot check: renaming a widget in a
// dialog means changing the string here too. The warning comes before the caller dereferences the
// null pointer, so the log names the missing widget.
template <class T>
T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QLatin1String(name));
    if (!c)
        qWarning("no widget %s", name);
    return c;
}

// The list has two levels, groups by file type on top and files below them. The name must match
// exactly, letter case included ("b.SPC" is not "b.spc"). Null means the file is not listed, which
// one test uses to show that a file type is left out.
QTreeWidgetItem* fileItem(loadFileFromFoldDlg& d, const QString& name)
{
    QTreeWidget* list = d.folderTree()->fileList();
    for (int g = 0; g < list->topLevelItemCount(); ++g)
        for (int i = 0; i < list->topLevelItem(g)->childCount(); ++i)
            if (list->topLevelItem(g)->child(i)->text(0) == name)
                return list->topLevelItem(g)->child(i);
    return nullptr;
}

// Sets the check state on the item itself, which makes the tree emit its change signal, so the
// dialog reacts as it does to a tick by mouse. A name that is not listed fails the test here,
// before the null item is used.
void tick(loadFileFromFoldDlg& d, const QString& name, bool on = true)
{
    QTreeWidgetItem* item = fileItem(d, name);
    QVERIFY2(item, qPrintable(name));
    item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
}

// Keeps the order of the entries, so comparing with a list also checks the order in which files
// were taken up.
QStringList comboTexts(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

// The path lives in a singleton and outlasts the test that set it. Call this before the dialog is
// constructed, as the dialog starts in the folder found there.
void openAt(const QString& folder)
{
    KVB::Interfaces::nodePreferenceValue::Instance()->getBasicSet()->setOpenPath(folder);
}

// A matrix of n samples on the axis start..end (m points) holding
// sample i's values i + x / 1000, with a Y column.
NodeMatrix* matrixOnAxis(double start, double end, int m, int n)
{
    // Ownership goes to the caller; the tests put the result into a unique_ptr declared before the
    // dialog, so that the dialog is destroyed first.
    auto* t = new NodeMatrix(QStringLiteral("T"));
    arma::rowvec axis = arma::linspace<arma::rowvec>(start, end, arma::uword(m));
    arma::mat data(static_cast<arma::uword>(n), static_cast<arma::uword>(m));
    // The sample number counts from 1 here: at x = 400 the first row holds 1.4 and the second 2.4.
    // Old rows can thus be told from each other and from imported ones.
    for (int i = 0; i < n; ++i)
        data.row(arma::uword(i)) = (i + 1) + axis / 1000.0;
    KVB::Interfaces::SampleClassTables none;
    // Y is 1 for the samples made here, so a test can tell them from imported samples, whose Y is
    // NaN.
    t->resetData(QString(), data, {}, {}, {}, {}, none, arma::mat(arma::uword(n), 1, arma::fill::ones),
                 {"y"}, arma::mat(axis), {"Axis"}, nullptr, false);
    return t;
}

} // namespace

// QtTest runs the private slots in the order declared, initTestCase first, and calls a slot once
// per row of the slot of the same name ending in _data. Tests build their own target and dialog;
// what they share is the settings folder and the open path of the preferences.
class TestGuiFolderImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void filesOfTheFolderAndTypedPath();
    void spcPreviews();
    void textIntoEmptyTarget();
    void axisModeMustSuitTheTarget();
    void informationFields();
    void sameSettingSkipsAFileOfOtherWidth();
    void unreadableFileLeavesNothingToApply();
    void axisRowFallingOntoTheMatrixAxis();
    void conditionsModeMakesTheAxis();
    void ignoredSheetLeavesTheWorkbook();
    void loadDataIntoNewMatrix();
    void addDataToGasolineFromTheTree();
    void addDataToPretreatedData_data();
    void addDataToPretreatedData();
    void tecatorOnItsOwnAxisOrAnother_data();
    void tecatorOnItsOwnAxisOrAnother();

private:
    // A member, not a local of initTestCase, so that the folder exists until the last test has run
    // and is removed with the test object.
    QTemporaryDir m_settings;
};

void TestGuiFolderImport::initTestCase()
{
    // Must come before a window or dialog makes a QSettings object: a changed path does not affect
    // objects that already exist. It keeps the tests away from the user's own settings where the
    // native format is a file.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The application takes ownership of the style, so nothing here deletes it.
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

// Starts in an empty folder, so that the groups seen later can come only from the typed path. The
// dialog gets no target matrix: listing and preview work without one.
void TestGuiFolderImport::filesOfTheFolderAndTypedPath()
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("empty"));
    // The four files cover a text file, an SPC suffix in capitals, one in small letters, and a
    // type the tree must not show.
    write(dir.filePath("a.txt"), "1 2 3\n");
    QVERIFY(QFile::copy(ImportTestData::dataFile("spc/nir.spc"), dir.filePath("b.SPC")));
    QVERIFY(QFile::copy(ImportTestData::dataFile("spc/Ft-ir.spc"), dir.filePath("c.spc")));
    write(dir.filePath("d.doc"), "not data");
    openAt(dir.filePath("empty"));

    loadFileFromFoldDlg d(nullptr);
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Load Data from File Folder"));
    QCOMPARE(d.folderTree()->fileList()->topLevelItemCount(), 0);
    QVERIFY(!child<QPushButton>(&d, "pushButton_Apply")->isEnabled());

    // The full path of c.spc typed: the tree goes there and ticks it.
    child<QLineEdit>(&d, "lineEdit_filePath")->setText(dir.filePath("c.spc"));
    QTreeWidget* list = d.folderTree()->fileList();
    QStringList groups;
    for (int g = 0; g < list->topLevelItemCount(); ++g)
        groups << list->topLevelItem(g)->text(0);
    // Sorted because the order of the groups is not under test. That "spc" appears once, although
    // the files end in .SPC and .spc, shows that the suffix is grouped without regard to case.
    groups.sort();
    QCOMPARE(groups, QStringList({"spc", "txt"}));
    QVERIFY(!fileItem(d, "d.doc"));
    QCOMPARE(fileItem(d, "c.spc")->checkState(0), Qt::Checked);
    // A typed path ticks the file it names and leaves its neighbour in the same group alone.
    QCOMPARE(fileItem(d, "b.SPC")->checkState(0), Qt::Unchecked);
    auto* names = child<QComboBox>(&d, "comboBox_fileNames");
    QCOMPARE(comboTexts(names), QStringList({"c.spc"}));
    // An SPC file: no separators, no transposition; OK and Apply ready.
    QVERIFY(!child<QCheckBox>(&d, "checkBox_transpose")->isEnabled());
    QVERIFY(child<QPushButton>(&d, "pushButton_Apply")->isEnabled());

    // Another folder forgets the ticked files.
    child<QLineEdit>(&d, "lineEdit_filePath")->setText(dir.filePath("empty") + "/");
    QCOMPARE(names->count(), 0);
    QCOMPARE(d.previewModel()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(&d, "pushButton_OK")->isEnabled());
}

// Looks at previews alone, with no target matrix. In these previews the first row is the X axis
// and the spectra follow below it.
void TestGuiFolderImport::spcPreviews()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(ImportTestData::dataFile("spc/nir.spc"), dir.filePath("nir.spc")));
    QVERIFY(QFile::copy(ImportTestData::dataFile("spc/Ft-ir.spc"), dir.filePath("Ft-ir.spc")));
    // The first subfile has 8192 points and is followed by two subfiles of one point, so the
    // preview expected below has 1 axis row + 3 spectra = 4 rows.
    write(dir.filePath("xyxy.spc"), ImportTestData::spcXyxy(8192, 2));
    write(dir.filePath("many.spc"), ImportTestData::spcXyxy(8192, 400));
    openAt(dir.path());
    loadFileFromFoldDlg d(nullptr);
    d.show();

    tick(d, "nir.spc");
    QAbstractItemModel* m = d.previewModel();
    // One axis row and 20 spectra. The 700 points from 1100 to 2498 lie 2 apart: 1398 / 699 = 2.
    QCOMPARE(m->rowCount(), 21);
    QCOMPARE(m->columnCount(), 700);
    QCOMPARE(m->index(0, 0).data().toDouble(), 1100.0);
    QCOMPARE(m->index(0, 699).data().toDouble(), 2498.0);

    // The FT-IR file falls in the file; the preview shows it rising.
    tick(d, "nir.spc", false);
    // The preview stays with the first ticked file, so the former file has to be unticked before
    // the next one can show.
    tick(d, "Ft-ir.spc");
    m = d.previewModel();
    QVERIFY(m->columnCount() > 100);
    const double first = m->index(0, 0).data().toDouble(), last = m->index(0, m->columnCount() - 1).data().toDouble();
    QVERIFY2(first < last, qPrintable(QStringLiteral("%1 .. %2").arg(first).arg(last)));

    // Subfiles with X values of their own are resampled onto the first
    // one's axis: the axis and a row per subfile.
    tick(d, "Ft-ir.spc", false);
    tick(d, "xyxy.spc");
    QCOMPARE(d.previewModel()->rowCount(), 4);
    QCOMPARE(d.previewModel()->columnCount(), 8192);
    // 80 KB whose 400 one-point subfiles would each become a row of 8192
    // values: refused, with the reason, before the rows are made.
    tick(d, "xyxy.spc", false);
    // Has to exist before the tick that raises the box: it answers the modal box, which would
    // otherwise block the test, and keeps its texts.
    BoxConfirmer boxes;
    tick(d, "many.spc");
    // Waits with the event loop running, because the refusal may appear after tick has returned.
    // 401 spectra of 8192 points would be 3,284,992 values.
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.informative[0].startsWith("The file declares ")
                 && boxes.informative[0].contains("values (401 spectra of 8192 points); at most "),
             qPrintable(boxes.informative[0]));
    QCOMPARE(d.previewModel()->rowCount(), 0);
}

// A text file read with the dialog's default settings into an empty matrix: no axis is taken from
// the file, the variables get the names v1, v2 and so on, and the samples are named after the
// file.
void TestGuiFolderImport::textIntoEmptyTarget()
{
    QTemporaryDir dir;
    // A blank line is no sample; "n/a" is no number.
    write(dir.filePath("a.txt"), "1 2 3 4\n5 6 n/a 8\n\n9 10 11 12\n");
    openAt(dir.path());
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    tick(d, "a.txt");
    QCOMPARE(d.previewModel()->rowCount(), 3);
    // No more rows can be deleted than the preview has, and the blank line does not count among
    // them.
    QCOMPARE(child<QSpinBox>(&d, "spinBox_deleteRows")->maximum(), 3);

    BoxConfirmer boxes;
    QTest::mouseClick(child<QPushButton>(&d, "pushButton_Apply"), Qt::LeftButton);
    QVERIFY(d.isApplied());
    QCOMPARE(target.rowCount(), 3);
    QCOMPARE(target.colCount(), 4);
    QCOMPARE(target.getRowNamesTitles(), QVector<QString>({"file"}));
    // The number in brackets counts samples, not lines of the file: "9 10 11 12" stands on the
    // fourth line and becomes a.txt(3).
    QCOMPARE(target.getRowNames()[0], QStringList({"a.txt(1)", "a.txt(2)", "a.txt(3)"}));
    QCOMPARE(target.getColNamesTitles(), QVector<QString>({"V"}));
    QCOMPARE(target.getColNames()[0], QStringList({"v1", "v2", "v3", "v4"}));
    QVERIFY(target.isX_Empty());
    // The cell "n/a" is the third one of the second sample. It becomes NaN and the rest of its row
    // is kept, with one message giving the number of such cells.
    QVERIFY(std::isnan(target.getMat(1, 2)));
    QCOMPARE(target.getMat(2, 3), 12.0);
    QCOMPARE(boxes.texts, QStringList({"1 cell(s) of the data were not numbers and were imported as NaN."}));
    // The file is done: the list is empty, OK stays enabled to close.
    QCOMPARE(child<QComboBox>(&d, "comboBox_fileNames")->count(), 0);
    QVERIFY(child<QPushButton>(&d, "pushButton_OK")->isEnabled());
    QVERIFY(!child<QPushButton>(&d, "pushButton_Apply")->isEnabled());
}

// The file is as wide as the matrix, three columns, so width cannot be the reason for the refusal.
// It is the axis mode: the matrix has an X axis and the default mode brings none from the file.
void TestGuiFolderImport::axisModeMustSuitTheTarget()
{
    QTemporaryDir dir;
    write(dir.filePath("a.txt"), "1 2 3\n4 5 6\n");
    openAt(dir.path());
    std::unique_ptr<NodeMatrix> t(matrixOnAxis(1, 3, 3, 2));
    const QStringList rows = t->getRowGUIDs();
    loadFileFromFoldDlg d(t.get());
    d.show();
    tick(d, "a.txt");
    BoxConfirmer boxes;
    QVERIFY(!d.btnAppRespond());
    QCOMPARE(boxes.texts, QStringList({"Incorrect Settings of the Chemical X-axis, Please Check!", "Load Failed"}));
    // Unchanged row GUIDs show that the refused import did not add samples or replace the old
    // ones.
    QCOMPARE(t->getRowGUIDs(), rows);
    // The file is still there to be read with other settings.
    QCOMPARE(child<QComboBox>(&d, "comboBox_fileNames")->count(), 1);
}

void TestGuiFolderImport::informationFields()
{
    // The start has more digits than the field shows: six significant digits turn 4000.123456 into
    // 4000.12. The targeted fields stay empty as long as no file is read.
    std::unique_ptr<NodeMatrix> t(matrixOnAxis(4000.123456, 10000, 1557, 1));
    loadFileFromFoldDlg d(t.get());
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_impStart")->text(), QStringLiteral("4000.12"));
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_impEnd")->text(), QStringLiteral("10000"));
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_impLength")->text(), QStringLiteral("1557"));
    for (const char* name : {"lineEdit_tarStart", "lineEdit_tarEnd", "lineEdit_tarLength"})
        QVERIFY(child<QLineEdit>(&d, name)->text().isEmpty());
}

// With the same setting for the ticked files, one call works through the whole list. The first
// file fixes the width at 2, the second has 3 columns and raises a question, and the third fits
// again.
void TestGuiFolderImport::sameSettingSkipsAFileOfOtherWidth()
{
    QTemporaryDir dir;
    write(dir.filePath("f1.txt"), "1,2\n3,4\n");
    write(dir.filePath("f2.txt"), "1,2,3\n");
    write(dir.filePath("f3.txt"), "5,6\n7,8\n");
    openAt(dir.path());
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    // Ticking the group ticks its files in order.
    d.folderTree()->fileList()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    QCOMPARE(comboTexts(child<QComboBox>(&d, "comboBox_fileNames")), QStringList({"f1.txt", "f2.txt", "f3.txt"}));
    child<QCheckBox>(&d, "checkBox_sameSetting")->setChecked(true);
    BoxConfirmer boxes;
    QVERIFY(d.btnAppRespond());
    // No answer was set, so the confirmer's default lets the import go on: f2 is dropped and f3 is
    // still read.
    QCOMPARE(boxes.texts, QStringList({"The Current File is Ignored for Processing because of No Matching of Data Size."}));
    // Two rows from f1, none from f2 and two from f3. The value 8 in the last row proves that f3
    // was read after the skipped file.
    QCOMPARE(target.getRowNames()[0], QStringList({"f1.txt(1)", "f1.txt(2)", "f3.txt(1)", "f3.txt(2)"}));
    QCOMPARE(target.getMat(3, 1), 8.0);
    QCOMPARE(child<QComboBox>(&d, "comboBox_fileNames")->count(), 0);

    // No stops at the file that does not fit and keeps it current.
    QVERIFY(QDir(dir.path()).mkdir("more"));
    write(dir.filePath("more/f4.txt"), "1,2\n");
    write(dir.filePath("more/f5.txt"), "1,2,3\n");
    child<QLineEdit>(&d, "lineEdit_filePath")->setText(dir.filePath("more/f4.txt"));
    // The second path lies in the same folder as the first, so f4 stays ticked and f5 joins it
    // behind. Both are then read by one call.
    child<QLineEdit>(&d, "lineEdit_filePath")->setText(dir.filePath("more/f5.txt"));
    boxes.answers = {QMessageBox::No};
    // True although the run stopped at f5, because f4 had joined by then: 4 + 1 = 5 rows.
    QVERIFY(d.btnAppRespond());
    QCOMPARE(target.rowCount(), 5);
    QCOMPARE(comboTexts(child<QComboBox>(&d, "comboBox_fileNames")), QStringList({"f5.txt"}));
}

// A file that cannot be read does no harm while another one is previewed. The refusal comes when
// it moves up to be the current file, and from then on there is nothing to apply.
void TestGuiFolderImport::unreadableFileLeavesNothingToApply()
{
    QTemporaryDir dir;
    write(dir.filePath("a.txt"), "1 2 3\n");
    QVERIFY(QFile::copy(ImportTestData::dataFile("spc/not-spc-ole-container.spc"), dir.filePath("bad.spc")));
    openAt(dir.path());
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    tick(d, "a.txt");
    tick(d, "bad.spc");
    // The one row is that of a.txt. Ticking bad.spc behind it raises no box, which is why the
    // confirmer is made only after this line.
    QCOMPARE(d.previewModel()->rowCount(), 1);
    BoxConfirmer boxes;
    // a.txt leaves: bad.spc is previewed, and refused.
    tick(d, "a.txt", false);
    QTRY_COMPARE(boxes.texts.size(), 1);
    QVERIFY(boxes.texts[0].startsWith("Open file '") && boxes.texts[0].contains("bad.spc"));
    QCOMPARE(d.previewModel()->rowCount(), 0);
    QVERIFY(!child<QPushButton>(&d, "pushButton_Apply")->isEnabled());
    QVERIFY(!child<QPushButton>(&d, "pushButton_OK")->isEnabled());
    // Called directly, past the disabled buttons: the slot itself must also refuse and leave the
    // target empty.
    QVERIFY(!d.btnAppRespond());
    QVERIFY(target.isMatEmpty());
}

void TestGuiFolderImport::axisRowFallingOntoTheMatrixAxis()
{
    // The file's first row is its axis, falling 1000..400; its spectra are
    // straight lines 2x and 3x. The matrix lies on 400..1000 (7 points).
    QTemporaryDir dir;
    // The top left cell belongs to the column of sample names, so the header row has 1 + 13 cells
    // like the rows below it.
    QByteArray text = "name";
    for (int x = 1000; x >= 400; x -= 50)
        text += "\t" + QByteArray::number(x);
    // A straight line is resampled without error, so the expected values are exact. Spectra not
    // turned round together with their axis would show at once: at x = 400 the first would give
    // 2000 in place of 800.
    for (int k : {2, 3}) {
        text += "\ns" + QByteArray::number(k);
        for (int x = 1000; x >= 400; x -= 50)
            text += "\t" + QByteArray::number(k * x);
    }
    write(dir.filePath("desc.txt"), text + "\n");
    openAt(dir.path());
    std::unique_ptr<NodeMatrix> t(matrixOnAxis(400, 1000, 7, 2));
    const QStringList rows = t->getRowGUIDs(), cols = t->getColGUIDs();
    const arma::mat before = *t->getMat();
    loadFileFromFoldDlg d(t.get());
    d.show();
    tick(d, "desc.txt");
    child<QCheckBox>(&d, "checkBox_retainHeader")->setChecked(true);
    // One leading column holds the sample names. Axis mode 1 takes the axis from a row of the
    // file, and the location "1" is the first row, counted from 1.
    child<QSpinBox>(&d, "spinBox_headerCols")->setValue(1);
    child<QComboBox>(&d, "comboBox_xAxisMode")->setCurrentIndex(1);
    child<QLineEdit>(&d, "lineEdit_xLocation")->setText("1");
    // The file's axis, as the preview shows it.
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_curStart")->text(), QStringLiteral("1000"));
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_curEnd")->text(), QStringLiteral("400"));
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_tarLength")->text(), QStringLiteral("13"));
    // The analyst keeps the matrix's axis.
    child<QLineEdit>(&d, "lineEdit_tarStart")->setText("400");
    // The targeted fields are typed last because the file's own axis fills them first: 1000 to 400
    // in 13 points. Set earlier, they would be overwritten.
    child<QLineEdit>(&d, "lineEdit_tarEnd")->setText("1000");
    child<QLineEdit>(&d, "lineEdit_tarLength")->setText("7");
    BoxConfirmer boxes;
    QVERIFY(d.btnAppRespond());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(t->rowCount(), 4);
    QCOMPARE(t->getRowGUIDs().mid(0, 2), rows);
    // The targeted axis equals the matrix's own, so the old columns keep their GUIDs and the old
    // values must agree exactly, with a tolerance of 0.
    QCOMPARE(t->getColGUIDs(), cols);
    QVERIFY(arma::approx_equal(t->getMat()->rows(0, 1), before, "absdiff", 0));
    for (int j = 0; j < 7; ++j) {
        const double x = 400 + 100 * j;
        QCOMPARE(t->getMat(2, j), 2 * x);
        QCOMPARE(t->getMat(3, j), 3 * x);
    }
    // This second set of names comes from the file's name column. The two old samples have no such
    // name and get empty strings, so the list stays as long as the matrix has rows.
    QCOMPARE(t->getRowNames()[1], QStringList({"", "", "s2", "s3"}));
    // The new samples' Y is for the user to fill.
    QCOMPARE(t->getY(1, 0), 1.0);
    QVERIFY(std::isnan(t->getY(2, 0)) && std::isnan(t->getY(3, 0)));
}

// Axis mode 2 builds the axis from a typed start and end and the number of columns. Five columns
// on 100 to 500 lie 100 apart; resampled to 9 points they lie 50 apart.
void TestGuiFolderImport::conditionsModeMakesTheAxis()
{
    QTemporaryDir dir;
    write(dir.filePath("c.csv"), "1,2,3,4,5\n2,4,6,8,10\n");
    write(dir.filePath("d.csv"), "1,2,3\n");
    openAt(dir.path());
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    tick(d, "c.csv");
    child<QComboBox>(&d, "comboBox_xAxisMode")->setCurrentIndex(2);
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_curLength")->text(), QStringLiteral("5"));
    // Start and end typed as current values are passed on to the targeted ones, so below only the
    // targeted length has to be changed.
    child<QLineEdit>(&d, "lineEdit_curStart")->setText("100");
    child<QLineEdit>(&d, "lineEdit_curEnd")->setText("500");
    // Resampled onto 100..500 in 9 points.
    child<QLineEdit>(&d, "lineEdit_tarLength")->setText("9");
    BoxConfirmer boxes;
    QVERIFY(d.btnAppRespond());
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(target.getX_Title(), QVector<QString>({"X"}));
    QVERIFY(arma::approx_equal(target.getRowX(), arma::regspace<arma::rowvec>(100, 50, 500), "absdiff", 1e-12));
    QCOMPARE(target.getMat(1, 1), 3.0);   // halfway between 2 and 4
    QCOMPARE(target.getMat(1, 8), 10.0);

    // An end of 0 is taken from the targeted parameters.
    tick(d, "d.csv");
    child<QLineEdit>(&d, "lineEdit_curEnd")->setText("0");
    // Typed after the current end, which passes its 0 on to this field. In the other order the
    // targeted end would be 0 as well and could not replace the illegal value.
    child<QLineEdit>(&d, "lineEdit_tarEnd")->setText("500");
    // The preview put the file's width into the current (and so the
    // targeted) length; the matrix's 9 points are asked for again.
    QCOMPARE(child<QLineEdit>(&d, "lineEdit_tarLength")->text(), QStringLiteral("3"));
    child<QLineEdit>(&d, "lineEdit_tarLength")->setText("9");
    QVERIFY(d.btnAppRespond());
    QCOMPARE(boxes.texts, QStringList({"Illegal Parameters Found, and Targeted Parameters Applied to Re-set them."}));
    QCOMPARE(target.rowCount(), 3);
    // The three values of d.csv lie on 100, 300 and 500, so the ends of the 9-point row keep the
    // file's first and last value, 1 and 3.
    QCOMPARE(target.getMat(2, 0), 1.0);
    QCOMPARE(target.getMat(2, 8), 3.0);
}

// Applying with the ignore box ticked removes the current sheet without importing it. The workbook
// stays listed as long as it has a sheet left.
void TestGuiFolderImport::ignoredSheetLeavesTheWorkbook()
{
    QTemporaryDir dir;
    QVERIFY(QFile::copy(ImportTestData::dataFile("import/gasoline.xlsx"), dir.filePath("g.xlsx")));
    openAt(dir.path());
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    tick(d, "g.xlsx");
    auto* sheets = child<QComboBox>(&d, "comboBox_sheetNames");
    QVERIFY(sheets->isVisible());
    // Read from the dialog, so the test holds for a workbook with any number of sheets.
    const int count = sheets->count();
    QVERIFY(count >= 1);
    QVERIFY(d.previewModel()->rowCount() > 1);
    child<QCheckBox>(&d, "checkBox_ignoreFile")->setChecked(true);
    BoxConfirmer boxes;
    // With three sheets, left runs 2, 1, 0 and the file list holds 1, 1, 0 entries. The call
    // returns false in each round because nothing was added, and no box may appear.
    for (int left = count - 1; left >= 0; --left) {
        QVERIFY(!d.btnAppRespond());
        QCOMPARE(sheets->count(), left);
        QCOMPARE(child<QComboBox>(&d, "comboBox_fileNames")->count(), left > 0 ? 1 : 0);
    }
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(target.isMatEmpty());
}

// loadData blocks in one modal dialog after another, so the steps for them are queued beforehand.
// The driver runs them in order, one per dialog.
void TestGuiFolderImport::loadDataIntoNewMatrix()
{
    QTemporaryDir dir;
    write(dir.filePath("a.txt"), "1 2 3\n4 5 6\n7 8 9\n");
    openAt(dir.path());
    MainWindowNew w;
    w.show();
    ModalDriver driver;
    QStringList entries;
    driver.then([&entries](QWidget* dlg) {
        auto* chooser = qobject_cast<selectMatrixForLoadDataDlg*>(dlg);
        QVERIFY(chooser);
        // Copied out of the step and compared later in the test itself, as a failed check inside a
        // lambda only leaves the lambda.
        entries = comboTexts(chooser->matrixCombo());
        chooser->slot_ok();
    });
    driver.then([&dir](QWidget* dlg) {
        auto* folder = qobject_cast<loadFileFromFoldDlg*>(dlg);
        QVERIFY(folder);
        child<QLineEdit>(folder, "lineEdit_filePath")->setText(dir.filePath("a.txt"));
        // Queued for the event loop, not clicked here, so that this step has returned before OK
        // starts the import and closes the dialog.
        QTimer::singleShot(0, child<QPushButton>(folder, "pushButton_OK"), &QPushButton::click);
    });
    // The project may have children of its own from the start, so the test counts the increase and
    // not the total.
    const int before = w.project()->GetChildren().size();
    w.loadData();
    QVERIFY(driver.done());
    QCOMPARE(entries, QStringList({"Create New Data"}));
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    auto* m = qobject_cast<NodeMatrix*>(w.project()->GetChildren().last());
    QVERIFY(m);
    QCOMPARE(m->GetName().left(4), QStringLiteral("Data"));
    QCOMPARE(m->rowCount(), 3);

    // A new matrix that received nothing is not added.
    driver.then([](QWidget* dlg) {
        auto* chooser = qobject_cast<selectMatrixForLoadDataDlg*>(dlg);
        QVERIFY(chooser);
        // The project holds a matrix by now, so the step picks the first entry itself and does not
        // rely on what is preselected.
        chooser->matrixCombo()->setCurrentIndex(0);
        chooser->slot_ok();
    });
    driver.then([](QWidget* dlg) { child<QPushButton>(dlg, "pushButton_Cancel")->click(); });
    w.loadData();
    QVERIFY(driver.done());
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
}

// The file repeats two spectra the matrix already has, so the rows that arrive can be compared
// with known ones. The menu entry opens the folder dialog directly, with the clicked matrix as
// target and no matrix to choose.
void TestGuiFolderImport::addDataToGasolineFromTheTree()
{
    // Two gasoline spectra saved as a table with their wavelengths on top.
    QFile csv(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    // The loops start at 2 because the first two columns of the file hold no spectral values.
    // Quotes and the unit "nm" are cut from the header cells so that they read as numbers for the
    // axis.
    QList<QByteArray> header = csv.readLine().trimmed().split(',');
    QByteArray table = "x";
    for (int j = 2; j < header.size(); ++j)
        table += "," + QByteArray(header[j]).replace("nm", "").replace("\"", "").trimmed();
    for (int k = 0; k < 2; ++k) {
        QList<QByteArray> row = csv.readLine().trimmed().split(',');
        table += "\nnew" + QByteArray::number(k + 1);
        for (int j = 2; j < row.size(); ++j)
            table += "," + row[j];
    }
    QTemporaryDir dir;
    write(dir.filePath("new.csv"), table + "\n");
    openAt(dir.path());

    MainWindowNew w;
    // The matrix is put into the project directly, so the model is reset around the load. Without
    // this the view would not learn of the new node and the right click could not find it.
    w.treeModel()->beginResetModel();
    NodeMatrix* gasoline = TestFixtures::loadGasoline(w.project());
    w.treeModel()->endResetModel();
    w.enableProjectActions(true);
    w.updata_newProject(gasoline->GetGUID());
    w.show();
    QVERIFY(gasoline);
    const QStringList rows = gasoline->getRowGUIDs();
    const arma::mat before = *gasoline->getMat();

    ModalDriver driver;
    driver.then([&dir](QWidget* dlg) {
        auto* d = qobject_cast<loadFileFromFoldDlg*>(dlg);
        QVERIFY(d);
        child<QLineEdit>(d, "lineEdit_filePath")->setText(dir.filePath("new.csv"));
        child<QCheckBox>(d, "checkBox_retainHeader")->setChecked(true);
        child<QSpinBox>(d, "spinBox_headerCols")->setValue(1);
        child<QComboBox>(d, "comboBox_xAxisMode")->setCurrentIndex(1);
        child<QLineEdit>(d, "lineEdit_xLocation")->setText("1");
        // The length comes from the file's axis row. It is the matrix's own 401 points, so nothing
        // has to be typed into the targeted fields.
        QCOMPARE(child<QLineEdit>(d, "lineEdit_tarLength")->text(), QStringLiteral("401"));
        QTimer::singleShot(0, child<QPushButton>(d, "pushButton_OK"), &QPushButton::click);
    });
    QStringList entries;
    QVERIFY(TreeTest::rightClick(w.projectPane()->treeView(), gasoline, QStringLiteral("Add Data"), &entries));
    QVERIFY(entries.contains(QStringLiteral("Add Data")));
    // The menu action may run after rightClick has returned, so both the dialog steps and the new
    // row count, 60 + 2, are waited for.
    QTRY_VERIFY(driver.done());
    QTRY_COMPARE(gasoline->rowCount(), 62);
    QCOMPARE(gasoline->getRowGUIDs().mid(0, 60), rows);
    QVERIFY(arma::approx_equal(gasoline->getMat()->rows(0, 59), before, "absdiff", 0));
    // The file's spectra are gasoline's first two, on the same axis.
    QVERIFY(arma::approx_equal(gasoline->getMat()->rows(60, 61), before.rows(0, 1), "reldiff", 1e-12));
    QCOMPARE(gasoline->getRowNames()[0].mid(60), QStringList({"new.csv(1)", "new.csv(2)"}));
    // Row 60 is the first new sample and row 59 the last old one: imported samples get NaN as Y,
    // the others keep theirs.
    QVERIFY(std::isnan(gasoline->getY(60, 0)));
    QVERIFY(!std::isnan(gasoline->getY(59, 0)));
}

void TestGuiFolderImport::addDataToPretreatedData_data()
{
    QTest::addColumn<bool>("repeatable");
    QTest::newRow("a derivative") << true;
    QTest::newRow("samples averaged") << false;
}

// "Add Data" on gasoline made by a Savitzky-Golay derivative: the file's
// two raw spectra join derived as the matrix's rows were. On gasoline
// averaged by pairs of samples, which no method repeats on other samples,
// the rows are refused with the reason and the matrix stays as it was.
void TestGuiFolderImport::addDataToPretreatedData()
{
    // Both cases share the same file and dialog steps and differ in the method that made the
    // target and in what follows OK.
    QFETCH(bool, repeatable);
    QFile csv(QStringLiteral(LUMETRIX_TEST_DATA "/gasoline.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QList<QByteArray> header = csv.readLine().trimmed().split(',');
    QByteArray table = "x";
    for (int j = 2; j < header.size(); ++j)
        table += "," + QByteArray(header[j]).replace("nm", "").replace("\"", "").trimmed();
    for (int k = 0; k < 2; ++k) {
        QList<QByteArray> row = csv.readLine().trimmed().split(',');
        table += "\nnew" + QByteArray::number(k + 1);
        for (int j = 2; j < row.size(); ++j)
            table += "," + row[j];
    }
    QTemporaryDir dir;
    write(dir.filePath("new.csv"), table + "\n");
    openAt(dir.path());

    MainWindowNew w;
    w.treeModel()->beginResetModel();
    NodeMatrix* gasoline = TestFixtures::loadGasoline(w.project());
    QVERIFY(gasoline);
    // The method works on a copy, so gasoline itself stays raw in the project as the matrix the
    // copy was made from.
    std::unique_ptr<NodeMatrix> made(static_cast<NodeMatrix*>(gasoline->CloneForComputation()));
    std::unique_ptr<NodeCommandPretreat> method;
    if (repeatable) {
        auto* sg = new NodeCommandPretreatDerivativeSG;
        sg->copyParmsFrom(NodeCommandPretreatDerivativeSG::defaultRecord());
        method.reset(sg);
    } else {
        auto* average = new NodeCommandPretreatReduceAverage;
        // The 2 is the number of samples averaged into one row. Such a row mixes two samples, so
        // there is no way to apply the method to a single new spectrum.
        QVERIFY(average->setParm(NodeCommandPretreatReduceAverage::Sample, 2));
        method.reset(average);
    }
    QCOMPARE(method->Apply2Matrix(made.get(), {}, false, KVB_OrvaneDLL_Control_Data()), 0);
    // Notes on the new matrix which methods made it from gasoline. "Add Data" depends on this
    // record to treat new rows in the same way or to refuse them.
    QVERIFY(MakingMethods::record(gasoline, *made, {method.get()}));
    made->SetName(QStringLiteral("pretreated"));
    NodeMatrix* target = made.get();
    // release hands the matrix over to the project, so the plain pointer kept above is what the
    // rest of the test works with.
    w.project()->PushBackChildNode(made.release());
    w.treeModel()->endResetModel();
    w.enableProjectActions(true);
    w.updata_newProject(target->GetGUID());
    w.show();
    const int rows = target->rowCount();
    const arma::mat before = *target->getMat();

    QString refusal;
    ModalDriver driver;
    driver.then([&dir](QWidget* dlg) {
        auto* d = qobject_cast<loadFileFromFoldDlg*>(dlg);
        QVERIFY(d);
        child<QLineEdit>(d, "lineEdit_filePath")->setText(dir.filePath("new.csv"));
        child<QCheckBox>(d, "checkBox_retainHeader")->setChecked(true);
        child<QSpinBox>(d, "spinBox_headerCols")->setValue(1);
        child<QComboBox>(d, "comboBox_xAxisMode")->setCurrentIndex(1);
        child<QLineEdit>(d, "lineEdit_xLocation")->setText("1");
        QTimer::singleShot(0, child<QPushButton>(d, "pushButton_OK"), &QPushButton::click);
    });
    if (!repeatable) {
        // Three modal widgets come up in turn: the folder dialog, the message box over it, and the
        // same dialog again once the box is closed. The steps must be queued in this order.
        driver.then([&refusal](QWidget* box) {
            auto* b = qobject_cast<QMessageBox*>(box);
            QVERIFY(b);
            refusal = b->text();
            b->button(QMessageBox::Ok)->click();
        });
        // The dialog stays open with nothing added; the user cancels it.
        driver.then([](QWidget* dlg) {
            auto* d = qobject_cast<loadFileFromFoldDlg*>(dlg);
            QVERIFY(d);
            d->reject();
        });
    }
    QVERIFY(TreeTest::rightClick(w.projectPane()->treeView(), target, QStringLiteral("Add Data")));
    QTRY_VERIFY(driver.done());
    if (!repeatable) {
        QVERIFY2(refusal.contains(QStringLiteral("cannot be repeated")), qPrintable(refusal));
        // A refusal must leave no trace: same number of rows and exactly the same values.
        QCOMPARE(target->rowCount(), rows);
        QVERIFY(arma::approx_equal(*target->getMat(), before, "absdiff", 0));
        return;
    }
    QTRY_COMPARE(target->rowCount(), rows + 2);
    QVERIFY(arma::approx_equal(target->getMat()->rows(0, rows - 1), before, "absdiff", 0));
    // The file's spectra are gasoline's first two: derived, they are the
    // matrix's first two rows.
    const double scale = arma::abs(before).max();
    // The tolerance follows the size of the derived values: with a largest value of 0.02 it is
    // 2e-12. A relative comparison would be too strict where a derivative passes through zero.
    QVERIFY(arma::approx_equal(target->getMat()->rows(rows, rows + 1), before.rows(0, 1), "absdiff", 1e-10 * scale));
}

// tecator in a project with a column set and a model made on it; a file
// whose first row is tecator's axis as its file writes it, read onto the
// targeted axis 850 to 1050 nm. In 100 points that is tecator's own axis:
// the spectra join without a question and every GUID, the set and the model
// stay. In 101 points tecator would be resampled: the user is asked first,
// naming the set and the model (not the model of other variables); Yes
// resamples, No adds nothing and leaves the file to be applied again.
void TestGuiFolderImport::tecatorOnItsOwnAxisOrAnother_data()
{
    // The answer travels as an int, and NoButton marks the row in which no question may be asked.
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("answer");
    QTest::newRow("100 points: tecator's own axis") << 100 << int(QMessageBox::NoButton);
    QTest::newRow("101 points, Yes resamples") << 101 << int(QMessageBox::Yes);
    QTest::newRow("101 points, No adds nothing") << 101 << int(QMessageBox::No);
}

// One body serves the three rows: the file and settings are the same up to the targeted length,
// and the checks part ways after the import.
void TestGuiFolderImport::tecatorOnItsOwnAxisOrAnother()
{
    QFETCH(int, points);
    QFETCH(int, answer);
    TestSupport::TecatorProject p;
    QVERIFY(p.build());
    NodeMatrix& m = *p.matrix;
    const QStringList rows = m.getRowGUIDs(), cols = m.getColGUIDs();
    const arma::mat before = *m.getMat();

    QTemporaryDir dir;
    QByteArray text = "name";
    // Fifteen digits may lose the last bits of an axis value, yet the import must still recognise
    // the axis as the matrix's own.
    for (double x : p.axis)
        text += "\t" + QByteArray::number(x, 'g', 15);
    // The file's rows are the matrix's rows 1 and 2 raised by 0.01, so they cannot be mistaken for
    // copies of old ones. They arrive as rows 215 and 216. Seventeen digits bring a double back
    // unchanged.
    for (int k : {1, 2}) {
        text += "\ns" + QByteArray::number(k);
        for (arma::uword j = 0; j < p.axis.n_elem; ++j)
            text += "\t" + QByteArray::number(before(arma::uword(k), j) + 0.01, 'g', 17);
    }
    write(dir.filePath("t.txt"), text + "\n");
    openAt(dir.path());
    loadFileFromFoldDlg d(&m);
    d.show();
    tick(d, "t.txt");
    child<QCheckBox>(&d, "checkBox_retainHeader")->setChecked(true);
    child<QSpinBox>(&d, "spinBox_headerCols")->setValue(1);
    child<QComboBox>(&d, "comboBox_xAxisMode")->setCurrentIndex(1);
    child<QLineEdit>(&d, "lineEdit_xLocation")->setText("1");
    child<QLineEdit>(&d, "lineEdit_tarStart")->setText("850");
    child<QLineEdit>(&d, "lineEdit_tarEnd")->setText("1050");
    child<QLineEdit>(&d, "lineEdit_tarLength")->setText(QString::number(points));
    BoxConfirmer boxes;
    // In the first row no answer is prepared; the empty list of texts below then proves that the
    // import went through without a question.
    if (answer != QMessageBox::NoButton)
        boxes.answers = {QMessageBox::StandardButton(answer)};
    // Kept and judged later, as the expected result differs: true with no question or after Yes,
    // false after No.
    const bool applied = d.btnAppRespond();

    if (answer == QMessageBox::NoButton) {
        QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QVERIFY(applied);
        QCOMPARE(m.rowCount(), 217);
        QCOMPARE(m.getColGUIDs(), cols);
        QCOMPARE(m.getRowGUIDs().mid(0, 215), rows);
        // Tolerance 0: the matrix keeps its own axis values and does not take over the rounded
        // ones from the file.
        QVERIFY(arma::approx_equal(m.getRowX(), p.axis, "absdiff", 0));
        QVERIFY(arma::approx_equal(arma::mat(m.getMat()->row(216)), before.row(2) + 0.01, "absdiff", 1e-12));
        QCOMPARE(p.set->getMatColNum(), 50);
        QVERIFY(p.takesMatrix(p.model));
        return;
    }
    QCOMPARE(boxes.texts.size(), 1);
    const QString asked = boxes.texts.first();
    QVERIFY2(asked.contains(QStringLiteral("\"cols 1-50\"")), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("\"%1\"").arg(p.model->GetName())), qPrintable(asked));
    QVERIFY2(!asked.contains(QStringLiteral("\"%1\"").arg(p.otherModel->GetName())), qPrintable(asked));
    if (answer == QMessageBox::Yes) {
        QVERIFY(applied);
        QCOMPARE(m.rowCount(), 217);
        QCOMPARE(m.colCount(), 101);
        // Resampled columns are new variables with new GUIDs. The set finds none of its 50 columns
        // again, and the model no longer takes the matrix.
        for (const QString& g : m.getColGUIDs())
            QVERIFY(!cols.contains(g));
        QCOMPARE(p.set->getMatColNum(), 0);
        QVERIFY(!p.takesMatrix(p.model));
        return;
    }
    // After No the call reports that nothing was applied, and values, GUIDs, set and model must be
    // as before.
    QVERIFY(!applied);
    QVERIFY(TestSupport::sameBits(*m.getMat(), before));
    QCOMPARE(m.getColGUIDs(), cols);
    QCOMPARE(m.getRowGUIDs(), rows);
    QCOMPARE(p.set->getMatColNum(), 50);
    QVERIFY(p.takesMatrix(p.model));
    // The file is listed and previewed again: onto tecator's own axis it
    // joins as it is.
    QCOMPARE(comboTexts(child<QComboBox>(&d, "comboBox_fileNames")), QStringList({"t.txt"}));
    // The axis row and the two spectra.
    QCOMPARE(d.previewModel()->rowCount(), 3);
    child<QLineEdit>(&d, "lineEdit_tarLength")->setText("100");
    QVERIFY(d.btnAppRespond());
    // Still the one question from the first attempt: with 100 points the same file joins without
    // being asked about, and set and model stay whole.
    QCOMPARE(boxes.texts.size(), 1);
    QCOMPARE(m.rowCount(), 217);
    QCOMPARE(m.getColGUIDs(), cols);
    QCOMPARE(p.set->getMatColNum(), 50);
}

// Supplies main with a QApplication, which the widgets need. The moc output is included because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestGuiFolderImport)
#include "test_gui_folder_import.moc"
