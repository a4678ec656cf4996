// The folder spectrum imports (SPC, SPA, FOSS) driven as a user would:
// listing, size checks, automatic matching, preview, and the matrices they
// build from real files, including imports where some files fail.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include "import/spectra/ArrowSymbol.h"

#include "support/ModalDriver.h"
#include "import/spectra/LoadDataFromFossDlg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/core/NodeProject.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "tables/inputYdlg.h"
#include "import/spectra/loadDataFromSpaDlg.h"
#include "import/spectra/loadDataFromSpcDlg.h"

using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeProject;

namespace {

// An empty name keeps the source's own file name. QFile::copy refuses to overwrite, so a second
// copy under the same name returns false and the caller's QVERIFY stops the test.
bool copyInto(const QTemporaryDir& dir, const QString& from, const QString& name = QString())
{
    return QFile::copy(from, dir.filePath(name.isEmpty() ? QFileInfo(from).fileName() : name));
}

// LUMETRIX_TEST_DATA has to be a string literal, because it is joined to "/spc/" at compile time.
QString spc(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/spc/") + name;
}

// Searches by file name and not by row number, so the tests don't depend on how the table is
// sorted. A file without a row gives a null string, which then fails the comparison with the
// expected text. The cells it reads must hold items.
QString cell(QTableWidget* t, const QString& file, int column)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == file)
            return t->item(r, column)->text();
    return QString();
}

// Finds the box by its exact visible text, at any depth below the dialog. The tests use the result
// without a null check, so the text passed must match the label to the letter.
QCheckBox* checkBox(QDialog* d, const QString& text)
{
    for (QCheckBox* c : d->findChildren<QCheckBox*>())
        if (c->text() == text)
            return c;
    return nullptr;
}

// Same lookup for push buttons; with equal texts the first one found wins.
QPushButton* button(QDialog* d, const QString& text)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A PCA project: the imports need no Y values.
void pcaProject(NodeProject& project)
{
    project.PushBackChildNode(new KVB::Interfaces::Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x201000));
}

// The tests find an import's result here because a new matrix is appended as the last child. Null
// means either an empty project or a last child of another kind, so a QVERIFY on the result also
// shows that the import added its node.
NodeMatrix* lastMatrix(NodeProject& project)
{
    return project.GetChildren().isEmpty() ? nullptr : qobject_cast<NodeMatrix*>(project.GetChildren().last());
}

} // namespace

// QtTest runs the private slots one after the other on a single instance, so the timer and its two
// variables carry over from test to test, while folder, project and dialog are local to each test.
// A click on "Ok" may block inside a modal dialog, so whatever answers that dialog has to be in
// place before the click: the timer for the Y dialog, a ModalDriver for messages.
class TestSpectrumImport : public QObject
{
    Q_OBJECT
public:
    TestSpectrumImport()
    {
        // The sample-order and Y dialog of the SPC import is accepted as it
        // comes (no Y values), before any other dialog handler sees it.
        m_yEntry.setInterval(5);
        // The modal dialog runs its own event loop, in which this timer keeps firing while the
        // test waits inside click().
        connect(&m_yEntry, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<inputYdlg*>(w))
                    if (d->isVisible()) {
                        // Counted before the click, which ends the dialog; one dialog answered at
                        // the first attempt therefore counts once.
                        ++m_yEntries;
                        d->button(m_cancelY ? QStringLiteral("cancel") : QStringLiteral("ok"))->click();
                    }
        });
        m_yEntry.start();
    }

private:
    QTimer m_yEntry;
    // Read when the timer fires, not when the dialog is created: set it before the click that
    // opens the dialog and put it back once that click returns.
    bool m_cancelY = false;   // the Y dialog is cancelled instead of accepted
    // Keeps growing across tests, so a test that compares it sets it to zero first.
    int m_yEntries = 0;       // Y dialogs seen

private slots:
    void spcListingAndImport();
    void spcDescendingAndSizeCheck();
    void spcPartialImportNamesTheFailures();
    void spcPreview();
    void spcLayoutAndTable();
    void spcOkWithoutCheckAndCancelledYEntry();
    void spaFolderAutoMatch();
    void fossImport();
};

void TestSpectrumImport::spcListingAndImport()
{
    QTemporaryDir dir;
    for (const char* f : {"nir.spc", "Ft-ir.spc", "m_ordz.spc", "ms.spc", "not-spc-ole-container.spc"})
        QVERIFY(copyInto(dir, spc(f)));
    QFile nir(spc("nir.spc"));
    QVERIFY(nir.open(QIODevice::ReadOnly));
    QFile broken(dir.filePath("truncated.spc"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // 5000 bytes can't hold the 20 x 700 = 14000 values of nir.spc, so the copy begins like a real
    // file and ends too early.
    broken.write(nir.read(5000));
    // Closing writes the bytes out before the dialog lists the folder.
    broken.close();

    NodeProject project;
    pcaProject(project);
    loadDataFromSpcDlg dlg(&project, nullptr);
    // Changing the text lists the folder at once; the table is read right after, with no wait.
    dlg.directoryCombo()->setEditText(dir.path());
    QTableWidget* t = dlg.table();
    // The OLE container and the truncated file get no row.
    QCOMPARE(t->rowCount(), 4);
    // Columns 1 to 5 are the number of spectra, X points, Y values, first and last axis value.
    // Here 700 points in steps of 2 run from 1100 to 1100 + 699 x 2 = 2498.
    QCOMPARE(cell(t, "nir.spc", 1), QString("20"));
    QCOMPARE(cell(t, "nir.spc", 2), QString("700"));
    QCOMPARE(cell(t, "nir.spc", 3), QString("0"));
    QCOMPARE(cell(t, "nir.spc", 4), QString("1100"));
    QCOMPARE(cell(t, "nir.spc", 5), QString("2498"));
    QCOMPARE(cell(t, "m_ordz.spc", 1), QString("10"));
    QCOMPARE(cell(t, "Ft-ir.spc", 4), QString("4000"));
    QCOMPARE(cell(t, "ms.spc", 2), QString("128"));
    QVERIFY(!button(&dlg, "Ok")->isEnabled());

    QString guid;
    // Connected before the click because the signal comes during the import; the lambda keeps the
    // GUID for the comparison with the node found in the project.
    connect(&dlg, &loadDataFromSpcDlg::selectedNewNode, [&guid](QString g) { guid = g; });
    QVERIFY(dlg.setFileChecked("nir.spc", true));
    QVERIFY(button(&dlg, "Ok")->isEnabled());
    button(&dlg, "Ok")->click();
    NodeMatrix* m = lastMatrix(project);
    QVERIFY(m);
    QCOMPARE(guid, m->GetGUID());
    QCOMPARE(m->GetName(), QString("nir.spc"));
    QCOMPARE(m->rowCount(), 20);
    QCOMPARE(m->colCount(), 700);
    QCOMPARE(m->getX_Title(), QVector<QString>({"Axis"}));
    QCOMPARE(m->getRowX()[0], 1100.0);
    QCOMPARE(m->getRowX()[699], 2498.0);
    // A file with several spectra gives each row the file name with a number counted from 1;
    // compare Ft-ir.spc, whose single row has the bare name.
    QCOMPARE(m->getRowNames()[0].first(), QString("nir.spc(1)"));
    QCOMPARE(m->getRowNames()[0].last(), QString("nir.spc(20)"));
    // Row 1, column 0 is the first point of the second spectrum. The value is near 0.00018, so the
    // tolerance has to be far smaller than usual for the check to mean anything.
    QVERIFY(std::abs(m->getMat(1, 0) - 0.000176690620719) < 1e-9);

    // An old-format file with ten subfiles gives ten rows.
    loadDataFromSpcDlg again(&project, nullptr);
    again.directoryCombo()->setEditText(dir.path());
    QVERIFY(again.setFileChecked("m_ordz.spc", true));
    button(&again, "Ok")->click();
    QCOMPARE(lastMatrix(project)->rowCount(), 10);
    QCOMPARE(lastMatrix(project)->GetName(), QString("m_ordz.spc"));
}

void TestSpectrumImport::spcDescendingAndSizeCheck()
{
    QTemporaryDir dir;
    QVERIFY(copyInto(dir, spc("nir.spc")));
    QVERIFY(copyInto(dir, spc("Ft-ir.spc")));
    NodeProject project;
    pcaProject(project);
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());

    // The first checked file sets the length that later ones must match: 1776 points here against
    // 700 in nir.spc. Swapping these two lines would keep nir.spc instead.
    QVERIFY(dlg.setFileChecked("Ft-ir.spc", true));
    // True is returned although the check doesn't last, so the result alone doesn't tell whether a
    // file stays selected.
    QVERIFY(dlg.setFileChecked("nir.spc", true));
    // nir differs in size: its check is undone.
    QCOMPARE(dlg.messageLabelWidget()->text(), QString("Data Length not Matched with the Selected Samples!"));
    button(&dlg, "Ok")->click();
    NodeMatrix* m = lastMatrix(project);
    QVERIFY(m);
    // One row shows that the rejected file was left out of the import as well as unchecked.
    QCOMPARE(m->rowCount(), 1);
    QCOMPARE(m->colCount(), 1776);
    // Stored from 4000 down to 450: imported ascending, values reversed.
    QCOMPARE(m->getRowX()[0], 450.0);
    QCOMPARE(m->getRowX()[1775], 4000.0);
    // Both ends are compared, so reversing the axis without its values would fail. Column 0 is the
    // value at 450, the last one stored in the file.
    QVERIFY(std::abs(m->getMat(0, 0) - 94.8834915161) < 1e-4);
    QVERIFY(std::abs(m->getMat(0, 1775) - 95.1374969482) < 1e-4);
    QCOMPARE(m->getRowNames()[0].first(), QString("Ft-ir.spc"));
}

void TestSpectrumImport::spcPartialImportNamesTheFailures()
{
    QTemporaryDir dir;
    // Three copies of one file have equal sizes by construction, and each brings 20 spectra.
    QVERIFY(copyInto(dir, spc("nir.spc"), "a.spc"));
    QVERIFY(copyInto(dir, spc("nir.spc"), "b.spc"));
    QVERIFY(copyInto(dir, spc("nir.spc"), "c.spc"));
    NodeProject project;
    pcaProject(project);
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());
    checkBox(&dlg, "Select Size-Matched Data automatically.")->setChecked(true);
    // With automatic matching on, this one check also selects a.spc and b.spc.
    QVERIFY(dlg.setFileChecked("c.spc", true));
    QCOMPARE(dlg.checkedCount(), 3);
    // b.spc is damaged after the listing.
    QFile b(dir.filePath("b.spc"));
    // The row and its check stay as they were listed, so the damage only shows when the import
    // reads the file again.
    QVERIFY(b.open(QIODevice::WriteOnly | QIODevice::Truncate));
    b.write("not any more");
    b.close();

    ModalDriver driver;
    QString title, text;
    // Queued before the click, which doesn't return until the message is closed.
    driver.thenMessage(&title, &text);
    button(&dlg, "Ok")->click();
    QVERIFY(driver.done());
    QCOMPARE(title, QString("Warning!"));
    QVERIFY2(text.contains("b.spc"), qPrintable(text));
    QVERIFY(!text.contains("a.spc") && !text.contains("c.spc"));
    NodeMatrix* m = lastMatrix(project);
    QVERIFY(m);
    // Two readable files with 20 spectra each: 2 x 20 = 40 rows, none of them for b.spc.
    QCOMPARE(m->rowCount(), 40);

    // Nothing readable at all: a message and no node.
    QVERIFY(QFile::remove(dir.filePath("a.spc")));
    QVERIFY(QFile::remove(dir.filePath("c.spc")));
    const int before = project.GetChildren().size();
    QString t1, x1, t2, x2;
    // Two messages come in a row, first the list of failed files and then the summary, and the
    // handlers are used in the order they were queued.
    driver.thenMessage(&t1, &x1);
    driver.thenMessage(&t2, &x2);
    button(&dlg, "Ok")->click();
    QVERIFY(driver.done());
    QVERIFY(x1.contains("a.spc"));
    QCOMPARE(x2, QString("No spectrum could be read; nothing was imported."));
    QCOMPARE(project.GetChildren().size(), before);
}

void TestSpectrumImport::spcPreview()
{
    QTemporaryDir dir;
    QVERIFY(copyInto(dir, spc("nir.spc")));
    NodeProject project;
    pcaProject(project);
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());
    QCheckBox* preview = checkBox(&dlg, "Data Preview");
    // Switched on with no file checked, the preview only puts a hint in the message label and
    // builds no plot.
    preview->setChecked(true);
    QVERIFY(!dlg.previewPlotWidget());
    QCOMPARE(dlg.messageLabelWidget()->text(), QString("Please Select Data First!"));
    QVERIFY(dlg.setFileChecked("nir.spc", true));
    // Fetched after the check, since there is no plot widget before it.
    QwtPlot* plot = dlg.previewPlotWidget();
    QVERIFY(plot);
    const QwtPlotItemList curves = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    QCOMPARE(curves.size(), 20);
    QCOMPARE(curves[0]->title().text(), QString("nir.spc(1)"));
    const QwtPlotItemList markers = plot->itemList(QwtPlotItem::Rtti_PlotMarker);
    QCOMPARE(markers.size(), 20);
    // Each curve's arrow sits at 80 % of its 700 points (index 560), labelled
    // with the curve's name; the legend lists the curves.
    for (int i : {0, 19}) {
        // The casts rely on itemList having filtered by item type. Curves and markers are paired
        // by index, and the first and last pair are tested.
        auto* curve = static_cast<QwtPlotCurve*>(curves[i]);
        auto* marker = static_cast<QwtPlotMarker*>(markers[i]);
        QCOMPARE(marker->value(), curve->sample(560));
        QCOMPARE(marker->label().text(), curve->title().text());
        // QwtSymbol is no QObject, so qobject_cast can't be used here.
        QVERIFY(dynamic_cast<const ArrowSymbol*>(marker->symbol()));
        // Without this the legend would list 40 entries, one for each curve and one for each
        // arrow.
        QVERIFY(!marker->testItemAttribute(QwtPlotItem::Legend));
    }
    QVERIFY(plot->legend());
    // The plot goes away with the preview, so the pointers fetched above are not used after this.
    preview->setChecked(false);
    QVERIFY(!dlg.previewPlotWidget());
}

void TestSpectrumImport::spcLayoutAndTable()
{
    QTemporaryDir dir;
    for (const char* f : {"DOERNER.spc", "nir.spc", "s_xy.spc"})
        QVERIFY(copyInto(dir, spc(f)));
    NodeProject project;
    // The project stays without its info node because this test never imports.
    loadDataFromSpcDlg dlg(&project, nullptr);
    QCOMPARE(dlg.windowTitle(), QString("Load SPC File"));
    dlg.show();
    // Sizes and positions are only final once the window is on screen, and the checks below
    // measure them.
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    dlg.directoryCombo()->setEditText(dir.path());
    QTableWidget* t = dlg.table();
    QCOMPARE(t->rowCount(), 3);
    QStringList headers;
    for (int c = 0; c < t->columnCount(); ++c)
        headers << t->horizontalHeaderItem(c)->text();
    QCOMPARE(headers, QStringList({"File Name", "Sample Number", "Dataset X Number", "Dataset Y Number",
                                   "Starting Point of Chemical Coordinate", "End Point of Chemical Coordinate"}));
    // An old-format file counts no subfiles in its header.
    QCOMPARE(cell(t, "DOERNER.spc", 1), QString("0"));
    QCOMPARE(cell(t, "DOERNER.spc", 3), QString("0"));
    QCOMPARE(t->horizontalHeader()->height(), 25);
    for (int r = 0; r < t->rowCount(); ++r)
        QCOMPARE(t->rowHeight(r), 25);
    // Columns are wide enough for their texts.
    const QFontMetrics fm(t->font());
    for (int r = 0; r < t->rowCount(); ++r)
        QVERIFY(t->columnWidth(0) >= fm.horizontalAdvance(t->item(r, 0)->text()));

    // "De-select all" and the two check boxes share one row, in that order,
    // above the preview box and the message row.
    QPushButton* deselect = button(&dlg, "De-select all");
    QCheckBox* autoMatch = checkBox(&dlg, "Select Size-Matched Data automatically.");
    QCheckBox* preview = checkBox(&dlg, "Data Preview");
    // Positions are mapped to the dialog because the widgets may have different parents. Centres
    // are compared, with 2 pixels of play, since buttons and check boxes differ in height.
    auto centreY = [&dlg](QWidget* w) { return w->mapTo(&dlg, w->rect().center()).y(); };
    auto left = [&dlg](QWidget* w) { return w->mapTo(&dlg, QPoint(0, 0)).x(); };
    QVERIFY(std::abs(centreY(deselect) - centreY(autoMatch)) <= 2);
    QVERIFY(std::abs(centreY(deselect) - centreY(preview)) <= 2);
    QVERIFY(left(deselect) < left(autoMatch) && left(autoMatch) < left(preview));
    QGroupBox* box = dlg.findChild<QGroupBox*>();
    QVERIFY(box);
    QVERIFY(box->minimumHeight() >= 200);
    QVERIFY(box->mapTo(&dlg, QPoint(0, 0)).y() > centreY(preview));
    // "Ok" must lie below the bottom edge of the preview box.
    QVERIFY(centreY(button(&dlg, "Ok")) > box->mapTo(&dlg, QPoint(0, box->height())).y());
    QVERIFY(!deselect->isEnabled());

    // The preview as a user sees it: curves with a legend and arrows.
    preview->setChecked(true);
    QVERIFY(dlg.setFileChecked("nir.spc", true));
    QVERIFY(deselect->isEnabled());
    QVERIFY(dlg.previewPlotWidget());
    QVERIFY(dlg.previewPlotWidget()->isVisibleTo(&dlg));
    // Lets pending layout and paint events run before the dialog is grabbed.
    QTest::qWait(50);
    // The picture is only saved when the variable names a folder; the test's result doesn't depend
    // on it.
    if (!qEnvironmentVariableIsEmpty("LUMETRIX_SCREENSHOTS"))
        dlg.grab().save(qEnvironmentVariable("LUMETRIX_SCREENSHOTS") + "/spc_dialog.png");
}

void TestSpectrumImport::spcOkWithoutCheckAndCancelledYEntry()
{
    QTemporaryDir dir;
    QVERIFY(copyInto(dir, spc("nir.spc")));
    NodeProject project;
    pcaProject(project);
    loadDataFromSpcDlg dlg(&project, nullptr);
    dlg.show();
    dlg.directoryCombo()->setEditText(dir.path());

    // "Ok" reached with nothing checked.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    // Called directly because the button is disabled while nothing is checked, so a click would do
    // nothing.
    dlg.slot_ok();
    QVERIFY(driver.done());
    QCOMPARE(title, QString("Warning"));
    QCOMPARE(text, QString("Please check one file at least."));

    // The Y entry cancelled: no node, the dialog stays open with its check
    // and says the import was cancelled.
    const int before = project.GetChildren().size();
    QVERIFY(dlg.setFileChecked("nir.spc", true));
    m_cancelY = true;
    // Earlier tests have raised the counter through their own imports.
    m_yEntries = 0;
    button(&dlg, "Ok")->click();
    // Reset at once, so that the second "Ok" below and later tests get their Y dialog accepted.
    m_cancelY = false;
    QCOMPARE(m_yEntries, 1);
    QCOMPARE(project.GetChildren().size(), before);
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.checkedCount(), 1);
    QCOMPARE(dlg.messageLabelWidget()->text(), QString("Import cancelled."));
    // "Ok" again runs the whole import again.
    button(&dlg, "Ok")->click();
    // The counter was not reset in between: 1 cancelled + 1 accepted = 2, so the second run asked
    // again.
    QCOMPARE(m_yEntries, 2);
    QCOMPARE(project.GetChildren().size(), before + 1);
    QCOMPARE(lastMatrix(project)->rowCount(), 20);
    QVERIFY(!dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
}

void TestSpectrumImport::spaFolderAutoMatch()
{
    QTemporaryDir dir;
    const QDir spa(QStringLiteral(LUMETRIX_TEST_DATA "/spa"));
    for (const QString& f : spa.entryList(QDir::Files))
        QVERIFY(copyInto(dir, spa.filePath(f)));
    NodeProject project;
    pcaProject(project);
    loadDataFromSpaDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());
    QTableWidget* t = dlg.table();
    QCOMPARE(t->rowCount(), 8);
    QCOMPARE(cell(t, "7_CZ0-100_Pd_3.SPA", 2), QString("5549"));
    QCOMPARE(cell(t, "7_CZ0-100_Pd_3.SPA", 4), QString("5999.71"));
    checkBox(&dlg, "Select Size-Matched Data automatically.")->setChecked(true);
    // Automatic matching needs a checked file to compare with, so switching it on first only gives
    // the hint.
    QCOMPARE(dlg.messageLabelWidget()->text(), QString("Please Select Data First!"));
    QVERIFY(dlg.setFileChecked("7_CZ0-100_Pd_3.SPA", true));
    // One check spreads to all eight files, which have the same length.
    QCOMPARE(dlg.checkedCount(), 8);
    button(&dlg, "Ok")->click();
    NodeMatrix* m = lastMatrix(project);
    QVERIFY(m);
    QCOMPARE(m->rowCount(), 8);
    QCOMPARE(m->colCount(), 5549);
    // The falling axis is kept here, unlike in the SPC import, which turns it round.
    QVERIFY(m->getRowX()[0] > m->getRowX()[5548]);
    QCOMPARE(m->getX_Title(), QVector<QString>({"X"}));
    QVERIFY(m->getY()->is_empty());
    // Rows follow the table (file names descending).
    QCOMPARE(m->GetName(), QString("7_CZ0-100_Pd_5.SPA"));
    QCOMPARE(m->getRowNames()[0][0], QString("7_CZ0-100_Pd_5.SPA(1)"));
    QCOMPARE(m->getRowNames()[0][7], QString("7_CZ0-100_Pd_101.SPA(8)"));
}

void TestSpectrumImport::fossImport()
{
    QTemporaryDir dir;
    // Three X values from 1100 in steps of 2, so 1100, 1102 and 1104, and two Y values named
    // Protein and Fat. Each sample then has a line with its name and X values, followed by a line
    // with its Y values.
    const QByteArray header = "# NX_VARIABLES = 3\n# NY_VARIABLES = 2\n# FIRST_WAVELENGTH = 1100\n"
                              "# LAST_WAVELENGTH = 1104\n# WAVELENGTH_INCREMENT = 2\n# YNAME = Protein\n"
                              "# YNAME = Fat\n";
    // True only when every byte was accepted; the file is closed when f goes out of scope, before
    // the dialog reads it.
    auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    QVERIFY(write("run1.dat", header + "A1 1 2 3\n10 20\nA2 4 5 6\n11 21\n"));
    QVERIFY(write("run2.dat", header + "B1 7 8 9\n12 22\n"));
    // Five X variables instead of three: the file is listed but can't be combined with the others.
    QVERIFY(write("other.dat", "# NX_VARIABLES = 5\n"));
    NodeProject project;
    pcaProject(project);
    LoadDataFromFossDlg dlg(&project, nullptr);
    dlg.directoryCombo()->setEditText(dir.path());
    QCOMPARE(dlg.table()->rowCount(), 3);
    QCOMPARE(cell(dlg.table(), "run1.dat", 3), QString("1100"));
    QVERIFY(dlg.setFileChecked("run2.dat", true));
    QVERIFY(dlg.setFileChecked("run1.dat", true));
    // The row exists, so the call succeeds, but the differing size undoes the check and two files
    // remain.
    QVERIFY(dlg.setFileChecked("other.dat", true));
    QCOMPARE(dlg.checkedCount(), 2);
    button(&dlg, "Ok")->click();
    NodeMatrix* m = lastMatrix(project);
    QVERIFY(m);
    QCOMPARE(m->GetName(), QString("new Data"));
    // One sample from run2 and two from run1.
    QCOMPARE(m->rowCount(), 3);
    // Table order: run2 before run1 (names descending).
    QCOMPARE(m->getRowNames()[0][0], QString("(%1_B1)").arg(dir.filePath("run2.dat")));
    // Rows are B1, A1, A2. Row 1, column 2 is the third X value of A1, and row 2, column 1 in Y is
    // the Fat value of A2.
    QCOMPARE(m->getMat(1, 2), 3.0);
    QCOMPARE(m->getY(2, 1), 21.0);
    QCOMPARE(m->getY_Title(), QVector<QString>({"Protein", "Fat"}));
    QCOMPARE(m->getRowX()[1], 1102.0);
    QCOMPARE(m->getRowNamesTitles(), QVector<QString>({"file"}));
}

// The dialogs are widgets and need the full QApplication this macro creates. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSpectrumImport)
#include "guitest_spectrum_import.moc"
