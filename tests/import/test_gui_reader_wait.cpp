// Waiting for the reader process as a user does: .xls workbooks and MATLAB
// 7.3 files read by a stand-in reader that hangs, is killed, crashes or
// answers garbage. While the program waits it stays responsive behind a
// modal wait dialog that nothing gets past; Cancel leaves the project and
// the dialog as they were; each failure says what happened.
#include "ImportTestData.h"
#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "support/ReaderStandIn.h"
#include "support/XlsWorkbookFixture.h"

#include "app/MainWindowNew.h"
#include "import/ImportFormatRegistry.h"
#include "import/core/LoadDataTableModel.h"
#include "import/loadDataFromExcelDlg2.h"
#include "import/loadDataFromMatlabDlg.h"
#include "import/loadFileFromFoldDlg.h"
#include "import/tree_view.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "ribbon/RibbonStyle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <cstring>

using namespace KVB::Interfaces;
using Act = ReaderStandIn::Act;
using Command = ReaderProtocol::Command;
using ImportTestData::dataFile;
using ImportTestData::writeTemp;
using XlsFixture::Cells;

namespace {

QPushButton* button(QWidget* dlg, const QString& text)
{
    for (QPushButton* b : dlg->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Clicks a widget the way the window system delivers a click, so that a
// modal window in front keeps it out.
void clickThroughWindow(QWidget* w)
{
    QWidget* top = w->window();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, w->mapTo(top, w->rect().center()));
}

struct Project
{
    explicit Project(int kind) : root(QStringLiteral("p"))
    {
        new Pattern_NodeProjectInfo(QStringLiteral("info"), 2, kind, &root);
    }
    int children() const { return root.GetChildren().size(); }
    NodeProject root;
};

// A workbook of two sheets, AlphaSheet (2 x 3) and BetaSheet (3 x 2).
QByteArray twoSheets()
{
    const Cells alpha{{{0, 0}, 1.0}, {{0, 1}, 2.0}, {{0, 2}, 3.0}, {{1, 0}, 4.0}, {{1, 1}, 5.0}, {{1, 2}, 6.0}};
    const Cells beta{{{0, 0}, 7.0}, {{0, 1}, 8.0}, {{1, 0}, 9.0}, {{1, 1}, 10.0}, {{2, 0}, 11.0}, {{2, 1}, 12.0}};
    return XlsFixture::xlsWorkbook({{"AlphaSheet", {2, 3}}, {"BetaSheet", {3, 2}}}, {alpha, beta});
}

// A sheet of n rows of 1..4 plus the row number.
QByteArray oneSheet(int n)
{
    Cells cells;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < 4; ++c)
            cells[{r, c}] = double(r * 10 + c + 1);
    return XlsFixture::xlsWorkbook({{"Data", {n, 4}}}, {cells});
}

} // namespace

class TestGuiReaderWait : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cancelledSheetLeavesTheDialog();
    void failuresSayWhatHappened_data();
    void failuresSayWhatHappened();
    void silentReaderIsEnded();
    void cancelledOpeningOpensNoDialog();
    void matlabReadingCancelledOrKilled();
    void folderImportCancels();

private:
    QTemporaryDir m_settings;
};

void TestGuiReaderWait::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QApplication::setStyle(new Qtitan::RibbonStyle);
    QVERIFY(QFileInfo(ReaderProcess::besideProgram()).isExecutable());
}

void TestGuiReaderWait::cancelledSheetLeavesTheDialog()
{
    QTemporaryDir dir;
    const QString book = writeTemp(dir, QStringLiteral("book.xls"), twoSheets());
    ReaderStandIn reader;
    Project p(0x20a000);
    loadDataFromExcelDlg2 dlg(book, &p.root);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    QCOMPARE(dlg.sheetComboBox()->currentText(), QStringLiteral("AlphaSheet"));
    QXlsx::LoadDataTableModel* shown = dlg.model();
    QVERIFY(shown);
    const ImportLineMarks marks = dlg.lineMarks();
    const CellGrid grid = dlg.cellGrid();
    const int requests = reader.requests();

    // The second sheet's reader hangs; the user waits, tries the dialog
    // behind the wait (OK, the sheet list, Escape), then cancels.
    reader.when(Command::XlsSheet, "BetaSheet", Act::Hang);
    QString what;
    bool modal = false, behindStillOpen = false;
    int startedMeanwhile = -1;
    // The watch acts once the hanging reader has had its request.
    WaitDialogWatch watch([&](QDialog* wait) {
        modal = wait->windowModality() == Qt::ApplicationModal && QApplication::activeModalWidget() == wait;
        what = wait->findChild<QLabel*>(QStringLiteral("readerWaitFile"))->text();
        clickThroughWindow(button(&dlg, QStringLiteral("OK")));
        clickThroughWindow(dlg.sheetComboBox());
        QTest::keyClick(dlg.windowHandle(), Qt::Key_Escape);
        QTest::qWait(50);
        behindStillOpen = dlg.isVisible() && QApplication::activeModalWidget() == wait;
        startedMeanwhile = reader.requests() - requests - 1;
        WaitDialogWatch::cancel(wait);
    }, QString(), [&] { return reader.requests() > requests; });
    BoxCatcher boxes;
    dlg.sheetComboBox()->setCurrentIndex(1);
    QVERIFY(watch.seen());
    QVERIFY(modal);
    QCOMPARE(what, QStringLiteral("Reading book.xls…"));
    QVERIFY(behindStillOpen);
    QCOMPARE(startedMeanwhile, 0);

    // Nothing said; the dialog as it was: the first sheet chosen and shown,
    // with its marks; nothing added to the project.
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.sheetComboBox()->currentText(), QStringLiteral("AlphaSheet"));
    QCOMPARE(dlg.model(), shown);
    QCOMPARE(dlg.cellGrid().rowCount(), grid.rowCount());
    QCOMPARE(dlg.cellGrid().at(1, 2), grid.at(1, 2));
    QCOMPARE(dlg.lineMarks().rowNameCols, marks.rowNameCols);
    QCOMPARE(dlg.lineMarks().colNameRows, marks.colNameRows);
    QCOMPARE(p.children(), 1);
    QVERIFY(!QApplication::activeModalWidget());

    // Choosing the sheet again reads it.
    reader.readAll();
    dlg.sheetComboBox()->setCurrentIndex(1);
    QCOMPARE(dlg.cellGrid().rowCount(), 3);
    QCOMPARE(dlg.cellGrid().at(2, 1).toDouble(), 12.0);
}

void TestGuiReaderWait::failuresSayWhatHappened_data()
{
    QTest::addColumn<int>("act");
    QTest::addColumn<QString>("text");
    QTest::newRow("killed") << int(Act::Kill)
                            << "The workbook could not be read: its reader was killed before it had answered.";
    QTest::newRow("crashed on the file") << int(Act::Crash) << "The workbook is damaged and cannot be read.";
    QTest::newRow("wrong answer") << int(Act::Garbage) << "The workbook is damaged and cannot be read.";
}

void TestGuiReaderWait::failuresSayWhatHappened()
{
    QFETCH(int, act);
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString book = writeTemp(dir, QStringLiteral("book.xls"), twoSheets());
    ReaderStandIn reader;
    reader.when(Command::XlsSheet, "AlphaSheet", Act(act));
    Project p(0x20a000);
    BoxCatcher boxes;
    loadDataFromExcelDlg2 dlg(book, &p.root);
    QCOMPARE(boxes.texts, QStringList{text});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
    // No sheet shown, none added; the sheets are listed, and another reads.
    QVERIFY(!dlg.model());
    QCOMPARE(dlg.sheetComboBox()->count(), 2);
    QCOMPARE(p.children(), 1);
    dlg.sheetComboBox()->setCurrentIndex(1);
    QVERIFY(dlg.model());
    QCOMPARE(dlg.cellGrid().rowCount(), 3);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestGuiReaderWait::silentReaderIsEnded()
{
    // The second sheet's reader stops answering: the reading gives up on it
    // and says so. No sheet shown, none added; the first sheet reads again.
    QTemporaryDir dir;
    const QString book = writeTemp(dir, QStringLiteral("book.xls"), twoSheets());
    ReaderStandIn reader;
    Project p(0x20a000);
    BoxCatcher boxes;
    loadDataFromExcelDlg2 dlg(book, &p.root);
    QVERIFY(dlg.model());
    reader.when(Command::XlsSheet, "BetaSheet", Act::Hang);
    {
        ReaderStandIn::ShortIdle giveUp;
        dlg.sheetComboBox()->setCurrentIndex(1);
    }
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The workbook could not be read in time: its reader stopped "
                                                     "answering and was ended. The file may be damaged.")});
    QCOMPARE(boxes.titles, QStringList{QStringLiteral("Warning!")});
    QVERIFY(!dlg.model());
    QCOMPARE(p.children(), 1);
    dlg.sheetComboBox()->setCurrentIndex(0);
    QVERIFY(dlg.model());
    QCOMPARE(dlg.cellGrid().rowCount(), 2);
    QCOMPARE(boxes.texts.size(), 1);
}

void TestGuiReaderWait::cancelledOpeningOpensNoDialog()
{
    // The user chooses Excel, then the workbook; its sheets take too long
    // to list and the user cancels: no import dialog, no message, the
    // project as it was.
    QTemporaryDir dir;
    const QString book = writeTemp(dir, QStringLiteral("slow.xls"), twoSheets());
    ReaderStandIn reader;
    reader.when(Command::XlsSheets, "slow.xls", Act::Hang);
    MainWindowNew w;
    w.show();
    QVERIFY(w.project());
    const int nodes = w.project()->GetChildren().size();
    ModalDriver driver;
    driver.thenFile(book);
    bool importShown = false;
    struct ShowSpy : QObject
    {
        bool* shown;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<loadDataFromExcelDlg2*>(o))
                *shown = true;
            return false;
        }
    } spy;
    spy.shown = &importShown;
    qApp->installEventFilter(&spy);
    WaitDialogWatch watch(&WaitDialogWatch::cancel);
    BoxCatcher boxes;
    QCOMPARE(w.dispatchDataFileType(DataFileType::Excel), int(QDialog::Rejected));
    qApp->removeEventFilter(&spy);
    QVERIFY(driver.done());
    QVERIFY(watch.seen());
    QVERIFY(!importShown);
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(w.project()->GetChildren().size(), nodes);
    QVERIFY(w.isVisible());
}

void TestGuiReaderWait::matlabReadingCancelledOrKilled()
{
    QTemporaryDir dir;
    QFile good(dataFile(QStringLiteral("mat/test_file_hdf5.mat")));
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QString file = writeTemp(dir, QStringLiteral("slow.mat"), good.readAll());
    ReaderStandIn reader;
    Project p(0x201000); // PCA: no Y
    loadDataFromMatlabDlg dlg(file, &p.root);
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg, kPatientMs));
    const int d = dlg.xPicker()->findText(QStringLiteral("d (5x10)"));
    QVERIFY(d > 0);
    dlg.xPicker()->setCurrentIndex(d);
    BoxCatcher boxes;

    // Reading d hangs: Cancel leaves the dialog open, as it was, and silent.
    reader.when(Command::MatRead, "d", Act::Hang);
    WaitDialogWatch cancelIt(&WaitDialogWatch::cancel);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QVERIFY(cancelIt.seen());
    QVERIFY(boxes.texts.isEmpty());
    QVERIFY(dlg.isVisible());
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QCOMPARE(dlg.xPicker()->currentIndex(), d);
    QCOMPARE(p.children(), 1);

    // Its reader killed: the user is told so, the dialog stays.
    reader.when(Command::MatRead, "d", Act::Kill);
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The file slow.mat could not be read: its MATLAB 7.3 reader "
                                                     "was killed before it had answered. Nothing was imported.")});
    QVERIFY(dlg.isVisible());
    QCOMPARE(p.children(), 1);

    // Read at last.
    reader.readAll();
    QTest::mouseClick(button(&dlg, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QCOMPARE(p.children(), 2);
    auto* m = qobject_cast<NodeMatrix*>(p.root.GetChildren().last());
    QVERIFY(m);
    QCOMPARE(int(m->getMat()->n_rows), 5);
}

void TestGuiReaderWait::folderImportCancels()
{
    QTemporaryDir dir;
    writeTemp(dir, QStringLiteral("a.xls"), oneSheet(2));
    writeTemp(dir, QStringLiteral("b.xls"), oneSheet(3));
    nodePreferenceValue::Instance()->getBasicSet()->setOpenPath(dir.path());
    ReaderStandIn reader;
    // From the start: a box about a (its reading failed) is told and closed,
    // never left waiting for a hand.
    BoxCatcher boxes;
    NodeMatrix target(QStringLiteral("Data"));
    loadFileFromFoldDlg d(&target);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d, kPatientMs));
    auto* files = d.findChild<QComboBox*>(QStringLiteral("comboBox_fileNames"));
    auto* sameForAll = d.findChild<QCheckBox*>(QStringLiteral("checkBox_sameSetting"));
    QTreeWidget* list = d.folderTree()->fileList();
    for (const char* name : {"a.xls", "b.xls"})
        list->findItems(QLatin1String(name), Qt::MatchExactly | Qt::MatchRecursive).value(0)->setCheckState(0, Qt::Checked);
    QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('|'))));
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->currentText(), QStringLiteral("a.xls"));
    QAbstractItemModel* shownA = d.previewModel();
    QCOMPARE(shownA->rowCount(), 2);
    reader.when(Command::XlsSheet, "b.xls", Act::Hang);

    // Choosing b, whose reading the user cancels: back on a, its preview.
    {
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        files->setCurrentIndex(1);
        QVERIFY(cancelIt.seen());
    }
    QCOMPARE(files->currentText(), QStringLiteral("a.xls"));
    QCOMPARE(d.previewModel(), shownA);
    QVERIFY(boxes.texts.isEmpty());

    // Apply to all files: a is read, b's reading cancelled. Nothing added,
    // both files listed again, a shown; the user is told which file.
    sameForAll->setChecked(true);
    {
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        QVERIFY(!d.btnAppRespond());
        QVERIFY(cancelIt.seen());
    }
    QVERIFY(target.isMatEmpty());
    QVERIFY(!d.isApplied());
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->currentText(), QStringLiteral("a.xls"));
    QCOMPARE(d.previewModel(), shownA);
    QCOMPARE(boxes.texts,
             QStringList{QStringLiteral("The reading of b.xls was cancelled. Nothing was added to the matrix.")});

    // Apply to a alone: a is added; the next file's reading cancelled leaves
    // an empty preview (nothing of a may be added twice), and says so.
    sameForAll->setChecked(false);
    boxes.texts.clear();
    {
        WaitDialogWatch cancelIt(&WaitDialogWatch::cancel, QStringLiteral("b.xls"));
        QVERIFY(d.btnAppRespond());
        QVERIFY(cancelIt.seen());
    }
    QCOMPARE(target.rowCount(), 2);
    QCOMPARE(files->count(), 1);
    QCOMPARE(files->currentText(), QStringLiteral("b.xls"));
    QCOMPARE(d.previewModel()->rowCount(), 0);
    QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("pushButton_Apply"))->isEnabled());
    QCOMPARE(boxes.texts, QStringList{QStringLiteral("The reading of b.xls was cancelled.")});
}

QTEST_MAIN(TestGuiReaderWait)
#include "test_gui_reader_wait.moc"
