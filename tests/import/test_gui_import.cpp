// The import dialogs driven as a user does: the table import dialog on text
// and Excel files, the MATLAB dialog, the file-type chooser and the main
// window's dispatch from a new project to the first workflow step.
#include <QAbstractButton>

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "ImportTestData.h"

#include "import/ImportFormatRegistry.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "import/core/LoadDataTableModel.h"
#include "app/MainWindowNew.h"
#include "app/StepButtonGroup.h"
#include "import/loadDataFromExcelDlg.h"
#include "import/loadDataFromExcelDlg2.h"
#include "import/loadDataFromMatlabDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "nodes/settings/nodePreferenceValue.h"

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "ribbon/RibbonStyle.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace KVB::Interfaces;

namespace {

using ImportTestData::dataFile;
using ImportTestData::writeTemp;

QPushButton* button(QWidget* dlg, const QString& text)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

void selectRows(QTableView* view, const QVector<int>& rows)
{
    view->clearSelection();
    for (int r : rows)
        view->selectionModel()->select(view->model()->index(r, 0),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

struct Project
{
    explicit Project(int kind, int pattern = 2) : root(QStringLiteral("p"))
    {
        new Pattern_NodeProjectInfo(QStringLiteral("info"), pattern, kind, &root);
    }
    NodeMatrix* lastMatrix() const { return qobject_cast<NodeMatrix*>(root.GetChildren().last()); }
    NodeProject root;
};

} // namespace

class TestGuiImport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void csvIntoPlsProject();
    void okRefusesBrokenRules();
    void xlsShownTransposed();
    void copyAndPaste();
    void markingAndButtons();
    void editingKeepsMarks();
    void matlabDialog();
    void fileTypeChooser();
    void targetMatrixChooser();
    void newProjectImportsAndOpensStepOne();
    void fileWithNothingToImportOpensNoDialog();
    void damagedFilesLeaveTheProject();

private:
    QTemporaryDir m_settings;
};

void TestGuiImport::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestGuiImport::csvIntoPlsProject()
{
    Project p(0x20a000);
    loadDataFromExcelDlg2 dlg(dataFile(QStringLiteral("gasoline.csv")), &p.root);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Load Ascii Data File"));
    auto* comma = dlg.findChildren<QRadioButton*>().at(2);
    QCOMPARE(comma->text(), QStringLiteral("Comma"));
    QVERIFY(comma->isChecked());
    QCOMPARE(dlg.model()->rowCount(), 61);
    QCOMPARE(dlg.model()->columnCount(), 403);
    QCOMPARE(dlg.model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("1: Name"));
    QVERIFY(button(&dlg, QStringLiteral("Insert Sample Index"))->isEnabled());
    QVERIFY(!button(&dlg, QStringLiteral("Y"))->isEnabled());

    dlg.previewTable()->selectColumn(1);
    QVERIFY(button(&dlg, QStringLiteral("Y"))->isEnabled());
    QVERIFY(!button(&dlg, QStringLiteral("Axis"))->isEnabled());
    QTest::mouseClick(button(&dlg, QStringLiteral("Y")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().yCols, QVector<int>{1});
    QCOMPARE(dlg.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("2: Y"));
    QVERIFY(!button(&dlg, QStringLiteral("Y"))->isEnabled());

    QSignalSpy added(&dlg, &loadDataFromExcelDlg2::signal_selectedNode);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    NodeMatrix* m = p.lastMatrix();
    QVERIFY(m);
    QCOMPARE(added.size(), 1);
    QCOMPARE(added.first().first().toString(), m->GetGUID());
    QCOMPARE(int(m->getMat()->n_rows), 60);
    QCOMPARE(int(m->getMat()->n_cols), 401);
    QCOMPARE(m->getMat(0, 0), -0.050193);
    QCOMPARE(m->getY(0, 0), 85.3);
}

void TestGuiImport::okRefusesBrokenRules()
{
    Project p(0x20a000);
    QTemporaryDir dir;
    QByteArray table = "name,a,b,c,d\n";
    for (int i = 1; i <= 8; ++i)
        table += "s" + QByteArray::number(i) + ",1,2,3,4\n";
    table += "s9,3,x,4,5\n";
    const QString file = writeTemp(dir, QStringLiteral("t.csv"), table);
    loadDataFromExcelDlg2 dlg(file, &p.root);
    dlg.show();
    const int before = p.root.GetChildren().size();
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Need one column Y."));
    QCOMPARE(title, QStringLiteral("Warning"));
    dlg.previewTable()->selectColumn(4);
    QTest::mouseClick(button(&dlg, QStringLiteral("Y")), Qt::LeftButton);
    driver.thenMessage(&title, &text);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(text, QStringLiteral("Invalid X value at cell(10, 3)."));
    QVERIFY(dlg.isVisible());
    QCOMPARE(p.root.GetChildren().size(), before);
    QVERIFY(driver.done());
}

void TestGuiImport::xlsShownTransposed()
{
    Project p(0x20a000);
    loadDataFromExcelDlg2 dlg(dataFile(QStringLiteral("import/gasoline.xls")), &p.root);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Load Excel Data File"));
    QCOMPARE(dlg.sheetComboBox()->currentText(), QStringLiteral("gasoline"));
    QCOMPARE(dlg.model()->rowCount(), 403);
    auto* transpose = dlg.findChild<QCheckBox*>();
    transpose->setChecked(true);
    QCOMPARE(dlg.model()->rowCount(), 61);
    QCOMPARE(dlg.lineMarks().colNameRows, QVector<int>{0});
    QCOMPARE(dlg.lineMarks().rowNameCols, QVector<int>{0});
    dlg.previewTable()->selectColumn(1);
    QTest::mouseClick(button(&dlg, QStringLiteral("Y")), Qt::LeftButton);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    NodeMatrix* m = p.lastMatrix();
    QCOMPARE(int(m->getMat()->n_cols), 401);
    QCOMPARE(m->getMat(59, 400), 1.163959); // every digit kept
    QCOMPARE(m->GetName(), QStringLiteral("gasoline.xls"));

    // The .xlsx copy and a damaged workbook.
    loadDataFromExcelDlg2 xlsx(dataFile(QStringLiteral("import/gasoline.xlsx")), &p.root);
    QCOMPARE(xlsx.model()->rowCount(), 61);
    xlsx.sheetComboBox()->setCurrentIndex(1);
    QVERIFY(!xlsx.model() || xlsx.model()->rowCount() == 0);
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    loadDataFromExcelDlg2 bad(dataFile(QStringLiteral("import/not_a_zip.xlsx")), &p.root);
    QVERIFY(driver.done());
    QVERIFY(!text.isEmpty());
    QVERIFY(!bad.model());
    QTest::mouseClick(button(&bad, QStringLiteral("OK")), Qt::LeftButton); // nothing shown: nothing happens

    // An .xls whose sheets declare rows and columns beyond their cells (one
    // 65537 x 131 of nothing): each shows the cells it holds, an empty one
    // nothing, as the .xlsx reader does.
    loadDataFromExcelDlg2 declared(dataFile(QStringLiteral("fuzz/xls/declares-65537x131-empty-cells.xls")), &p.root);
    QCOMPARE(declared.sheetComboBox()->currentText(), QStringLiteral("样品"));
    QCOMPARE(declared.model()->rowCount(), 7);
    QCOMPARE(declared.model()->columnCount(), 4);
    declared.sheetComboBox()->setCurrentText(QStringLiteral("empty"));
    QVERIFY(!declared.model() || declared.model()->rowCount() == 0);

    // A damaged .xls: one message, not a second one for the sheet it has not got.
    QString firstText, secondText;
    ModalDriver xlsDriver;
    xlsDriver.thenMessage(&title, &firstText);
    xlsDriver.thenMessage(&title, &secondText);
    loadDataFromExcelDlg2 badXls(dataFile(QStringLiteral("fuzz/xls/freexl-segv-opening.xls")), &p.root);
    QCOMPARE(firstText, QStringLiteral("The workbook is damaged and cannot be read."));
    QCOMPARE(secondText, QString());
    QVERIFY(!badXls.model());
}

void TestGuiImport::copyAndPaste()
{
    Project p(0x201000);
    QTemporaryDir dir;
    const QString file = writeTemp(dir, QStringLiteral("t.txt"), "h\th\th\na\tb\tc\nd\te\tf\n1\t2\t3\n4\t5\t6\n");
    loadDataFromExcelDlg2 dlg(file, &p.root);
    dlg.show();
    QTableView* view = dlg.previewTable();
    view->selectionModel()->select(QItemSelection(dlg.model()->index(1, 0), dlg.model()->index(2, 2)),
                                   QItemSelectionModel::Select);
    QTest::mouseClick(button(&dlg, QStringLiteral("Copy")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\tb\tc\r\nd\te\tf"));

    // Two separate cells: the bounding rectangle with empty fields.
    view->clearSelection();
    view->selectionModel()->select(dlg.model()->index(2, 2), QItemSelectionModel::Select);
    view->selectionModel()->select(dlg.model()->index(1, 0), QItemSelectionModel::Select);
    QTest::mouseClick(button(&dlg, QStringLiteral("Copy")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("a\t\t\t\r\n\t\tf"));

    // Text from a spreadsheet ends with a line break: the row below the
    // pasted block keeps its values.
    QGuiApplication::clipboard()->setText(QStringLiteral("7\t8\r\n9;x\r\n"));
    view->selectionModel()->select(dlg.model()->index(3, 1), QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(button(&dlg, QStringLiteral("Paste")), Qt::LeftButton);
    const CellGrid& g = dlg.cellGrid();
    QCOMPARE(g.at(3, 1), QVariant(7.0));
    QCOMPARE(g.at(3, 2), QVariant(8.0));
    QCOMPARE(g.at(4, 1), QVariant(9.0));
    QCOMPARE(g.at(4, 2), QVariant(QStringLiteral("x")));
    QCOMPARE(g.at(4, 0), QVariant(4.0));
    // Pasting at the last row writes one line only; nothing outside the table.
    view->selectionModel()->select(dlg.model()->index(4, 2), QItemSelectionModel::ClearAndSelect);
    QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3\n4 5 6\n"));
    QTest::mouseClick(button(&dlg, QStringLiteral("Paste")), Qt::LeftButton);
    QCOMPARE(dlg.cellGrid().rowCount(), 5);
    QCOMPARE(dlg.cellGrid().at(4, 2), QVariant(1.0));

    // Cut empties the cells.
    view->selectionModel()->select(dlg.model()->index(1, 1), QItemSelectionModel::ClearAndSelect);
    QTest::mouseClick(button(&dlg, QStringLiteral("Cut")), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("b"));
    QVERIFY(dlg.cellGrid().at(1, 1).isNull());
}

void TestGuiImport::markingAndButtons()
{
    Project p(0x201000);
    QTemporaryDir dir;
    const QString file = writeTemp(dir, QStringLiteral("m.csv"), "1,2,3\n4,5,6\n7,8,9\n");
    loadDataFromExcelDlg2 dlg(file, &p.root);
    dlg.show();
    QTableView* view = dlg.previewTable();
    view->selectRow(0);
    QVERIFY(!button(&dlg, QStringLiteral("Up"))->isEnabled());
    QVERIFY(button(&dlg, QStringLiteral("Down"))->isEnabled());
    QTest::mouseClick(button(&dlg, QStringLiteral("Names")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().colNameRows, QVector<int>{0});
    view->selectRow(0);
    QTest::mouseClick(button(&dlg, QStringLiteral("Axis")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().axisRows, QVector<int>{0});
    QVERIFY(dlg.lineMarks().colNameRows.isEmpty());
    view->selectRow(0);
    QTest::mouseClick(button(&dlg, QStringLiteral("Exclude")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().excludedRows, QVector<int>{0});
    QVERIFY(dlg.lineMarks().axisRows.isEmpty());
    view->selectRow(0);
    QTest::mouseClick(button(&dlg, QStringLiteral("Samples")), Qt::LeftButton);
    QVERIFY(dlg.lineMarks().excludedRows.isEmpty());

    view->selectColumn(2);
    QTest::mouseClick(button(&dlg, QStringLiteral("Y")), Qt::LeftButton);
    view->selectColumn(2);
    QTest::mouseClick(button(&dlg, QStringLiteral("X")), Qt::LeftButton);
    QVERIFY(dlg.lineMarks().yCols.isEmpty());

    // Part of a row selected: no marking buttons.
    view->selectionModel()->select(dlg.model()->index(1, 1), QItemSelectionModel::ClearAndSelect);
    for (const char* b : {"Names", "Axis", "Samples", "Exclude"})
        QVERIFY2(!button(&dlg, QLatin1String(b))->isEnabled(), b);
    // Whole grid: Names marks the rows.
    view->selectAll();
    QTest::mouseClick(button(&dlg, QStringLiteral("Names")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().colNameRows, (QVector<int>{0, 1, 2}));
    QVERIFY(dlg.lineMarks().rowNameCols.isEmpty());
}

void TestGuiImport::editingKeepsMarks()
{
    Project p(0x201000);
    QTemporaryDir dir;
    const QString file = writeTemp(dir, QStringLiteral("e.csv"), "k,v,a,b,c\nr0,3,0,0,0\nr1,1,0,0,0\nr2,2,0,0,0\nr3,1,0,0,0\n");
    loadDataFromExcelDlg2 dlg(file, &p.root);
    dlg.show();
    QTableView* view = dlg.previewTable();
    QCOMPARE(dlg.lineMarks().colNameRows, QVector<int>{0});
    // Ascending by column 1: equal keys in reverse order.
    view->selectColumn(1);
    QTest::mouseClick(button(&dlg, QStringLiteral("Ascending")), Qt::LeftButton);
    QStringList order;
    for (int r = 1; r < 5; ++r)
        order << dlg.cellGrid().at(r, 0).toString();
    QCOMPARE(order, (QStringList{"r3", "r1", "r2", "r0"}));
    view->selectColumn(1);
    QTest::mouseClick(button(&dlg, QStringLiteral("Descending")), Qt::LeftButton);
    order.clear();
    for (int r = 1; r < 5; ++r)
        order << dlg.cellGrid().at(r, 0).toString();
    // Descending is the exact reverse of ascending on the current order.
    QCOMPARE(order, (QStringList{"r0", "r2", "r3", "r1"}));

    // Up with rows 0 and 1: row 1 moves up and takes its mark-free place;
    // the name mark goes down with row 0.
    selectRows(view, {0, 1});
    QVERIFY(!button(&dlg, QStringLiteral("Up"))->isEnabled()); // the first row cannot go up
    dlg.on_btn_Up_clicked();
    QCOMPARE(dlg.cellGrid().at(0, 0).toString(), QStringLiteral("r0"));
    QCOMPARE(dlg.lineMarks().colNameRows, QVector<int>{1});
    QCOMPARE(view->selectionModel()->selectedRows().size(), 1);
    QCOMPARE(view->selectionModel()->selectedRows().first().row(), 0);

    // Insert Sample Index: a new name column, numbered past the name row.
    QTest::mouseClick(button(&dlg, QStringLiteral("Insert Sample Index")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().rowNameCols, (QVector<int>{0, 1}));
    QCOMPARE(dlg.cellGrid().at(0, 0), QVariant(1));
    QVERIFY(dlg.cellGrid().at(1, 0).isNull());
    QCOMPARE(dlg.cellGrid().at(4, 0), QVariant(4));

    // Delete a column left of a Y column: the Y mark moves left with it.
    view->selectColumn(2);
    QTest::mouseClick(button(&dlg, QStringLiteral("Y")), Qt::LeftButton);
    view->selectColumn(1);
    QTest::mouseClick(button(&dlg, QStringLiteral("Delete Row/Col")), Qt::LeftButton);
    QCOMPARE(dlg.lineMarks().yCols, QVector<int>{1});
    QCOMPARE(dlg.lineMarks().rowNameCols, QVector<int>{0});
    QCOMPARE(dlg.cellGrid().columnCount(), 5);

    // Average two sample rows into one.
    ModalDriver driver;
    driver.then([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
    selectRows(view, {2, 4});
    const double a = dlg.cellGrid().at(2, 1).toDouble();
    const double b = dlg.cellGrid().at(4, 1).toDouble();
    QTest::mouseClick(button(&dlg, QStringLiteral("Average")), Qt::LeftButton);
    QVERIFY(driver.done());
    QCOMPARE(dlg.cellGrid().rowCount(), 4);
    QCOMPARE(dlg.cellGrid().at(2, 1).toDouble(), (a + b) / 2);
}

void TestGuiImport::matlabDialog()
{
    {
        Project p(0x20a000);
        loadDataFromMatlabDlg dlg(dataFile(QStringLiteral("mat/corn.mat")), &p.root);
        dlg.show();
        QStringList entries;
        for (int i = 0; i < dlg.xPicker()->count(); ++i)
            entries << dlg.xPicker()->itemText(i);
        QCOMPARE(entries.first(), QStringLiteral("Select"));
        QVERIFY(entries.contains(QStringLiteral("trnX (240x700)")));
        dlg.xPicker()->setCurrentText(QStringLiteral("trnX (240x700)"));
        dlg.yPicker()->setCurrentText(QStringLiteral("trnY (240x1)"));
        // A transposed Y does not fit the samples.
        dlg.yTranspose()->setChecked(true);
        ModalDriver driver;
        QString title, text;
        driver.thenMessage(&title, &text);
        dlg.slot_ok();
        QCOMPARE(text, QStringLiteral("The length of the Y variable is not the same as the number of samples"));
        QCOMPARE(title, QStringLiteral("Warning!"));
        dlg.yTranspose()->setChecked(false);
        QSignalSpy added(&dlg, &loadDataFromMatlabDlg::selectedNewNode);
        dlg.slot_ok();
        QCOMPARE(added.size(), 1);
        NodeMatrix* m = p.lastMatrix();
        QCOMPARE(int(m->getMat()->n_rows), 240);
        QCOMPARE(int(m->getMat()->n_cols), 700);
        QCOMPARE(m->getRowNames().first().last(), QStringLiteral("S240"));
        QCOMPARE(m->getColNames().first().last(), QStringLiteral("V700"));
        QCOMPARE(m->getRowNamesTitles().first(), QStringLiteral("#"));
        QCOMPARE(m->getY_Title().first(), QStringLiteral("Y"));
    }
    {
        // Complex arrays are not offered, nor are character, sparse, cell or
        // structure ones: a file of nothing else says so and does not open.
        Project p(0x201000);
        ModalDriver driver;
        for (const char* f : {"mat/dbl_complex_2x2.mat", "mat/int32_complex_2x2.mat", "mat/char_1x5.mat",
                              "mat/sparse_3x3.mat", "mat/struct_cell_only.mat", "gasoline.csv"}) {
            QString title, text;
            driver.thenMessage(&title, &text);
            loadDataFromMatlabDlg dlg(dataFile(QLatin1String(f)), &p.root);
            QVERIFY2(driver.done(), f);
            QCOMPARE(title, QStringLiteral("Warning!"));
            // A file that is no MATLAB file says which of its fields is out of range.
            if (QByteArray(f) == "gasoline.csv")
                QVERIFY2(text.startsWith(QLatin1String("The file cannot be read as a MATLAB file: it has no header of "
                                                       "level 5 or later, and the type code of its first level-4 "
                                                       "variable is ")),
                         qPrintable(text));
            else
                QCOMPARE(text, QStringLiteral("The file holds no numeric matrix that can be imported."));
            QVERIFY(dlg.xPicker()->count() <= 1);
            bool shown = false;
            QTimer::singleShot(0, &dlg, [&] {
                shown = true;
                dlg.reject();
            });
            QCOMPARE(dlg.exec(), int(QDialog::Rejected));
            QVERIFY2(!shown, f);
        }
        loadDataFromMatlabDlg dlg(dataFile(QStringLiteral("mat/dbl_full_3x3.mat")), &p.root);
        QCOMPARE(dlg.xPicker()->count(), 2);
        dlg.xPicker()->setCurrentIndex(1);
        dlg.slot_ok();
        QCOMPARE(int(p.lastMatrix()->getMat()->n_rows), 3);
    }
    {
        // Variables the import reads other than the file has them, each
        // noted while it is chosen and imported as the note says: an array
        // of 5 x 4 x 2 gives its first 5 x 4 page; a level-4 name whose
        // bytes are no text is shown by them and still finds its 5 x 4
        // values.
        QLocale::setDefault(QLocale::c());
        struct Case { const char* file; QString entry, note; };
        for (const Case& c :
             {Case{"mat/mat5-3d-array-5x4x2.mat", QStringLiteral("X (5x4x2)"),
                   QStringLiteral("The variable X has 2 pages of 5 × 4 values: only the first page is read.")},
              Case{"mat/mat4-name-not-utf8.mat", QStringLiteral("\\xFF\\xFE (5x4)"),
                   QStringLiteral("The name of the variable \\xFF\\xFE cannot be read as text: it is shown by its "
                                  "bytes.")}}) {
            Project p(0x201000);
            loadDataFromMatlabDlg dlg(dataFile(QLatin1String(c.file)), &p.root);
            dlg.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
            QCOMPARE(dlg.xPicker()->count(), 2);
            QCOMPARE(dlg.xPicker()->itemText(1), c.entry);
            QVERIFY(!dlg.notes()->isVisible());
            dlg.xPicker()->setCurrentIndex(1);
            QVERIFY2(dlg.notes()->isVisible(), c.file);
            QCOMPARE(dlg.notes()->text(), c.note);
            dlg.xPicker()->setCurrentIndex(0);
            QVERIFY(!dlg.notes()->isVisible());
            dlg.xPicker()->setCurrentIndex(1);
            QSignalSpy added(&dlg, &loadDataFromMatlabDlg::selectedNewNode);
            BoxCatcher quiet;
            dlg.slot_ok();
            QVERIFY2(quiet.texts.isEmpty(), qPrintable(quiet.texts.join(QLatin1Char('|'))));
            QCOMPARE(added.size(), 1);
            const arma::mat firstPage = arma::reshape(arma::regspace(1, 20), 5, 4);
            QVERIFY2(arma::approx_equal(*p.lastMatrix()->getMat(), firstPage, "absdiff", 0.0), c.file);
        }
    }
    {
        // Damaged files whose arrays are whole in themselves: one declares
        // 100 x 100 values but holds 10, another 4 x 4 over 20. Each is
        // offered by its dimensions, and refused with the reason; the
        // project gains nothing.
        QLocale::setDefault(QLocale::c());
        QTemporaryDir dir;
        const QString shortFile = ImportTestData::writeTemp(
            dir, QStringLiteral("short.mat"), ImportTestData::matHeader() + ImportTestData::matArray("x", 100, 100, 10));
        struct Case { QString file, entry, message; };
        for (const Case& c :
             {Case{shortFile, QStringLiteral("x (100x100)"),
                   QStringLiteral("The variable x is damaged: its dimensions need 10000 values, but its data hold 10.")},
              Case{dataFile(QStringLiteral("fuzz/mat/mat5-dims-4x4-over-20-values.mat")), QStringLiteral("X (4x4)"),
                   QStringLiteral("The variable X is damaged: its dimensions need 16 values, but its data hold 20.")}}) {
            Project p(0x201000);
            const int nodes = p.root.GetChildren().size();
            loadDataFromMatlabDlg dlg(c.file, &p.root);
            dlg.show();
            dlg.xPicker()->setCurrentText(c.entry);
            QCOMPARE(dlg.xPicker()->currentIndex(), 1);
            QSignalSpy added(&dlg, &loadDataFromMatlabDlg::selectedNewNode);
            ModalDriver driver;
            QString title, text;
            driver.thenMessage(&title, &text);
            dlg.slot_ok();
            QVERIFY(driver.done());
            QCOMPARE(title, QStringLiteral("Warning!"));
            QCOMPARE(text, c.message);
            QCOMPARE(added.size(), 0);
            QCOMPARE(p.root.GetChildren().size(), nodes);
        }
    }
    {
        // Damaged files whose variables matio would list short or not at
        // all: a size that does not fit the next variable or the file, a
        // compressed stream cut or corrupt, level-4 values beyond the
        // dimensions and a level-4 name not ended. The message, no dialog,
        // nothing added.
        QLocale::setDefault(QLocale::c());
        Project p(0x201000);
        const int nodes = p.root.GetChildren().size();
        struct Case { const char* file; QString message; };
        for (const Case& c :
             {Case{"mat5-element-size-plus8.mat",
                   QStringLiteral("The variable X is damaged: it declares 216 bytes, but its parts take 208.")},
              Case{"mat5-element-size-ffffffff.mat",
                   QStringLiteral("The variable X is damaged: it declares 4294967295 bytes, but the file holds 288 "
                                  "from its start.")},
              Case{"mat5-zlib-stream-cut.mat",
                   QStringLiteral("The file is damaged: the compressed data of a variable are cut short or corrupt.")},
              Case{"mat5-huge-declared-size.mat",
                   QStringLiteral("The variable before is damaged: its compressed data are cut short or corrupt.")},
              Case{"mat4-dims-4x4-over-20-values.mat",
                   QStringLiteral("The file is damaged: after the variable X, at byte 150, it holds no variable.")},
              Case{"mat4-name-without-nul.mat",
                   QStringLiteral("The variable X is damaged: its name does not end with a zero byte within the "
                                  "length of 1 its header declares.")}}) {
            ModalDriver driver;
            QString title, text;
            driver.thenMessage(&title, &text);
            loadDataFromMatlabDlg dlg(dataFile(QStringLiteral("fuzz/mat/") + QLatin1String(c.file)), &p.root);
            QVERIFY2(driver.done(), c.file);
            QCOMPARE(title, QStringLiteral("Warning!"));
            QCOMPARE(text, c.message);
            QVERIFY(dlg.xPicker()->count() <= 1);
            bool shown = false;
            QTimer::singleShot(0, &dlg, [&] {
                shown = true;
                dlg.reject();
            });
            QCOMPARE(dlg.exec(), int(QDialog::Rejected));
            QVERIFY2(!shown, c.file);
            QCOMPARE(p.root.GetChildren().size(), nodes);
        }
    }
}

void TestGuiImport::fileTypeChooser()
{
    LoadDataSelectFileTypeDlg chooser;
    QCOMPARE(chooser.windowTitle(), QStringLiteral("File type selection"));
    QCOMPARE(chooser.selectedFileType(), 0);
    chooser.typeCombo()->setCurrentText(QStringLiteral("Foss file(*.dat)"));
    QCOMPARE(chooser.selectedFileType(), 6);
    chooser.typeCombo()->setCurrentText(QStringLiteral("Ascii file(*.txt *.csv *.tsv *.dat)"));
    QCOMPARE(chooser.selectedFileType(), 1);
}

void TestGuiImport::targetMatrixChooser()
{
    Project p(0x201000);
    auto* spectra = new NodeMatrix(QStringLiteral("Spectra"), &p.root);
    new NodeMatrix(QStringLiteral("Test"), &p.root);
    auto* folder = new NodeMatrix(QStringLiteral("Inner"), spectra); // not directly under the root
    Q_UNUSED(folder);
    selectMatrixForLoadDataDlg dlg(&p.root, true);
    QStringList entries;
    for (int i = 0; i < dlg.matrixCombo()->count(); ++i)
        entries << dlg.matrixCombo()->itemText(i);
    QCOMPARE(entries, (QStringList{"Create New Data", "ImportSpectra", "ImportTest"}));
    bool accepted = true;
    QVERIFY(dlg.getSelectedGUID(accepted).isEmpty());
    QVERIFY(!accepted);
    dlg.matrixCombo()->setCurrentIndex(1);
    dlg.slot_ok();
    QCOMPARE(dlg.getSelectedGUID(accepted), spectra->GetGUID());
    QVERIFY(accepted);
    dlg.slot_cancel();
    dlg.getSelectedGUID(accepted);
    QVERIFY(!accepted);
}

void TestGuiImport::newProjectImportsAndOpensStepOne()
{
    MainWindowNew w;
    w.show();
    ModalDriver driver;
    // Cancelled chooser: nothing opens.
    driver.then([](QWidget* d) { static_cast<QDialog*>(d)->reject(); });
    w.newProject_PLS();
    QVERIFY(driver.done());
    QVERIFY(!w.getPatternNode(1));

    // Chooser -> text file -> import dialog with octane as Y -> step 1.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("gasoline.csv"));
    QVERIFY(QFile::copy(dataFile(QStringLiteral("gasoline.csv")), file));
    driver.then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(1);
        chooser->accept();
    });
    driver.thenFile(file);
    driver.then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg2*>(d);
        QVERIFY(dlg);
        dlg->previewTable()->selectColumn(1);
        button(dlg, QStringLiteral("Y"))->click();
        button(dlg, QStringLiteral("OK"))->click();
    });
    QCOMPARE(w.openDataAndPlot(), 1);
    QVERIFY(driver.done());
    NodeMatrix* m = nullptr;
    for (NodeBase* c : w.project()->GetChildren())
        if (auto* mm = qobject_cast<NodeMatrix*>(c))
            m = mm;
    QVERIFY(m);
    QCOMPARE(int(m->getMat()->n_cols), 401);
    QVERIFY(w.getPatternNode(1));
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), QFileInfo(file).absolutePath());

    // No file chosen: -1.
    driver.then([](QWidget* d) {
        static_cast<QDialog*>(d)->accept();
    });
    driver.thenFile(QString());
    QCOMPARE(w.openNewData4Validaton(), -1);
    QVERIFY(driver.done());
}

void TestGuiImport::fileWithNothingToImportOpensNoDialog()
{
    QTemporaryDir dir;
    QFile spectrum(dataFile(QStringLiteral("spc/nir.spc")));
    QVERIFY(spectrum.open(QIODevice::ReadOnly));
    const QString binary = writeTemp(dir, QStringLiteral("spectrum.csv"), spectrum.readAll());
    const QString empty = writeTemp(dir, QStringLiteral("empty.txt"), "\n  \n");
    const QString structs = dataFile(QStringLiteral("mat/struct_cell_only.mat"));

    // Each file as a new project's data: the chooser, the file, one message,
    // and no import dialog.
    MainWindowNew w;
    w.show();
    struct Case { int type; QString file; QString message; };
    for (const Case& c : {Case{1, binary, QStringLiteral("The file holds no readable table.")},
                          Case{1, empty, QStringLiteral("The file holds no readable table.")},
                          Case{2, structs, QStringLiteral("The file holds no numeric matrix that can be imported.")}}) {
        const int before = w.project()->GetChildren().size();
        ModalDriver driver;
        driver.then([&c](QWidget* d) {
            auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
            QVERIFY(chooser);
            chooser->typeCombo()->setCurrentIndex(c.type);
            chooser->accept();
        });
        driver.thenFile(c.file);
        QString title, text;
        driver.thenMessage(&title, &text);
        bool opened = false;
        driver.then([&opened](QWidget* d) {
            opened = true;
            static_cast<QDialog*>(d)->reject();
        });
        QCOMPARE(w.openDataAndPlot(), int(QDialog::Rejected));
        QCOMPARE(text, c.message);
        QCOMPARE(title, QStringLiteral("Warning!"));
        QVERIFY2(!opened, qPrintable(c.file));
        QCOMPARE(w.project()->GetChildren().size(), before);
        QVERIFY(!w.getPatternNode(1));
    }

    // The table import dialog itself: refused, told, and never shown.
    Project p(0x20a000);
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    loadDataFromExcelDlg2 dlg(binary, &p.root);
    QVERIFY(driver.done());
    QCOMPARE(text, QStringLiteral("The file holds no readable table."));
    QVERIFY(dlg.refusedFile());
    QVERIFY(!dlg.model());
    bool shown = false;
    QTimer::singleShot(0, &dlg, [&] {
        shown = true;
        dlg.reject();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!shown);
}

void TestGuiImport::damagedFilesLeaveTheProject()
{
    // MATLAB 7.3 files and .xls workbooks are read by the reader process
    // beside the program: one that crashes it (the MATLAB files below crash
    // an ordinary build too, but for list_heap_overflow.mat) is a message,
    // and the open project keeps all it had.
    MainWindowNew w;
    w.show();
    const QString good = dataFile(QStringLiteral("mat/test_file_hdf5.mat"));
    auto driver = std::make_unique<ModalDriver>();
    driver->then([](QWidget* d) {
        auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(d);
        QVERIFY(chooser);
        chooser->typeCombo()->setCurrentIndex(DataFileType::Matlab);
        chooser->accept();
    });
    driver->thenFile(good);
    driver->then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromMatlabDlg*>(d);
        QVERIFY(dlg);
        QCOMPARE(dlg->xPicker()->count(), 6);   // Select, and the five numeric arrays
        dlg->xPicker()->setCurrentText(QStringLiteral("d (5x10)"));
        button(dlg, QStringLiteral("OK"))->click();
    });
    w.newProject_PCA();
    QVERIFY(driver->done());
    const int nodes = w.project()->GetChildren().size();
    auto* matrix = qobject_cast<NodeMatrix*>(w.project()->GetChildren().last());
    QVERIFY(matrix);
    const arma::mat oneToFifty = arma::reshape(arma::regspace(1, 50), 5, 10);
    QVERIFY(arma::approx_equal(*matrix->getMat(), oneToFifty, "absdiff", 0.0));
    QVERIFY(w.getPatternNode(1));

    const auto unchanged = [&] {
        return w.project()->GetChildren().size() == nodes && w.project()->GetChildren().last() == matrix
               && arma::approx_equal(*matrix->getMat(), oneToFifty, "absdiff", 0.0) && w.isVisible();
    };
    const auto damaged = [](const QString& file) -> QString {
        return QStringLiteral("The file ") + file
               + QStringLiteral(" is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.");
    };

    // Listing the variables crashes the reader: the message, and no dialog.
    {
        driver = std::make_unique<ModalDriver>();
        driver->thenFile(dataFile(QStringLiteral("mat/damaged73/list_wild_read.mat")));
        QString title, text;
        driver->thenMessage(&title, &text);
        bool opened = false;
        driver->then([&opened](QWidget* d) {
            opened = true;
            static_cast<QDialog*>(d)->reject();
        });
        QCOMPARE(w.dispatchDataFileType(DataFileType::Matlab), int(QDialog::Rejected));
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, damaged(QStringLiteral("list_wild_read.mat")));
        QVERIFY(!opened);
        QVERIFY(unchanged());
    }

    // In list_heap_overflow.mat an attribute declares a type of 115 bytes
    // inside a message of 48: the HDF5 library reads past the message, and
    // past its buffer. The sanitizer's reader stops there, and the file is
    // refused; an ordinary build reads bytes of its own heap, in an
    // attribute matio never asks for, and lists the 7 variables. Either is
    // sound: the message and no dialog, or the dialog with the file's
    // numeric arrays, and in both the program unharmed and nothing added.
    {
        driver = std::make_unique<ModalDriver>();
        driver->thenFile(dataFile(QStringLiteral("mat/damaged73/list_heap_overflow.mat")));
        QString text;
        int offered = -1;
        driver->then([&text, &offered](QWidget* d) {
            if (auto* box = qobject_cast<QMessageBox*>(d)) {
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            } else if (auto* dlg = qobject_cast<loadDataFromMatlabDlg*>(d)) {
                offered = dlg->xPicker()->count();
                dlg->reject();
            }
        });
        QCOMPARE(w.dispatchDataFileType(DataFileType::Matlab), int(QDialog::Rejected));
        QVERIFY(driver->done());
        if (offered < 0)
            QCOMPARE(text, damaged(QStringLiteral("list_heap_overflow.mat")));
        else
            QCOMPARE(offered, 6);   // Select, and the five numeric arrays
        QVERIFY(unchanged());
    }

    // The variables are listed, reading the chosen one crashes the reader:
    // the message, the dialog stays open and adds nothing.
    driver = std::make_unique<ModalDriver>();
    driver->thenFile(dataFile(QStringLiteral("mat/damaged73/read_i32_heap_overflow.mat")));
    driver->then([](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromMatlabDlg*>(d);
        QVERIFY(dlg);
        // The changed byte is in the dimensions of i32.
        QCOMPARE(dlg->xPicker()->itemText(3), QStringLiteral("i32 (5x5505034)"));
        dlg->xPicker()->setCurrentIndex(3);
        QTimer::singleShot(0, button(dlg, QStringLiteral("OK")), &QPushButton::click);
    });
    QString title, text;
    driver->thenMessage(&title, &text);
    bool stillOpen = false;
    driver->then([&stillOpen](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromMatlabDlg*>(d);
        stillOpen = dlg && dlg->isVisible();
        if (dlg)
            button(dlg, QStringLiteral("Cancel"))->click();
    });
    QCOMPARE(w.dispatchDataFileType(DataFileType::Matlab), int(QDialog::Rejected));
    QVERIFY(driver->done());
    QCOMPARE(text, damaged(QStringLiteral("read_i32_heap_overflow.mat")));
    QVERIFY(stillOpen);
    QVERIFY(unchanged());

    // The Excel import pointed at a workbook on which FreeXL reads past its
    // heap while opening it: the message, a dialog without sheets whose OK
    // adds nothing.
    driver = std::make_unique<ModalDriver>();
    driver->thenFile(dataFile(QStringLiteral("fuzz/xls/freexl-segv-opening.xls")));
    text.clear();
    driver->thenMessage(&title, &text);
    int sheets = -1;
    driver->then([&sheets](QWidget* d) {
        auto* dlg = qobject_cast<loadDataFromExcelDlg*>(d);
        QVERIFY(dlg);
        sheets = dlg->sheetComboBox()->count();
        button(dlg, QStringLiteral("OK"))->click();
        if (dlg->isVisible())
            dlg->reject();
    });
    w.slot_loadExcelFile();
    QVERIFY(driver->done());
    QCOMPARE(text, QStringLiteral("The workbook is damaged and cannot be read."));
    QCOMPARE(sheets, 0);
    QVERIFY(unchanged());
}

QTEST_MAIN(TestGuiImport)
#include "test_gui_import.moc"
