// The simple text and Excel import dialogs driven as a user does, on the
// gasoline table and small files, and the main window's slots that open them.
#include <QAbstractButton>

#include "support/ModalDriver.h"
#include "ImportTestData.h"

#include "app/MainWindowNew.h"
#include "import/loadDataFromASCIIDlg.h"
#include "import/loadDataFromExcelDlg.h"
#include "nodes/settings/nodePreferenceValue.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "ribbon/RibbonStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

using namespace KVB::Interfaces;

namespace {

using ImportTestData::dataFile;
using ImportTestData::writeTemp;
using ImportTestData::pythonGasoline;

// Reads lines from the start and keeps the last one read, so the index is zero-based: 0 gives the
// column names and 1 the row names. The requested line must exist in the file.
QStringList pythonNames(int line)
{
    // Text mode turns a CRLF ending into a single newline, so chopping one character strips the
    // line end on every platform. The last line needs a newline too, or it would lose its final
    // character.
    QFile f(dataFile(QStringLiteral("ref/gasoline_csv_python_names.txt")));
    f.open(QIODevice::ReadOnly | QIODevice::Text);
    QString text;
    for (int i = 0; i <= line; ++i)
        text = QString::fromUtf8(f.readLine()).chopped(1);
    return text.split(QLatin1Char('\t'));
}

// Names in the first row and column kept, everything else data.
void retainOneRowAndColumn(LoadModeImportDlg& dlg)
{
    // The box is ticked first because the two spin boxes are disabled until then, the order a user
    // has to follow as well.
    dlg.retainHeaderCheckBox()->setChecked(true);
    dlg.retainRowsSpinBox()->setValue(1);
    dlg.retainColsSpinBox()->setValue(1);
}

// Relies on an import appending its node at the end of the children. Gives null when there are no
// children or the last one is not a matrix. Where several imports share a root, an older matrix
// may come back, which is why callers also compare names or counts.
NodeMatrix* lastMatrix(NodeBase* root)
{
    return root->GetChildren().isEmpty() ? nullptr : qobject_cast<NodeMatrix*>(root->GetChildren().last());
}

} // namespace

// Each test slot builds its own root or main window and its own dialogs, so the slots do not
// depend on one another's nodes. What they share is the settings folder and the application style
// set up in initTestCase, which Qt Test runs before the other slots.
class TestGuiLoadModeImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void asciiGasolineMatchesPython();
    void excelWorkbooksGiveTheSameMatrix();
    void headerAndModeControls();
    void coordinateRowAndQuestion();
    void enteredCoordinateResetsFields();
    void failuresAddNothing();
    void mainWindowSlots();

private:
    // A member rather than a local, because the folder is deleted with the object and must exist
    // for as long as the tests may read or write settings.
    QTemporaryDir m_settings;
};

void TestGuiLoadModeImport::initTestCase()
{
    // Default-constructed QSettings objects now use INI files in the temporary folder, so the
    // user's own settings stay untouched. This has to precede their creation, since setPath does
    // not affect objects that already exist.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestGuiLoadModeImport::asciiGasolineMatchesPython()
{
    // Declared before the dialog, so it is destroyed after it and the pointer handed to the dialog
    // stays valid throughout.
    NodeProject root(QStringLiteral("p"));
    loadDataFromASCIIDlg dlg(dataFile(QStringLiteral("gasoline.csv")), &root);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Load Data from ASCII File"));
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    // The preview counts names and data together: 61 rows are one header line and 60 samples, 403
    // columns are one name column and 402 values.
    QCOMPARE(dlg.previewTableView()->model()->rowCount(), 61);
    QCOMPARE(dlg.previewTableView()->model()->columnCount(), 403);
    // Header spin boxes start disabled at 0.
    QVERIFY(!dlg.retainRowsSpinBox()->isEnabled());
    retainOneRowAndColumn(dlg);
    QVERIFY(dlg.retainRowsSpinBox()->isEnabled());
    // The picture is left in the temporary folder for looking at; no check depends on it.
    dlg.grab().save(QDir::temp().filePath(QStringLiteral("lumetrix_ascii_import.png")));

    // The spy must be connected before the click, since it records only what is emitted after its
    // creation.
    QSignalSpy selected(&dlg, &loadDataFromASCIIDlg::signal_selectedNode);
    QTest::mouseClick(dlg.okButton(), Qt::LeftButton);
    QCOMPARE(selected.count(), 1);
    NodeMatrix* m = lastMatrix(&root);
    QVERIFY(m);
    // The signal carries the GUID of the new node, which ties the selection to the matrix just
    // added.
    QCOMPARE(selected.first().first().toString(), m->GetGUID());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(m->GetName(), QStringLiteral("gasoline.csv"));
    const arma::mat ref = pythonGasoline();
    // A tolerance of 0.0 asks for the same doubles as the reference, so a parser that rounds in
    // the last place fails here. Matrices of different size also compare as unequal.
    QVERIFY(arma::approx_equal(*m->getMat(), ref, "absdiff", 0.0));
    const QStringList header = pythonNames(0);
    // The first header cell stands above the name column and belongs to no data column, so it is
    // dropped before comparing.
    QCOMPARE(m->getColNames().first(), header.mid(1));
    QCOMPARE(m->getRowNames().at(1), pythonNames(1));
    // Row names come in two lists: index 0 holds labels made from the file name and a one-based
    // row number, index 1 the names kept from the file. The second row therefore reads
    // gasoline.csv(2).
    QCOMPARE(m->getRowNames().at(0).at(1), QStringLiteral("gasoline.csv(2)"));
    QCOMPARE(m->getRowNamesTitles(), (QVector<QString>{"file", "#"}));
}

void TestGuiLoadModeImport::excelWorkbooksGiveTheSameMatrix()
{
    NodeProject root(QStringLiteral("p"));
    const arma::mat ref = pythonGasoline();
    {
        loadDataFromExcelDlg dlg(dataFile(QStringLiteral("import/gasoline.xlsx")), &root);
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Load Excel Data File"));
        QCOMPARE(dlg.sheetComboBox()->count(), 2);
        QCOMPARE(dlg.previewTableView()->model()->rowCount(), 61);
        // The limits follow the whole previewed table, 61 by 403, names included.
        QCOMPARE(dlg.retainRowsSpinBox()->maximum(), 61);
        QCOMPARE(dlg.retainColsSpinBox()->maximum(), 403);
        retainOneRowAndColumn(dlg);
        dlg.okButton()->click();
        NodeMatrix* m = lastMatrix(&root);
        QVERIFY(m);
        QVERIFY(arma::approx_equal(*m->getMat(), ref, "absdiff", 0.0));
        QCOMPARE(m->getColNames().first(), pythonNames(0).mid(1));
    }
    {
        // The .xls copy holds the table transposed; every digit kept.
        loadDataFromExcelDlg dlg(dataFile(QStringLiteral("import/gasoline.xls")), &root);
        // Untransposed the sheet shows 403 rows; ticking the box swaps the sides to 61 rows, after
        // which one retained row and one retained column mean the same as in the .xlsx case.
        QCOMPARE(dlg.previewTableView()->model()->rowCount(), 403);
        dlg.transposeCheckBox()->setChecked(true);
        QCOMPARE(dlg.previewTableView()->model()->rowCount(), 61);
        retainOneRowAndColumn(dlg);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
        dlg.grab().save(QDir::temp().filePath(QStringLiteral("lumetrix_excel_import.png")));
        dlg.okButton()->click();
        NodeMatrix* m = lastMatrix(&root);
        // The earlier .xlsx import left an equal matrix under the same root, so the name is what
        // proves that this import added its own.
        QCOMPARE(m->GetName(), QStringLiteral("gasoline.xls"));
        QVERIFY(arma::approx_equal(*m->getMat(), ref, "absdiff", 0.0));
        QCOMPARE(m->getRowNames().at(1), pythonNames(1));
    }
    {
        // An axis row whose ends need more than six digits: the fields show
        // them whole, so the axis equals the target and nothing is
        // interpolated.
        loadDataFromExcelDlg dlg(dataFile(QStringLiteral("import/axis_row.xlsx")), &root);
        // Mode 1 takes the axis from a row of the table. The location is one-based, so "1" means
        // the first row.
        dlg.loadModeComboBox()->setCurrentIndex(1);
        dlg.locationLineEdit()->setText(QStringLiteral("1"));
        QCOMPARE(dlg.targetStartLineEdit()->text(), QStringLiteral("4000.123456"));
        QCOMPARE(dlg.targetEndLineEdit()->text(), QStringLiteral("9999.5"));
        QCOMPARE(dlg.targetLengthLineEdit()->text(), QStringLiteral("5"));
        dlg.okButton()->click();
        NodeMatrix* m = lastMatrix(&root);
        QCOMPARE(m->GetName(), QStringLiteral("axis_row.xlsx"));
        // The axis row is taken out of the data, so only the two rows below it are counted.
        QCOMPARE(int(m->getMat()->n_rows), 2);
        // The third of five evenly spaced points: the step is (9999.5 - 4000.123456) / 4 =
        // 1499.844136, and two steps from the start give 6999.811728. QCOMPARE on doubles is
        // approximate, so the trailing digit is not decisive.
        QCOMPARE((*m->getX())(0, 2), 6999.811728000001);
        QCOMPARE((*m->getMat())(1, 0), 0.123456789);
    }
    {
        // Choosing the empty sheet replaces the preview and the limits.
        loadDataFromExcelDlg dlg(dataFile(QStringLiteral("import/gasoline.xlsx")), &root);
        dlg.sheetComboBox()->setCurrentText(QStringLiteral("empty"));
        QCOMPARE(dlg.previewTableView()->model()->rowCount(), 0);
        QCOMPARE(dlg.retainRowsSpinBox()->maximum(), 0);
    }
}

void TestGuiLoadModeImport::headerAndModeControls()
{
    QTemporaryDir dir;
    NodeProject root(QStringLiteral("p"));
    const QString file = writeTemp(dir, QStringLiteral("t.txt"), "x 1 2 3\nnm 400 500 600\ns1 0.1 0.2 0.3\n");
    loadDataFromASCIIDlg dlg(file, &root);
    dlg.show();
    QCOMPARE(dlg.previewTableView()->model()->columnCount(), 4);
    // Unticking must both disable the spin box and put it back to 0; otherwise a hidden count
    // could go on removing rows.
    dlg.deleteHeaderCheckBox()->setChecked(true);
    dlg.deleteRowsSpinBox()->setValue(1);
    dlg.deleteHeaderCheckBox()->setChecked(false);
    QCOMPARE(dlg.deleteRowsSpinBox()->value(), 0);
    QVERIFY(!dlg.deleteRowsSpinBox()->isEnabled());

    // Transposition: the first line becomes the first column.
    dlg.transposeCheckBox()->setChecked(true);
    // Fetched after the box is ticked, so the check reads the transposed table. Row 1, column 0 is
    // then the second cell of the line "x 1 2 3", which is "1".
    QAbstractItemModel* t = dlg.previewTableView()->model();
    QCOMPARE(t->data(t->index(1, 0)).toString(), QStringLiteral("1"));
    dlg.transposeCheckBox()->setChecked(false);

    // Mode 1: location field only with the target row; a typed location
    // fills both rows of fields with the row's ends and the data width.
    QComboBox* mode = dlg.loadModeComboBox();
    // isVisible() is false for every child of a hidden window, so these checks mean something only
    // because the dialog was shown above.
    QVERIFY(!dlg.locationLineEdit()->isVisible());
    mode->setCurrentIndex(1);
    QVERIFY(dlg.locationLineEdit()->isVisible());
    QVERIFY(!dlg.currentStartLineEdit()->isVisible());
    QVERIFY(dlg.targetStartLineEdit()->isVisible());
    // Deleting the first column takes away x, nm and s1 and leaves three data columns. Location 2
    // is then the row 400 500 600, which gives start 400, end 600 and length 3.
    dlg.deleteHeaderCheckBox()->setChecked(true);
    dlg.deleteColsSpinBox()->setValue(1);
    QTest::keyClicks(dlg.locationLineEdit(), QStringLiteral("2"));
    QCOMPARE(dlg.targetStartLineEdit()->text(), QStringLiteral("400"));
    QCOMPARE(dlg.targetEndLineEdit()->text(), QStringLiteral("600"));
    QCOMPARE(dlg.targetLengthLineEdit()->text(), QStringLiteral("3"));
    // The current fields are filled as well, although mode 1 keeps them hidden.
    QCOMPARE(dlg.currentStartLineEdit()->text(), QStringLiteral("400"));
    // Only three rows exist, so location 9 points outside the table and the fields are emptied
    // rather than left with the old row's values.
    dlg.locationLineEdit()->setText(QStringLiteral("9"));
    QVERIFY(dlg.targetStartLineEdit()->text().isEmpty());

    // Mode 2 fills the data width; leaving mode 1 with a location typed
    // clears the fields again when the location is cleared.
    mode->setCurrentIndex(2);
    QVERIFY(dlg.currentStartLineEdit()->isVisible());
    QVERIFY(dlg.currentLengthLineEdit()->text().isEmpty());
    mode->setCurrentIndex(0);
    mode->setCurrentIndex(2);
    QCOMPARE(dlg.currentLengthLineEdit()->text(), QStringLiteral("3"));
    // Typing into a current field reaches the target field below.
    dlg.currentStartLineEdit()->clear();
    QTest::keyClicks(dlg.currentStartLineEdit(), QStringLiteral("12.5"));
    QCOMPARE(dlg.targetStartLineEdit()->text(), QStringLiteral("12.5"));
    // The copying goes one way: a change in the target field must leave the current field at 12.5.
    dlg.targetStartLineEdit()->setText(QStringLiteral("7"));
    QCOMPARE(dlg.currentStartLineEdit()->text(), QStringLiteral("12.5"));
    dlg.grab().save(QDir::temp().filePath(QStringLiteral("lumetrix_ascii_mode2.png")));
    mode->setCurrentIndex(0);
    QVERIFY(dlg.currentStartLineEdit()->text().isEmpty());
    QVERIFY(!dlg.targetStartLineEdit()->isVisible());
}

void TestGuiLoadModeImport::coordinateRowAndQuestion()
{
    QTemporaryDir dir;
    const QString file = writeTemp(dir, QStringLiteral("flat.csv"), "5,5,5\n1,2,3\n4,5,6\n");
    NodeProject root(QStringLiteral("p"));
    ModalDriver driver;
    QString title, text;
    // Each answer gets a fresh dialog, while the root is shared by both rounds and by the axis
    // import that follows.
    for (QMessageBox::StandardButton answer : {QMessageBox::Yes, QMessageBox::No}) {
        loadDataFromASCIIDlg dlg(file, &root);
        dlg.show();
        dlg.loadModeComboBox()->setCurrentIndex(1);
        dlg.locationLineEdit()->setText(QStringLiteral("1"));
        // Queued before OK is clicked, because the click does not return until the message box is
        // closed. The answer is captured by value; the two strings are references so they can be
        // checked afterwards.
        driver.then([&title, &text, answer](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            box->button(answer)->click();
        });
        const int before = root.GetChildren().size();
        dlg.okButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(text, QStringLiteral("No Chemical Coordinate Contained in the Current File, Do You Want to Skip it?"));
        if (answer == QMessageBox::Yes) {
            // Skipped: nothing added, the dialog stays open.
            QCOMPARE(root.GetChildren().size(), before);
            QVERIFY(dlg.isVisible());
        } else {
            // Not skipped: the table comes in without an axis.
            NodeMatrix* m = lastMatrix(&root);
            QVERIFY(m);
            // All three lines count as data, the row 5,5,5 included, since it was not accepted as
            // an axis.
            QCOMPARE(int(m->getMat()->n_rows), 3);
            QVERIFY(m->getX()->is_empty() || m->getX()->n_rows == 0);
        }
    }

    // A real axis row: the matrix is the rest, the row its axis.
    const QString axisFile = writeTemp(dir, QStringLiteral("axis.csv"), "1000,1001,1002\n0.1,0.2,0.3\n");
    loadDataFromASCIIDlg dlg(axisFile, &root);
    dlg.loadModeComboBox()->setCurrentIndex(1);
    dlg.locationLineEdit()->setText(QStringLiteral("1"));
    dlg.okButton()->click();
    NodeMatrix* m = lastMatrix(&root);
    QCOMPARE(m->GetName(), QStringLiteral("axis.csv"));
    // Of the two lines only the second is data, giving a 1 by 3 matrix, while 1000 to 1002 moves
    // into the axis.
    QVERIFY(arma::approx_equal(*m->getMat(), arma::mat{{0.1, 0.2, 0.3}}, "absdiff", 0.0));
    QVERIFY(arma::approx_equal(*m->getX(), arma::mat{{1000, 1001, 1002}}, "absdiff", 0.0));
    // With a single row the label is the bare file name, without the number that rows of a larger
    // table carry.
    QCOMPARE(m->getRowNames().first(), QStringList{"axis.csv"});
}

void TestGuiLoadModeImport::enteredCoordinateResetsFields()
{
    QTemporaryDir dir;
    // The table is two rows by four columns, with one cell, x, that is not a number.
    const QString file = writeTemp(dir, QStringLiteral("e.txt"), "1\t2\t3\t4\n5\tx\t7\t8\n");
    NodeProject root(QStringLiteral("p"));
    loadDataFromASCIIDlg dlg(file, &root);
    dlg.show();
    dlg.loadModeComboBox()->setCurrentIndex(2);
    // The current fields ask for 9 points where the table has 4 columns, while the target fields
    // fit it. The current ones are set first because an edit there can be copied down to the
    // target; setting the targets last makes 10, 40 and 4 stand.
    dlg.currentStartLineEdit()->setText(QStringLiteral("1"));
    dlg.currentEndLineEdit()->setText(QStringLiteral("2"));
    dlg.currentLengthLineEdit()->setText(QStringLiteral("9"));
    dlg.targetStartLineEdit()->setText(QStringLiteral("10"));
    dlg.targetEndLineEdit()->setText(QStringLiteral("40"));
    dlg.targetLengthLineEdit()->setText(QStringLiteral("4"));
    ModalDriver driver;
    QString title, reset, notNumbers;
    // Two boxes appear during one click, first the reset warning and then the count of unreadable
    // cells, so both steps are queued in that order beforehand.
    driver.thenMessage(&title, &reset);
    driver.then([&notNumbers](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QVERIFY(box);
        notNumbers = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    dlg.okButton()->click();
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(reset, QStringLiteral("Illegal Parameters Found, and Targeted Parameters Applied to Re-set them."));
    QCOMPARE(dlg.currentStartLineEdit()->text(), QStringLiteral("10"));
    QCOMPARE(dlg.currentEndLineEdit()->text(), QStringLiteral("40"));
    QCOMPARE(dlg.currentLengthLineEdit()->text(), QStringLiteral("4"));
    QVERIFY(notNumbers.contains(QLatin1String("1 cell")));
    NodeMatrix* m = lastMatrix(&root);
    QVERIFY(m);
    // The unreadable cell becomes NaN in its own place, so its neighbour 7 stays in column 2
    // instead of moving left.
    QVERIFY(std::isnan((*m->getMat())(1, 1)));
    QCOMPARE((*m->getMat())(1, 2), 7.0);
    // The axis comes from the reset values: (40 - 10) / (4 - 1) is a step of 10, hence 10, 20, 30,
    // 40. The small tolerance allows for rounding in the computed points.
    QVERIFY(arma::approx_equal(*m->getX(), arma::mat{{10, 20, 30, 40}}, "absdiff", 1e-12));
}

void TestGuiLoadModeImport::failuresAddNothing()
{
    QTemporaryDir dir;
    NodeProject root(QStringLiteral("p"));
    ModalDriver driver;
    QString title, text;
    {
        // Target end 0.
        loadDataFromASCIIDlg dlg(writeTemp(dir, QStringLiteral("a.txt"), "1 2 3\n4 5 6\n"), &root);
        dlg.show();
        dlg.loadModeComboBox()->setCurrentIndex(2);
        // An end of 0 is refused before anything is imported: no selection signal goes out and the
        // dialog stays open for a correction.
        dlg.targetEndLineEdit()->setText(QStringLiteral("0"));
        QSignalSpy selected(&dlg, &loadDataFromASCIIDlg::signal_selectedNode);
        driver.thenMessage(&title, &text);
        dlg.okButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(text, QStringLiteral("Please Check and Re-set the Targeted Parameters."));
        QCOMPARE(selected.count(), 0);
        QVERIFY(dlg.isVisible());
    }
    {
        // A preview that leaves no data: nothing to import, said so.
        loadDataFromASCIIDlg dlg(writeTemp(dir, QStringLiteral("names.txt"), "a b c\n"), &root);
        dlg.show();
        dlg.retainHeaderCheckBox()->setChecked(true);
        // The file has one line, and keeping it as names leaves no data rows.
        dlg.retainRowsSpinBox()->setValue(1);
        driver.thenMessage(&title, &text);
        dlg.okButton()->click();
        QVERIFY(driver.done());
        QCOMPARE(text, QStringLiteral("Nothing could be imported from the table."));
    }
    // An empty file and a binary one hold no table: said at once, and the
    // dialog does not open.
    QFile spectrum(dataFile(QStringLiteral("spc/nir.spc")));
    // The binary content is stored under a .txt name, so the file has to be refused for what it
    // holds and not for its extension.
    QVERIFY(spectrum.open(QIODevice::ReadOnly));
    for (const QString& file : {writeTemp(dir, QStringLiteral("empty.txt"), ""),
                                writeTemp(dir, QStringLiteral("spectrum.txt"), spectrum.readAll())}) {
        // The message comes up inside the dialog's constructor, so the step answering it must be
        // queued before the dialog is built.
        driver.thenMessage(&title, &text);
        loadDataFromASCIIDlg dlg(file, &root);
        QVERIFY(driver.done());
        QCOMPARE(text, QStringLiteral("The file holds no readable table."));
        QVERIFY(dlg.refusedFile());
        bool shown = false;
        // The timer fires only if exec() starts an event loop. Should the dialog open after all,
        // the callback records it and closes it, so the test fails instead of hanging. With the
        // dialog as context, a timer that has not fired is dropped when the dialog is destroyed.
        QTimer::singleShot(0, &dlg, [&] {
            shown = true;
            dlg.reject();
        });
        QCOMPARE(dlg.exec(), int(QDialog::Rejected));
        QVERIFY(!shown);
    }
    {
        // A file that is no workbook: the reader's message, an empty
        // preview, and OK does nothing.
        driver.thenMessage(&title, &text);
        loadDataFromExcelDlg dlg(dataFile(QStringLiteral("import/not_a_zip.xlsx")), &root);
        QVERIFY(driver.done());
        QVERIFY(!text.isEmpty());
        // With no sheets to offer, the click on OK has no table to work on and must add nothing.
        QCOMPARE(dlg.sheetComboBox()->count(), 0);
        dlg.okButton()->click();
        driver.thenMessage(&title, &text);
        loadDataFromExcelDlg xls(dataFile(QStringLiteral("import/not_an_xls.xls")), &root);
        QVERIFY(driver.done());
        QCOMPARE(text, QStringLiteral("Please Close the Current File."));
    }
    // The same root served every case above, so this one count covers them all.
    QCOMPARE(root.GetChildren().size(), 0);
}

void TestGuiLoadModeImport::mainWindowSlots()
{
    MainWindowNew w;
    w.show();
    QTemporaryDir dir;
    // The copy in a fresh folder gives the remembered open path a value that can be told apart
    // from any earlier one.
    const QString file = dir.filePath(QStringLiteral("gasoline.csv"));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("gasoline.csv")), file));
    ModalDriver driver;
    QString folder;
    // The slot runs the file chooser and then the import dialog before it returns, so both steps
    // are queued first and in that order.
    driver.thenFile(file, nullptr, &folder);
    driver.then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromASCIIDlg*>(d);
        QVERIFY(dlg);
        retainOneRowAndColumn(*dlg);
        dlg->okButton()->click();
    });
    // Counts are compared with this starting value, so the test does not assume that a new
    // window's project is empty.
    const int before = w.project()->GetChildren().size();
    w.slot_loadASCIIFile();
    QVERIFY(driver.done());
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
    NodeMatrix* m = lastMatrix(w.project());
    QVERIFY(m);
    QCOMPARE(int(m->getMat()->n_cols), 402);
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), QFileInfo(file).absolutePath());

    driver.thenFile(dataFile(QStringLiteral("import/gasoline.xlsx")));
    driver.then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg*>(d);
        QVERIFY(dlg);
        static_cast<QDialog*>(d)->reject();
    });
    w.slot_loadExcelFile();
    QVERIFY(driver.done());
    // Rejecting the Excel dialog adds nothing; the one extra node is still the ASCII import.
    QCOMPARE(w.project()->GetChildren().size(), before + 1);

    // A cancelled file dialog opens nothing.
    driver.thenFile(QString());
    w.slot_loadExcelFile();
    QVERIFY(driver.done());
    QCOMPARE(w.project()->GetChildren().size(), before + 1);

    // The spectrum slots open the chooser's folder imports.
    driver.then([](QWidget* d) {
        // The check goes by the class name in the meta-object, so the dialog's header is not
        // needed, but renaming the class means changing this string.
        QVERIFY(d->inherits("loadDataFromSpcDlg"));
        static_cast<QDialog*>(d)->reject();
    });
    w.slot_loadSpcFile();
    QVERIFY(driver.done());

    // The JCAMP-DX check: two titles (or an unreadable file) fail, one
    // title passes silently; nothing is added either way.
    const QString two = writeTemp(dir, QStringLiteral("two.dx"), "##TITLE=a\n##END=\n##TITLE=b\n##END=\n");
    const QString one = writeTemp(dir, QStringLiteral("one.dx"), "##TITLE=a\n##END=\n");
    QString title, text;
    driver.thenFile(two);
    driver.thenMessage(&title, &text);
    w.slot_loadJCAMP_DXFile();
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("Data Loaded in Failure."));
    // Emptied because it still holds the message from the failed file.
    text.clear();
    driver.thenFile(one);
    w.slot_loadJCAMP_DXFile();
    QVERIFY(driver.done());
    QTest::qWait(100);
    QVERIFY(text.isEmpty());
    QCOMPARE(w.project()->GetChildren().size(), before + 1);
}

// Supplies main() with an application object, which must exist before the dialogs and the style
// are created. The moc file is included below because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_MAIN(TestGuiLoadModeImport)
#include "test_gui_load_mode_import.moc"
