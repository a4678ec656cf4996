// The earlier main window's data-file commands (folder loads, table import,
// new matrix, node import, the JCAMP-DX check) and its dialog launchers
// (method dialogs with and without the pane's node, batches, the custom
// plot), each slot called by name as nothing in the program calls them.
#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "batch/batchDlg.h"
#include "batch/modifyBatchNodeDlg.h"
#include "import/selectMatrixForLoadDataDlg.h"
#include "app/MainWindowNew.h"
#include "legacy/MainWindow.h"
#include "modeling/ModelDlg_PCA.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "plot2d/dialogs/CustomerPlotWidget.h"
#include "plot2d/dialogs/ExternalItemWidget.h"
#include "pretreat/PretreatBaseDialog.h"
#include "pretreat/SamplePartitionBaseDialog.h"
#include "project/ImportNodeDlg.h"
#include "project/ProjectTreePan.h"
#include "project/ProjectTreeView.h"
#include "projectmodel/ProjectTreeModel.h"
#include "tables/insertDataMatrixDlg.h"
#include "workflow/UserWizard.h"

using namespace KVB::Interfaces;

namespace {

// Looks the slot up by name in the meta-object, which also reaches slots that are not public.
// invokeMethod returns false when no slot of that name without arguments exists, so a renamed slot
// fails the surrounding QVERIFY at run time, not the build. The direct connection runs the slot
// before call() returns.
bool call(MainWindow& w, const char* slot)
{
    return QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection);
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    // WriteOnly truncates, so the data rows of a test can reuse one file name. A short write
    // counts as failure, and the QFile destructor flushes and closes the file before the caller
    // goes on.
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QStringList describe(const NodeBase* root)
{
    // One string per node in tree order, with the GUID included, so two snapshots are equal only
    // when the same nodes stand in the same order. A node replaced by a copy with another GUID
    // would show up as a difference.
    QStringList out;
    for (const NodeBase* n : root->GetChildrenAll())
        out << QStringLiteral("%1|%2|%3").arg(n->GetName()).arg(n->GetNodeType()).arg(n->GetGUID());
    return out;
}

// Records the class of the next modal dialog and closes it.
ModalDriver::Handler recordAndReject(QStringList* seen)
{
    // The list is captured as a pointer and filled when the dialog appears, so it must still exist
    // when the handler runs.
    return [seen](QWidget* w) {
        *seen << QLatin1String(w->metaObject()->className());
        // A modal widget that is not a QDialog is recorded but left open.
        if (auto* d = qobject_cast<QDialog*>(w))
            d->reject();
    };
}

// The texts of a launcher list, a family's sub-menu as "family/method".
QStringList texts(const QList<QAction*>& actions)
{
    // An action A whose sub-menu holds B and C gives "A/B" and "A/C". The family's own text never
    // stands alone, and a family with an empty sub-menu leaves no entry.
    QStringList out;
    for (const QAction* a : actions) {
        if (a->menu())
            for (const QAction* m : a->menu()->actions())
                out << a->text() + QLatin1Char('/') + m->text();
        else
            out << a->text();
    }
    return out;
}

// A window whose project holds the gasoline matrix, chosen in the tree.
struct GasolineWindow
{
    MainWindow w;
    NodeMatrix* matrix = nullptr;
    GasolineWindow()
    {
        // The matrix is added to the project directly, not through the model, so the reset makes
        // attached views drop their indexes and read the tree again. The index of the matrix is
        // taken only after endResetModel, because a reset invalidates earlier ones.
        w.treeModel()->beginResetModel();
        matrix = TestFixtures::loadGasoline(w.getProject());
        w.treeModel()->endResetModel();
        // A failed load leaves matrix null and nothing is selected, so a test has to check
        // g.matrix before it uses the window.
        if (matrix)
            view()->setCurrentIndex(w.treeModel()->indexOfNode(matrix));
    }
    ProjectTreeView* view() { return w.projectPane()->treeView(); }
};

} // namespace

// Qt Test runs initTestCase first, then each other private slot as a test; a slot ending in _data
// supplies the rows for the test of the same name. Every test builds its own window, so only the
// two temporary directories and process-wide state such as the preferences carry over between
// tests.
class TestMainWindowLegacyCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void loadDataChooserCancelled();
    void loadDataIntoNewOrExistingMatrix();
    void wizardLinksReachTheCommands();
    void asciiFileOpensTableImport();
    void newMatrixOpensItsWindow();
    void jcampDxCheck_data();
    void jcampDxCheck();
    void importNode_data();
    void importNode();
    void methodDialogsPreselectAfterPaneClick_data();
    void methodDialogsPreselectAfterPaneClick();
    void methodListsMatchTheMainWindow();
    void modelingListBuildsAModel();
    void batchDialogsOpenOnTheGivenBatch();
    void customPlot();

private:
    // Takes the place of the user's settings folder. QTemporaryDir removes its directory when the
    // test object is destroyed.
    QTemporaryDir m_settings;
    // Holds the input files the tests write. It is shared by all rows, so a file name used again
    // is overwritten.
    QTemporaryDir m_files;
};

void TestMainWindowLegacyCommands::initTestCase()
{
    // Test mode sends the standard paths to separate test locations. It has to be set before the
    // first window is built, since code that has already asked for a path keeps the old answer.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid() && m_files.isValid());
    // Both formats are redirected, as setPath works per format. It has no effect on QSettings
    // objects that already exist, which is why this comes before any window.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestMainWindowLegacyCommands::loadDataChooserCancelled()
{
    MainWindow w;
    ModalDriver driver;
    QStringList seen;
    driver.then(recordAndReject(&seen));
    driver.then(recordAndReject(&seen));   // would catch a folder dialog
    QVERIFY(call(w, "loadData"));
    // One handler is meant to stay unused, so the test cannot wait for the driver to finish. It
    // gives a second dialog a fixed 200 ms to appear instead.
    QTest::qWait(200);
    // The whole list is compared: a second entry would mean that the folder dialog opened although
    // the chooser was rejected.
    QCOMPARE(seen, QStringList{QStringLiteral("selectMatrixForLoadDataDlg")});
    QVERIFY(w.getProject()->GetChildren().isEmpty());
}

void TestMainWindowLegacyCommands::loadDataIntoNewOrExistingMatrix()
{
    GasolineWindow g;
    QVERIFY(g.matrix);
    // Snapshot of the tree with only the matrix loaded; both halves of the test must end with
    // exactly these nodes.
    const QStringList before = describe(g.w.getProject());
    BoxCatcher boxes;
    ModalDriver driver;
    QStringList seen;
    // "Create New Data", then the folder dialog cancelled: no message, no node.
    driver.then([&seen](QWidget* w) {
        seen << QLatin1String(w->metaObject()->className());
        auto* chooser = qobject_cast<selectMatrixForLoadDataDlg*>(w);
        // A failing QVERIFY returns from the handler only, not from the test function, so the
        // checks after the slot call still run.
        QVERIFY(chooser);
        // Entry 0 stands for new data and is the default, even though the tree's current node is a
        // matrix that could take the data.
        QCOMPARE(chooser->matrixCombo()->currentIndex(), 0);
        chooser->slot_ok();
    });
    driver.then(recordAndReject(&seen));
    QVERIFY(call(g.w, "loadData"));
    QTRY_VERIFY(driver.done());
    // The order matters: the folder dialog may follow only once the chooser has been accepted.
    QCOMPARE(seen, (QStringList{QStringLiteral("selectMatrixForLoadDataDlg"), QStringLiteral("loadFileFromFoldDlg")}));
    QCOMPARE(describe(g.w.getProject()), before);
    QVERIFY(boxes.texts.isEmpty());

    // Into the matrix that already holds data: refreshed and selected, though
    // the folder dialog was cancelled.
    g.view()->setCurrentIndex(QModelIndex());
    driver.then([&](QWidget* w) {
        auto* chooser = qobject_cast<selectMatrixForLoadDataDlg*>(w);
        QVERIFY(chooser);
        // The combo keeps each matrix's GUID as item data, so the entry is found by identity and
        // does not depend on its position or on the displayed name.
        chooser->matrixCombo()->setCurrentIndex(chooser->matrixCombo()->findData(g.matrix->GetGUID()));
        chooser->slot_ok();
    });
    driver.then(recordAndReject(&seen));
    QVERIFY(call(g.w, "loadData"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(describe(g.w.getProject()), before);
    // The current index was cleared before this call, so the matrix can be current again only
    // because the command selected it. Without the clearing, the selection made by GasolineWindow
    // would satisfy this check.
    QCOMPARE(g.view()->currentNode(), static_cast<NodeBase*>(g.matrix));
    QVERIFY(boxes.texts.isEmpty());
}

// The user guide's links are made by slot name; they reach these commands.
void TestMainWindowLegacyCommands::wizardLinksReachTheCommands()
{
    MainWindow w;
    // The guide is asked for first because userWizard() is used as the source of the signals below
    // and must not be null.
    QVERIFY(call(w, "showUserGuid"));
    QVERIFY(w.userWizard());
    ModalDriver driver;
    QStringList seen;
    // The handler is queued ahead of the signal, because the dialog can already be waiting for an
    // answer before the emit returns.
    driver.then(recordAndReject(&seen));
    emit w.userWizard()->importDataFromFoldSignal();
    driver.then(recordAndReject(&seen));
    emit w.userWizard()->applyBatchSignal();
    QTRY_VERIFY(driver.done());
    // One list collects both dialogs, so its order also shows which signal led to which command.
    QCOMPARE(seen, (QStringList{QStringLiteral("selectMatrixForLoadDataDlg"), QStringLiteral("batchDlg")}));
    w.userWizard()->hide();
}

void TestMainWindowLegacyCommands::asciiFileOpensTableImport()
{
    MainWindow w;
    // The file sits in a sub-folder so that its folder differs from m_files.path(). The second
    // half sets the open path to the latter and can then tell an untouched path from one that was
    // moved again.
    QDir(m_files.path()).mkpath(QStringLiteral("ascii"));
    const QString file = m_files.path() + QStringLiteral("/ascii/t.csv");
    QVERIFY(writeAll(file, "a,b\n1,2\n3,4\n"));
    ModalDriver driver;
    QStringList seen;
    // The file dialog is answered first and the import dialog second; handlers are used in the
    // order they are queued.
    driver.thenFile(file);
    driver.then(recordAndReject(&seen));
    QVERIFY(call(w, "slot_loadASCIIFile"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(seen, QStringList{QStringLiteral("loadDataFromExcelDlg2")});
    // The remembered path is the folder of the chosen file, not the file: choosing
    // ".../ascii/t.csv" leaves ".../ascii". It is stored even though the import dialog was then
    // rejected.
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), m_files.path() + QStringLiteral("/ascii"));
    QVERIFY(w.getProject()->GetChildren().isEmpty());

    // No file chosen: nothing else opens and the folder stays.
    nodePreferenceValue::Instance()->getBasicSet()->setOpenPath(m_files.path());
    // An empty name stands for a cancelled file dialog. The handler queued after it is there only
    // to catch an import dialog that should not open.
    driver.thenFile(QString());
    driver.then(recordAndReject(&seen));
    QVERIFY(call(w, "slot_loadASCIIFile"));
    // As that last handler should stay unused, a fixed wait replaces the wait for the driver.
    QTest::qWait(200);
    // The single entry is the one from the first half; a second would mean the import dialog
    // opened without a file.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), m_files.path());
}

void TestMainWindowLegacyCommands::newMatrixOpensItsWindow()
{
    MainWindow w;
    ModalDriver driver;
    driver.then([](QWidget* m) {
        auto* dlg = qobject_cast<insertDataMatrixDlg*>(m);
        QVERIFY(dlg);
        // Both sizes are set before the click, since the click on OK closes the dialog and hands
        // them over.
        dlg->rowsBox()->setValue(3);
        dlg->colsBox()->setValue(4);
        dlg->okButton()->click();
    });
    QVERIFY(call(w, "slot_inertDataMatrix"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(w.getProject()->GetChildren().size(), 1);
    auto* made = qobject_cast<NodeMatrix*>(w.getProject()->GetChildren().first());
    QVERIFY(made);
    // Adding the node to the project is only part of the command: it must also open a sub-window
    // for the matrix and make it current in the tree.
    QVERIFY(w.findMdiSubWindow(made));
    QCOMPARE(w.projectPane()->treeView()->currentNode(), static_cast<NodeBase*>(made));

    // Cancel adds nothing.
    driver.then([](QWidget* m) { qobject_cast<insertDataMatrixDlg*>(m)->cancelButton()->click(); });
    QVERIFY(call(w, "slot_inertDataMatrix"));
    QTRY_VERIFY(driver.done());
    // Still 1, the matrix made in the first half.
    QCOMPARE(w.getProject()->GetChildren().size(), 1);
}

void TestMainWindowLegacyCommands::jcampDxCheck_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("warned");
    // A block with exactly one title line. Joined to itself it gives the two-title case, with
    // nothing else changed.
    const QByteArray block = "##TITLE=a\n##JCAMP-DX=4.24\n##XYDATA=(X++(Y..Y))\n1 2 3\n##END=\n";
    // The rows fix the rule of the check: exactly one upper-case "##TITLE=" passes. None, two, or
    // one in lower case lead to the warning.
    QTest::newRow("no title") << QByteArray("##JCAMP-DX=4.24\n##END=\n") << true;
    QTest::newRow("one title") << block << false;
    QTest::newRow("two titles") << block + block << true;
    QTest::newRow("lower-case title") << QByteArray("##title=a\n") << true;
}

void TestMainWindowLegacyCommands::jcampDxCheck()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, warned);
    MainWindow w;
    const QString file = m_files.path() + QStringLiteral("/check.dx");
    QVERIFY(writeAll(file, text));
    ModalDriver driver;
    QString title, message;
    driver.thenFile(file);
    // The message handler is queued for the warned rows only. Queued for the good row, it would
    // never be used and the wait for the driver would time out.
    if (warned)
        driver.thenMessage(&title, &message);
    // The expected warning is taken by the driver, so this list has to stay empty in the warned
    // rows too.
    BoxCatcher late;   // a box nobody expected
    QVERIFY(call(w, "slot_loadJCAMP_DXFile"));
    QTRY_VERIFY(driver.done());
    // Leaves time for a box that comes up after the driver has finished.
    QTest::qWait(100);
    QVERIFY(late.texts.isEmpty());
    if (warned) {
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(message, QStringLiteral("Data Loaded in Failure."));
    }
    // Holds for the good row as well: the command checks the file and adds no node, whatever the
    // outcome.
    QVERIFY(w.getProject()->GetChildren().isEmpty());
}

void TestMainWindowLegacyCommands::importNode_data()
{
    QTest::addColumn<bool>("valid");
    QTest::newRow("project file") << true;
    QTest::newRow("not a project file") << false;
}

// A file that does not parse still opens the dialog, with nothing to pick.
void TestMainWindowLegacyCommands::importNode()
{
    QFETCH(bool, valid);
    const QString file = m_files.path() + QStringLiteral("/other.nzk");
    if (valid) {
        // The project lives only inside this block and is gone before the window is built, so
        // whatever the dialog offers has been read from the file.
        NodeProject other(QStringLiteral("Other"), nullptr);
        QVERIFY(TestFixtures::loadGasoline(&other, QStringLiteral("spectra")));
        QVERIFY(ProjectFile::save(&other, file).ok());
    } else {
        // Malformed on purpose: elements left open and control characters in the text. The space
        // after \x02 ends the hex escape; a hex digit in its place would be read as part of the
        // number.
        QVERIFY(writeAll(file, "<OrvaneProject><unclosed>\x01\x02 garbage"));
    }
    MainWindow w;
    ModalDriver driver;
    QString status;
    // Starts at -1 so that a handler that never ran is not mistaken for an empty tree, which gives
    // 0.
    int offered = -1;
    driver.thenFile(file);
    driver.then([&](QWidget* m) {
        // Read while the dialog is up, as the message must already be there when the user sees the
        // empty tree.
        status = w.statusBar()->currentMessage();
        auto* dlg = qobject_cast<ImportNodeDlg*>(m);
        QVERIFY(dlg);
        offered = dlg->fileTree()->topLevelItemCount();
        dlg->reject();
    });
    QVERIFY(call(w, "slot_importNodeFromFile"));
    QTRY_VERIFY(driver.done());
    // A readable file gives one top-level item, its project, with the matrix below it; an
    // unreadable one gives none.
    QCOMPARE(offered, valid ? 1 : 0);
    // Comparing two truth values checks both directions: the message must appear for the bad file
    // and must not appear for the good one.
    QCOMPARE(status == QStringLiteral("Invalid File Format"), !valid);
    QVERIFY(w.getProject()->GetChildren().isEmpty());
}

void TestMainWindowLegacyCommands::methodDialogsPreselectAfterPaneClick_data()
{
    // The second column is the number of entries expected in the dialog's chosen list once the
    // pane has been clicked: 1 when the dialog takes over the pane's node, 0 when it does not.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("afterClick");
    QTest::newRow("SNV") << QByteArray("pop_SNVDialog") << 1;
    QTest::newRow("MSC") << QByteArray("pop_MSCDialog") << 1;
    QTest::newRow("Kennard-Stone") << QByteArray("pop_SamplePartition_KS_Dialog") << 1;
    QTest::newRow("random partition") << QByteArray("pop_SamplePartition_Random_Dialog") << 1;
    // The one dialog here that opens with an empty list even after the click.
    QTest::newRow("Savitzky-Golay smoothing") << QByteArray("pop_SGDialog") << 0;
}

void TestMainWindowLegacyCommands::methodDialogsPreselectAfterPaneClick()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, afterClick);
    GasolineWindow g;
    QVERIFY(g.matrix);
    ModalDriver driver;
    // Queues a handler that stores the length of the next dialog's chosen list through the pointer
    // and then rejects the dialog.
    auto chosenCount = [&driver](int* count) {
        driver.then([count](QWidget* m) {
            QListWidget* list = nullptr;
            // The two dialog families have separate base classes, so both are tried. A dialog of
            // neither kind gives -1, which cannot be confused with an empty list.
            if (auto* p = qobject_cast<PretreatBaseDialog*>(m))
                list = p->chosenList();
            else if (auto* s = qobject_cast<SamplePartitionBaseDialog*>(m))
                list = s->chosenList();
            *count = list ? list->count() : -1;
            if (auto* d = qobject_cast<QDialog*>(m))
                d->reject();
        });
    };
    int before = -1, after = -1;
    chosenCount(&before);
    QVERIFY(call(g.w, slot.constData()));
    QTRY_VERIFY(driver.done());
    // Empty although the matrix is already the tree's current node: being current is not enough,
    // the click slot must have run.
    QCOMPARE(before, 0);

    // Stands in for a mouse click on the pane. From here on the same slot is expected to pass the
    // node to its dialog.
    QVERIFY(call(g.w, "slot_projectPanClicked"));
    chosenCount(&after);
    QVERIFY(call(g.w, slot.constData()));
    QTRY_VERIFY(driver.done());
    QCOMPARE(after, afterClick);
    // Only the matrix: opening and rejecting the dialogs twice adds no node.
    QCOMPARE(g.w.getProject()->GetChildren().size(), 1);
}

// Both windows offer the same four launcher lists.
void TestMainWindowLegacyCommands::methodListsMatchTheMainWindow()
{
    MainWindow earlier;
    MainWindowNew current;
    // Each pair holds the earlier window's texts, then the current window's. The checks below use
    // the positions: 0 is sample partition, 1 pretreatment, 2 variable selection, 3 modelling.
    const QList<QPair<QStringList, QStringList>> lists{
        {texts(earlier.samplePartitionActions()), texts(current.samplePartitionActions())},
        {texts(earlier.pretreatActions()), texts(current.pretreatActions())},
        {texts(earlier.varSelectActions()), texts(current.varSelActions())},
        {texts(earlier.modelingActions()), texts(current.modelingActions())},
    };
    for (const auto& l : lists) {
        // Two empty lists would compare equal, so each must hold something before the comparison
        // means anything. The comparison also covers the order of the entries.
        QVERIFY(!l.first.isEmpty());
        QCOMPARE(l.first, l.second);
    }
    // Names a few known entries, because an entry lost from both windows would still leave the
    // lists equal.
    QVERIFY(lists[0].first.contains(QStringLiteral("Kennard-Stone")));
    QVERIFY(lists[1].first.contains(QStringLiteral("airPLS with Manual Operation for Baseline Correction")));
    QVERIFY(lists[3].first.contains(QStringLiteral("HCA")));
    // With the window as parent, the actions are deleted together with it, so no caller may keep
    // them longer.
    for (QAction* a : earlier.modelingActions())
        QCOMPARE(a->parent(), &earlier);
}

// A model entry of the earlier window opens its set-up dialog with the
// pane's node once the pane was clicked, builds the model and selects it.
void TestMainWindowLegacyCommands::modelingListBuildsAModel()
{
    GasolineWindow g;
    QVERIFY(g.matrix);
    QAction* pca = nullptr;
    for (QAction* a : g.w.modelingActions())
        if (a->text() == QStringLiteral("PCA"))
            pca = a;
    QVERIFY(pca);
    // Must come before the trigger; it is what makes the set-up dialog start with the pane's node.
    QVERIFY(call(g.w, "slot_projectPanClicked"));

    // Serves as result and as flag: -1 until the dialog has been seen, afterwards the number of
    // training entries, which is 0 or more.
    int chosen = -1;
    QStringList boxes;
    QTimer poll;
    poll.setInterval(20);
    // trigger() does not return while the dialog is open, so the answers come from this timer,
    // which fires in the dialog's own event loop every 20 ms.
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Boxes are closed so the run can go on, but their texts are kept and make the test
            // fail below with the message in its output.
            boxes << box->text();
            box->done(QMessageBox::Ok);
        } else if (auto* d = qobject_cast<ModelDlg_PCA*>(modal)) {
            // Seeing the dialog after OK was pressed means it refused to close. Rejecting it lets
            // trigger() return, so the test fails and does not hang.
            if (chosen >= 0) {
                d->reject();
                return;
            }
            chosen = d->listWidget(ModelBaseDialog::TrainingPanel)->count();
            d->okButton()->click();
        }
    });
    poll.start();
    pca->trigger();
    poll.stop();
    // The training list held one entry when the dialog opened, before anything was added by hand.
    QCOMPARE(chosen, 1);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1String(" | "))));
    const QList<NodeBase*> children = g.w.getProject()->GetChildren();
    // The matrix plus the new model. The model comes last, and the tree must have moved its
    // current index there.
    QCOMPARE(children.size(), 2);
    const QModelIndex current = g.view()->currentIndex();
    QCOMPARE(g.w.treeModel()->nodeFromIndex(current), children.last());
}

void TestMainWindowLegacyCommands::batchDialogsOpenOnTheGivenBatch()
{
    MainWindow w;
    NodeProject* project = w.getProject();
    // Passing true makes the folder if it is missing, as it is in a new project.
    NodeBase* folder = project->GetSubNode(NodeType::FolderBatches, true);
    QVERIFY(folder);
    // Two batches are needed: the dialog starts on the first by default, so only the second can
    // prove that the argument was used.
    auto* first = new NodeBatchTreatment(QStringLiteral("B1"));
    auto* second = new NodeBatchTreatment(QStringLiteral("B2"));
    QVERIFY(folder->PushBackChildNode(first));
    QVERIFY(folder->PushBackChildNode(second));
    ModalDriver driver;
    QString applied, modified, plain;
    driver.then([&](QWidget* m) {
        auto* dlg = qobject_cast<batchDlg*>(m);
        QVERIFY(dlg);
        applied = dlg->batchCombo()->currentData().toString();
        dlg->reject();
    });
    // Parameter types are matched by name, so the type is written with its full namespace in spite
    // of the using directive above.
    QVERIFY(QMetaObject::invokeMethod(&w, "slot_applyBatch", Qt::DirectConnection,
                                      Q_ARG(KVB::Interfaces::NodeBatchTreatment*, second)));
    QTRY_VERIFY(driver.done());
    QCOMPARE(applied, second->GetGUID());

    driver.then([&](QWidget* m) {
        auto* dlg = qobject_cast<modifyBatchNodeDlg*>(m);
        QVERIFY(dlg);
        modified = dlg->batchCombo()->currentData().toString();
        dlg->reject();
    });
    QVERIFY(QMetaObject::invokeMethod(&w, "slot_modifyBatch", Qt::DirectConnection,
                                      Q_ARG(KVB::Interfaces::NodeBatchTreatment*, second)));
    QTRY_VERIFY(driver.done());
    QCOMPARE(modified, second->GetGUID());

    // Without a batch the dialog starts on its first one.
    driver.then([&](QWidget* m) {
        auto* dlg = qobject_cast<batchDlg*>(m);
        QVERIFY(dlg);
        plain = dlg->batchCombo()->currentData().toString();
        dlg->reject();
    });
    QVERIFY(call(w, "slot_applyBatchNodeDlg"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(plain, first->GetGUID());
}

void TestMainWindowLegacyCommands::customPlot()
{
    GasolineWindow g;
    QVERIFY(g.matrix);
    const QStringList before = describe(g.w.getProject());
    ModalDriver driver;
    // A QPointer turns null when its widget is deleted, which lets the test see that the dialog is
    // really destroyed and not just hidden.
    QPointer<QWidget> dialog;

    // Cancel files nothing, and the dialog goes.
    driver.then([&](QWidget* m) {
        auto* dlg = qobject_cast<CustomerPlotWidget*>(m);
        QVERIFY(dlg);
        dialog = dlg;
        dlg->buttonBox()->button(QDialogButtonBox::Cancel)->click();
    });
    QVERIFY(call(g.w, "slot_createCustomerPlotWidget"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(describe(g.w.getProject()), before);
    // Retried, since the deletion may be carried out only when the event loop runs again.
    QTRY_VERIFY(dialog.isNull());

    // OK with one curve taken: the external plot node is filed and selected.
    driver.then([&](QWidget* m) {
        auto* dlg = qobject_cast<CustomerPlotWidget*>(m);
        QVERIFY(dlg);
        dialog = dlg;
        // The index has to come from the model behind the dialog's own tree view, because an index
        // is valid only for the model that made it.
        auto* model = qobject_cast<ProjectTreeModel*>(dlg->treeView()->model());
        QVERIFY(model);
        dlg->treeView()->setCurrentIndex(model->indexOfNode(g.matrix));
        // The add button takes the tree's current node, so the matrix is selected first, and OK
        // comes last with one curve in place.
        dlg->externalItems().first()->addButton()->click();
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(call(g.w, "slot_createCustomerPlotWidget"));
    QTRY_VERIFY(driver.done());
    QTRY_VERIFY(dialog.isNull());
    // Passing false only looks the folder up, so a null result means that no plot was filed.
    NodeBase* folder = g.w.getProject()->GetSubNode(NodeType::FolderCustomPlots, false);
    QVERIFY(folder);
    QCOMPARE(folder->GetChildren().size(), 1);
    auto* plot = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(folder->GetChildren().first());
    QVERIFY(plot);
    // The first plot gets number 1; the cancelled dialog before it has not used up a number.
    QCOMPARE(plot->GetName(), QStringLiteral("Custom Plot1"));
    QCOMPARE(g.view()->currentNode(), static_cast<NodeBase*>(plot));
}

// Builds the application object and runs the tests. The moc file is included after it because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestMainWindowLegacyCommands)
#include "test_mainwindow_legacy_commands.moc"
