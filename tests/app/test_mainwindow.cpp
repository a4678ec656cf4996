// The main window as a user meets it: start-up state, the project life cycle
// (new, save as, close, reopen from the recent list), failed saves, and the
// start-up switches.
#include <QtTest>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>

#include "support/BoxCatcher.h"
#include "support/RunnerWatch.h"
#include "import/LoadDataSelectFileTypeDlg.h"
#include "app/MainWindowNew.h"
#include "app/MdiChildStartPage.h"
#include "nodes/core/NodeProject.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonSystemPopupBar.h"
#include "app/StartUp.h"
#include "workflow/MainWindowChild.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/commands/NodeCommandPretreatSNV.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "nodes/io/ProjectFile.h"
#include "app/RibbonWindow.h"
#include "app/StepButtonGroup.h"
#include "nodes/workflow/Pattern_ImportData.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "nodes/workflow/Pattern_Validation4New.h"

#include <QActionGroup>
#include <QComboBox>
#include <QPushButton>

#include "batch/batchDlg.h"
#include "batch/modifyBatchNodeDlg.h"
#include "batch/pProcess.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeTypes.h"
#include "project/ProjectTreeView.h"

using namespace KVB::Interfaces;

namespace {

// Answers the next modal dialog when it shows up: a file dialog gets the file
// name, a message box is answered with the button and its text recorded.
class DialogAnswer : public QObject
{
public:
    // Left empty, it makes the answer to a file dialog a reject, as if the user had cancelled.
    QString fileName;
    // Clicked only if the box offers it; a box without this button is accepted instead.
    QMessageBox::StandardButton button = QMessageBox::Ok;
    // Gets one entry for each message box answered. File dialogs leave no entry, so a test can
    // compare the whole list to prove which questions were asked.
    QStringList seenTexts;

    // Call this before the call that opens the dialog: a modal dialog blocks its caller, and the
    // timer can then fire only from the dialog's own event loop. One call answers one dialog; a
    // second dialog needs another call.
    void arm()
    {
        // With this object as context, a pending shot is dropped when the object goes out of
        // scope.
        QTimer::singleShot(50, this, [this] { answer(); });
    }

private:
    void answer()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* fd = qobject_cast<QFileDialog*>(w)) {
            if (fileName.isEmpty()) {
                fd->reject();
            } else {
                // The folder is set first, so the name field needs only the bare file name.
                fd->setDirectory(QFileInfo(fileName).absolutePath());
                if (auto* edit = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    edit->setText(QFileInfo(fileName).fileName());
                // QFileDialog::accept() is protected, so it is reached by name through the
                // meta-object. Queuing lets this handler return before the dialog closes.
                QMetaObject::invokeMethod(fd, "accept", Qt::QueuedConnection);
            }
            return;
        }
        if (auto* mb = qobject_cast<QMessageBox*>(w)) {
            seenTexts << mb->text();
            if (QAbstractButton* b = mb->button(button))
                b->click();
            else
                mb->accept();
            return;
        }
        // Tries again 50 ms later, for as long as the active modal widget is neither a file dialog
        // nor a message box.
        arm(); // not shown yet
    }
};

// A new project opens the file-type chooser for its data; tests of the
// project life cycle go on without data and cancel it.
void cancelNextFileTypeChooser()
{
    // Has no parent and must outlive this function, because the chooser appears only later, inside
    // the call that creates the project. It deletes itself after rejecting one chooser.
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        if (auto* chooser = qobject_cast<LoadDataSelectFileTypeDlg*>(QApplication::activeModalWidget())) {
            chooser->reject();
            // Deleted later rather than at once, since this code runs inside the timer's own
            // signal.
            poll->deleteLater();
        }
    });
    poll->start();
}

// Gathers the save, save as and close actions from both the window and the system button's popup.
// An action found by both searches is listed twice, which does not matter to callers that only
// look at the enabled state.
QList<QAction*> projectActions(MainWindowNew& w)
{
    QList<QAction*> out;
    for (const char* name : {"saveProjectAct", "saveProjectAsAct", "actCloseProject"})
        out << w.findChildren<QAction*>(QLatin1String(name));
    if (auto* popup = w.ribbonBar()->systemButton()->systemPopupBar())
        for (const char* name : {"saveProjectAct", "saveProjectAsAct", "actCloseProject"})
            out << popup->findChildren<QAction*>(QLatin1String(name));
    return out;
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase() first. Tests that need
// a window build their own, but the settings folder, the application style and the global switches
// are shared, so what one test stores there is seen by the next.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void startsWithStartPage();
    void startUpSwitches();
    void newSaveCloseReopen();
    void failedSaveKeepsProject();
    void closeAsksOnlyForWork();
    void themeAndGeometryPersist();
    void newProjectKinds_data();
    void newProjectKinds();
    void startFileRestoresStepPages();
    void applyPretreatmentAddsACopy();
    void applyBatchFromRibbonAndTree();
    void batchDialogsOpenWithoutProjectInformation();

private:
    // The folder is removed with the test object, so it stays available to every test function.
    QTemporaryDir m_settings;
};

// Has to come before the first QSettings object is created, because a changed path does not reach
// objects that exist already.
void TestMainWindow::initTestCase()
{
    // Keep the per-user settings of the tests away from the user's own.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    // The application takes ownership of the style. themeAndGeometryPersist() later casts the
    // application's style back to this class to read the theme.
    QApplication::setStyle(new Qtitan::RibbonStyle);
}

void TestMainWindow::startsWithStartPage()
{
    MainWindowNew w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumetrix"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Ready"));
    QVERIFY(qobject_cast<MdiChildStartPage*>(w.centralTabs()->currentWidget()));
    const QList<QAction*> actions = projectActions(w);
    // Keeps the loop below from passing on an empty or short list: three names looked up in two
    // places give six actions when each is found once.
    QVERIFY(actions.size() >= 5);
    for (QAction* a : actions)
        QVERIFY2(!a->isEnabled(), qPrintable(a->text()));
    QVERIFY(w.projectInfo());
    // The same pair of values as the PLS-DA row in newProjectKinds_data().
    QCOMPARE(w.projectInfo()->getProject_Pattern(), 1);
    QCOMPARE(w.projectInfo()->getModelingType(), 0x20e000);
}

void TestMainWindow::startUpSwitches()
{
    QTemporaryDir folder;
    // Writes the given text as setting.ini, reads it and compares the three switches. A failing
    // check leaves only the lambda, but the test is still marked as failed.
    auto check = [&](const QByteArray& ini, quint16 cores, bool residual, bool t2) {
        QFile f(folder.filePath(QStringLiteral("setting.ini")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(ini);
        // Closing flushes the text to disk before it is read back.
        f.close();
        // Each switch starts at a value other than the expected one (7 is no expected count, the
        // flags are inverted), so a reader that leaves a switch untouched fails even where the
        // default is expected.
        gOpenMP_core_num = 7;
        gCalculate_x_residual = !residual;
        gHotellingT2_limit_F = !t2;
        StartUp::readAlgorithmSwitches(folder.path());
        QCOMPARE(gOpenMP_core_num, cores);
        QCOMPARE(gCalculate_x_residual, residual);
        QCOMPARE(gHotellingT2_limit_F, t2);
    };
    // 65537 is 65536 + 1, so it wraps to 1 in the 16-bit count. A residual value of 2 reads as
    // false, and the missing T2 key gives true.
    check("[CoreDLL]\nparallel_coputer_core_num=65537\ncalculate_x_residual=2\n", 1, false, true);
    // The word "true" does not turn the residual on; of the values tried here, only 1 does. The
    // missing core count gives 0.
    check("[CoreDLL]\ncalculate_x_residual=true\nhotelling_t2_limit_f=0\n", 0, false, false);
    check("[CoreDLL]\nparallel_coputer_core_num=4\ncalculate_x_residual=1\n", 4, true, true);
    // An empty file gives the defaults: 0 cores, no residual, T2 limit on.
    check("", 0, false, true);
    // Puts the defaults back, since these globals outlive this test.
    gOpenMP_core_num = 0;
    gCalculate_x_residual = false;
    gHotellingT2_limit_F = true;

    // 1, 2 and -1 give exactly the two English files, in this order; language 0 brings in Qt's
    // Chinese translation.
    for (int language : {1, 2, -1}) {
        const QStringList files = StartUp::translationFiles(language);
        QCOMPARE(files, (QStringList{"/orvaneqt_en.qm", "/orvaneqtnodes_en.qm"}));
    }
    QVERIFY(StartUp::translationFiles(0).contains(QStringLiteral("/qt_zh_CN.qm")));
}

void TestMainWindow::newSaveCloseReopen()
{
    QTemporaryDir dir;
    // The extra dot shows that only the last suffix is cut off: a.b.nzk must give the project name
    // "a.b", not "a".
    const QString path = dir.filePath(QStringLiteral("a.b.nzk"));
    MainWindowNew w;
    // Started before newProject_PLS(), which does not return while the chooser is open.
    cancelNextFileTypeChooser();
    w.newProject_PLS();
    QVERIFY(w.projectInfo());
    QCOMPARE(w.projectInfo()->getProject_Pattern(), 2);
    QCOMPARE(w.projectInfo()->getModelingType(), 0x20a000);

    DialogAnswer answer;
    answer.fileName = path;
    answer.arm();
    QCOMPARE(w.saveProjectAs(), int(QMessageBox::Ok));
    QVERIFY2(QFileInfo::exists(path), qPrintable(w.projectFileName()));
    QCOMPARE(w.project()->GetName(), QStringLiteral("a.b"));
    QCOMPARE(w.projectFileName(), path);
    // The project just saved stands first in the recent list. value(0) gives an empty string on an
    // empty list, so a missing entry fails the comparison instead of crashing.
    QCOMPARE(w.readSettingsAboutProjectList().value(0), path);

    DialogAnswer no;
    no.button = QMessageBox::No;
    no.arm();
    // Ok reports that the project was closed, even though the question about saving was answered
    // with No.
    QCOMPARE(w.closeProject(), int(QMessageBox::Ok));
    // Comparing the whole list also proves that the question came exactly once. The text has no
    // space before the name, unlike the one asked when the window closes.
    QCOMPARE(no.seenTexts, QStringList{QStringLiteral("Save Changes to the Project\"a.b\"?")});
    QCOMPARE(w.project()->GetName(), QStringLiteral("New Project"));
    QVERIFY(w.projectFileName().isEmpty());

    QCOMPARE(w.openRecentFile(path), int(QMessageBox::Ok));
    QCOMPARE(w.project()->GetName(), QStringLiteral("a.b"));
    QVERIFY(w.projectInfo());
    // The modeling type chosen at creation has survived the save and the reload.
    QCOMPARE(w.projectInfo()->getModelingType(), 0x20a000);
    for (QAction* a : projectActions(w))
        QVERIFY(a->isEnabled());
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File Opened Success."));
}

// Saves once successfully, then makes the same path impossible to write, and checks that name,
// path and project stay as they were.
void TestMainWindow::failedSaveKeepsProject()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    const QString path = dir.filePath(QStringLiteral("sub/good.nzk"));
    MainWindowNew w;
    cancelNextFileTypeChooser();
    w.newProject_PLS();
    DialogAnswer answer;
    answer.fileName = path;
    answer.arm();
    QCOMPARE(w.saveProjectAs(), int(QMessageBox::Ok));

    // The folder of the project file turns into a file: the next save cannot
    // create its file.
    QVERIFY(QDir(dir.path()).rename(QStringLiteral("sub"), QStringLiteral("moved")));
    // An empty file now bears the folder's name, so sub/good.nzk has no folder to be created in.
    QFile blocker(dir.filePath(QStringLiteral("sub")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    DialogAnswer box;
    box.arm();
    // Saves to the known path without a file dialog, so the only dialog to answer is the error
    // box, which gets the default Ok.
    QCOMPARE(w.saveProject(), int(QMessageBox::Abort));
    QCOMPARE(box.seenTexts.size(), 1);
    QVERIFY2(box.seenTexts[0].startsWith(QLatin1String("File Created in Failure.\n")), qPrintable(box.seenTexts[0]));
    QCOMPARE(w.project()->GetName(), QStringLiteral("good"));
    QCOMPARE(w.projectFileName(), path);

    // Closing still asks, and Cancel keeps the project.
    DialogAnswer cancel;
    cancel.button = QMessageBox::Cancel;
    cancel.arm();
    QCOMPARE(w.closeProject(), int(QMessageBox::Cancel));
    QCOMPARE(w.project()->GetName(), QStringLiteral("good"));
}

void TestMainWindow::closeAsksOnlyForWork()
{
    // An untouched new project closes without a question.
    {
        MainWindowNew w;
        // No answer is armed here: a question would leave close() waiting in a modal box instead
        // of returning.
        QVERIFY(w.isUntouchedNewProject());
        QVERIFY(w.close());
    }
    // A project with work asks; Cancel keeps the window open.
    MainWindowNew w;
    QTemporaryDir dir;
    DialogAnswer save;
    save.fileName = dir.filePath(QStringLiteral("work.nzk"));
    cancelNextFileTypeChooser();
    w.newProject_PLS();
    save.arm();
    QCOMPARE(w.saveProjectAs(), int(QMessageBox::Ok));
    // Having just been saved does not make a project untouched again, so the close below still
    // asks.
    QVERIFY(!w.isUntouchedNewProject());
    DialogAnswer cancel;
    cancel.button = QMessageBox::Cancel;
    cancel.arm();
    // QWidget::close() returns false when the close event is ignored, which is how Cancel shows up
    // here.
    QVERIFY(!w.close());
    QCOMPARE(cancel.seenTexts, QStringList{QStringLiteral("Save Changes to the Project \"work\"?")});
    QVERIFY(w.isVisible());
    DialogAnswer no;
    no.button = QMessageBox::No;
    no.arm();
    QVERIFY(w.close());
}

// Each row names the slot to call and the pattern and kind expected from it. The column names and
// types must match the QFETCH lines in newProjectKinds().
void TestMainWindow::newProjectKinds_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("kind");
    QTest::newRow("PLS") << "newProject_PLS" << 2 << 0x20a000;
    QTest::newRow("PLS2") << "newProject_PLS2" << 2 << 0x216000;
    QTest::newRow("SVR") << "newProject_SVR" << 2 << 0x214000;
    QTest::newRow("PLS-DA") << "newProject_PLSDA" << 1 << 0x20e000;
    QTest::newRow("PLS2-DA") << "newProject_PLS2DA" << 1 << 0x217000;
    QTest::newRow("SVC") << "newProject_SVC" << 1 << 0x213000;
    QTest::newRow("PCR") << "newProject_PCR" << 2 << 0x202000;
    QTest::newRow("PCA-MD") << "newProject_PCAMD" << 1 << 0x211000;
    QTest::newRow("PCA") << "newProject_PCA" << 2 << 0x201000;
}

void TestMainWindow::newProjectKinds()
{
    QFETCH(QString, slot);
    QFETCH(int, pattern);
    QFETCH(int, kind);
    MainWindowNew w;
    cancelNextFileTypeChooser();
    // Called by name, so a row with a misspelt slot makes this return false. The call is direct
    // within one thread, so the project is ready on return.
    QVERIFY(QMetaObject::invokeMethod(&w, slot.toLatin1().constData()));
    QVERIFY(w.projectInfo());
    QCOMPARE(w.projectInfo()->getProject_Pattern(), pattern);
    QCOMPARE(w.projectInfo()->getModelingType(), kind);
    QCOMPARE(w.projectInfo()->getUserSelectedModelingType(), kind);
    // One information node, the one the window holds.
    QCOMPARE(w.project()->GetChildren(), (QList<NodeBase*>{w.projectInfo()}));
    // The global pointer must follow the window's current information node, not one left from an
    // earlier row.
    QCOMPARE(gPattern_NodeProjectInfo, w.projectInfo());
    const QList<QPushButton*> buttons = w.stepButtons()->findChildren<QPushButton*>();
    // These new projects have pattern 1 or 2 and hide the last step button;
    // startFileRestoresStepPages() checks that pattern 4 shows it.
    QVERIFY(!buttons.last()->isVisible());
}

// The first window lives in an inner block, so it is closed and destroyed before the second one
// reads what it stored.
void TestMainWindow::themeAndGeometryPersist()
{
    {
        MainWindowNew w;
        QAction* black = nullptr;
        for (QAction* a : w.themeGroup()->actions())
            if (a->objectName() == QLatin1String("Office2007Black"))
                black = a;
        QVERIFY(black);
        black->trigger();
        // Checked before the window closes, so the theme must be stored as soon as it is chosen. A
        // missing key would read as 0, so 1 proves that it was written.
        QCOMPARE(QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane")).value(QStringLiteral("RibbonStyleThemeID")).toInt(), 1);
        auto* style = qobject_cast<Qtitan::RibbonStyle*>(QApplication::style());
        QCOMPARE(int(style->theme()), 1);
        QVERIFY(black->isChecked());
        // The size is compared again after the restart.
        w.setGeometry(120, 130, 900, 650);
        QVERIFY(w.close());
    }
    // Restored at the next start: the theme as start-up reads it, the
    // window's place and size.
    QCOMPARE(StartUp::readTheme(), 1);
    MainWindowNew again;
    QCOMPARE(again.size(), QSize(900, 650));
    QVERIFY(!again.isMaximized());
}

void TestMainWindow::startFileRestoresStepPages()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("steps.nzk"));
    {
        NodeProject p(QStringLiteral("steps"));
        // Pattern 4 makes this a validation project. The two step nodes hang below this node, not
        // directly below the project.
        auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 4, 0x20a000, &p);
        new Pattern_ImportData(QStringLiteral("Import Data"), info);
        new Pattern_Validation4New(QStringLiteral("Validation"), info);
        QVERIFY(ProjectFile::save(&p, path).ok());
    }
    // The path handed to the constructor opens the file during start-up, without a call to
    // openFile().
    MainWindowNew w(path);
    QCOMPARE(w.project()->GetName(), QStringLiteral("steps"));
    // One page for each of the two step nodes; the information node gets none.
    QCOMPARE(w.stepPages().size(), 2);
    QCOMPARE(w.centralTabs()->currentWidget(), w.stepPages().last());
    // The start page went with the first step page.
    for (int i = 0; i < w.centralTabs()->count(); ++i)
        QVERIFY(!qobject_cast<MdiChildStartPage*>(w.centralTabs()->widget(i)));
    // Step 8 of a validation project is shown and current.
    const QList<QPushButton*> buttons = w.stepButtons()->findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 8);
    QVERIFY(buttons.last()->isVisible());
    QVERIFY(buttons.last()->isDown());
    QVERIFY(buttons.first()->isEnabled());

    // A single-node file without project information opens without pages.
    const QString single = dir.filePath(QStringLiteral("single.nzk"));
    {
        NodeProject p(QStringLiteral("single"));
        p.GetSubNode(NodeType::FolderBatches, true);
        QVERIFY(ProjectFile::save(&p, single).ok());
    }
    // Answers No if opening the next file asks about the project still open.
    DialogAnswer no;
    no.button = QMessageBox::No;
    no.arm();
    QCOMPARE(w.openFile(single), int(QMessageBox::Ok));
    QVERIFY(!w.projectInfo());
    QVERIFY(w.stepPages().isEmpty());
    // The buttons fetched for the first file are used again: the window keeps them and only
    // changes which are shown.
    QVERIFY(!buttons.last()->isVisible());
}

namespace {
} // namespace

// The pretreatment runs in the background runner, and the copy it adds
// belongs to the GUI thread.
void TestMainWindow::applyPretreatmentAddsACopy()
{
    MainWindowNew w;
    RunnerWatch runner;
    // Three rows of four values. No row is constant, so each has a standard deviation above 0 to
    // divide by.
    arma::mat values = {{1, 2, 3, 4}, {2, 4, 6, 9}, {0, 1, 0, 1}};
    auto* source = new NodeMatrix(QStringLiteral("raw"), values, true, true, w.project());
    // A deep copy of the values, compared later with tolerance 0, so even the smallest change to
    // the source would be noticed.
    const arma::mat before = *source->getMat();
    // Counted after the source has joined the project, so the one extra child expected later is
    // the copy alone.
    const int children = w.project()->GetChildren().size();

    NodeCommandPretreatSNV snv(QStringLiteral("SNV"));
    QVERIFY(w.applayPretreat(source, &snv));
    QCOMPARE(runner.models, 1);
    QCOMPARE(w.project()->GetChildren().size(), children + 1);
    auto* copy = qobject_cast<NodeMatrix*>(w.project()->GetChildren().last());
    QVERIFY(copy && copy != source);
    // A QObject belongs to the thread that creates it unless it is moved, so a copy made in the
    // runner's thread would fail here.
    QCOMPARE(copy->thread(), w.thread());
    QVERIFY(arma::approx_equal(*source->getMat(), before, "absdiff", 0.0));
    // The copy keeps the row GUIDs of the source, in the same order.
    QCOMPARE(copy->getRowGUIDs(), source->getRowGUIDs());
    // Each row of the copy now has mean 0 and standard deviation 1.
    QVERIFY(arma::abs(arma::mean(*copy->getMat(), 1)).max() < 1e-12);

    // A command that cannot run on this matrix adds nothing.
    NodeCommandPretreatSmoothingSG sg(QStringLiteral("SG"));
    // The parameters are accepted by themselves; it is applying them to this four-column matrix
    // that must return false.
    QVERIFY(sg.setParm(7, 7, 2));
    QVERIFY(!w.applayPretreat(source, &sg));
    QCOMPARE(w.project()->GetChildren().size(), children + 1);
    QVERIFY(!w.applayPretreat(nullptr, &snv));
}

void TestMainWindow::applyBatchFromRibbonAndTree()
{
    MainWindowNew w;
    cancelNextFileTypeChooser();
    QVERIFY(QMetaObject::invokeMethod(&w, "newProject_PCA"));
    NodeBase* folder = w.project()->GetSubNode(NodeType::FolderBatches, true);
    // The two batches differ in name, so the text in the dialog's combo box tells which one it
    // opened on.
    auto* first = new NodeBatchTreatment(QStringLiteral("Batch"), folder);
    first->PushBackChildNode(new NodeCommandPretreatSNV(QStringLiteral("SNV")));
    auto* second = new NodeBatchTreatment(QStringLiteral("Batch1"), folder);
    second->PushBackChildNode(new NodeCommandPretreatSNV(QStringLiteral("SNV")));

    // The Home page's entry opens the dialog on the first batch; the tree's
    // entry on the batch it was asked on.
    QStringList shown;
    // Call it before each action that opens the dialog, since that action blocks until the dialog
    // closes. It notes the title and the selected batch, rejects the dialog, and then its timer
    // deletes itself.
    const auto closeDialog = [&shown] {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll, &shown] {
            if (auto* dlg = qobject_cast<batchDlg*>(QApplication::activeModalWidget())) {
                shown << dlg->windowTitle() + QLatin1Char(':') + dlg->batchCombo()->currentText();
                dlg->reject();
                poll->deleteLater();
            }
        });
        poll->start();
    };
    auto* act = w.findChild<QAction*>(QStringLiteral("applyBatchAct"));
    QVERIFY(act);
    closeDialog();
    act->trigger();
    auto* tree = w.findChild<ProjectTreeView*>();
    QVERIFY(tree);
    closeDialog();
    // Emits the tree's signal directly, in place of a click in its context menu.
    emit tree->signal_applyBatch(second);
    // The order counts: the ribbon's entry comes first with the first batch, then the tree's with
    // the second.
    QCOMPARE(shown, (QStringList{"Apply Batch:Batch", "Apply Batch:Batch1"}));
}

// A project without workflow information (a node saved on its own) takes
// the Home page's batch dialogs all the same: each opens on the project's
// batches.
void TestMainWindow::batchDialogsOpenWithoutProjectInformation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString single = dir.filePath(QStringLiteral("single.nzk"));
    {
        NodeProject p(QStringLiteral("single"));
        auto* batch = new NodeBatchTreatment(QStringLiteral("Stored"), p.GetSubNode(NodeType::FolderBatches, true));
        batch->PushBackChildNode(new NodeCommandPretreatSNV(QStringLiteral("SNV")));
        QVERIFY(ProjectFile::save(&p, single).ok());
    }
    MainWindowNew w;
    DialogAnswer no;
    no.button = QMessageBox::No;
    no.arm();
    QCOMPARE(w.openFile(single), int(QMessageBox::Ok));
    QVERIFY(!w.projectInfo());

    // Pairs each action with the dialog it must open, followed by the batch selected there. The
    // pProcess dialog is recorded by its name alone.
    const QList<QPair<const char*, QString>> cases = {
        {"createBatchAct", QStringLiteral("pProcess")},
        {"modifyBatchAct", QStringLiteral("modifyBatchNodeDlg:Stored")},
        {"applyBatchAct", QStringLiteral("batchDlg:Stored")},
    };
    for (const auto& c : cases) {
        auto* act = w.findChild<QAction*>(QLatin1String(c.first));
        QVERIFY2(act && act->isEnabled(), c.first);
        // Fresh for each case, so the dialog of an earlier case cannot satisfy the comparison.
        QString shown;
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, [poll, &shown] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* d = qobject_cast<pProcess*>(modal)) {
                shown = QStringLiteral("pProcess");
                d->reject();
            } else if (auto* d = qobject_cast<modifyBatchNodeDlg*>(modal)) {
                shown = QStringLiteral("modifyBatchNodeDlg:") + d->batchCombo()->currentText();
                d->reject();
            } else if (auto* d = qobject_cast<batchDlg*>(modal)) {
                shown = QStringLiteral("batchDlg:") + d->batchCombo()->currentText();
                d->reject();
            } else {
                // No expected dialog is open yet; the timer stays alive and looks again in 20 ms.
                return;
            }
            poll->deleteLater();
        });
        poll->start();
        // Returns only once the timer has rejected the modal dialog, so the recorded text is
        // complete when it is compared.
        act->trigger();
        QCOMPARE(shown, c.second);
    }
}

// Creates the QApplication before the test object, as widgets need one. The moc file is included
// after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
