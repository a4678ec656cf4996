// Files from the project tree: a node saved as a project file (with the
// sub-node choice of a model), nodes imported from another project file, and
// matrices exported as text and CSV.
#include <QtTest>

#include <QDialogButtonBox>
#include <QDockWidget>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>
#include <cstring>

#include "project/ImportNodeDlg.h"
#include "app/MainWindowNew.h"
#include "support/ModalDriver.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/ReportMsg.h"
#include "project/SaveModelToFileDlg.h"
#include "TreeTestSupport.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "support/Patience.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;
using TreeTest::Shown;

namespace {

// Stand-ins for the validation and prediction nodes of a model (the node
// library marks them by type code only).
constexpr int kValidationType = 0x306000;
// initTestCase registers this code with the node factory, so a prediction written into a project
// file can be rebuilt when modelSaveChoosesSubNodes reads the file back.
constexpr int kPredictionType = 0x305000;

// Overrides nothing but the type code. The inherited constructors allow both uses here: with a
// name and a parent in the tests, and without arguments in the factory creator.
class FakeValidation : public NodeBase
{
public:
    using NodeBase::NodeBase;
    int GetNodeType() const override { return kValidationType; }
};

// Counterpart of FakeValidation with the other type code. The two codes must stay different, since
// the factory registers one creator for each.
class FakePrediction : public NodeBase
{
public:
    using NodeBase::NodeBase;
    int GetNodeType() const override { return kPredictionType; }
};

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look
// alike. The callers compare with content that is not empty, so a missing file still fails the
// test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Values that need all 17 digits, and names that break naive CSV.
NodeMatrix* awkwardMatrix(NodeBase* parent)
{
    // Two rows of three columns. 1/3 has no short decimal form, 1e-300 needs a three-digit
    // exponent, and the NaN at (1, 2) is expected as an empty cell in the CSV.
    arma::mat v = {{0.1, 1.0 / 3.0, 1e-300}, {-2.5e17, 123456.789012345678, std::nan("")}};
    auto* m = new NodeMatrix(QStringLiteral("awkward"), v, true, true, nullptr);
    // A comma and quotes in one name: the CSV field has to be quoted as a whole and its inner
    // quotes doubled, or the reader sees other cells.
    m->setRowName(0, 0, QStringLiteral("Smith, \"Bob\""));
    // A reader that splits the file at each line break would cut this name into two rows.
    m->setRowName(1, 0, QStringLiteral("line\nbreak"));
    m->setColName(0, 0, QStringLiteral("a,b"));
    // Column 1 gets no name on purpose: csvReadsBackWithPython expects the default title V2
    // between "a,b" and "plain".
    m->setColName(0, 2, QStringLiteral("plain"));
    // One X value per column. 1102/7 has no finite decimal form, so the X row tests the digits as
    // well as the matrix cells do.
    arma::mat x = {{1100.25, 1102.0 / 7.0, 1104}};
    m->setX(x);
    // Comes before setY and setY_Title, which address Y column 0.
    m->fixColTableAppendY();
    m->setY(0, 0, 87.654321987654321);
    m->setY(1, 0, -0.0001);
    m->setY_Title(0, QStringLiteral("RON, \"motor\""));
    // The matrix joins the tree last, when its names, X and Y are complete.
    parent->PushBackChildNode(m);
    return m;
}

} // namespace

// QtTest runs initTestCase first and then the other private slots in the order declared. Each slot
// builds its own tree. Where a menu command opens modal windows, the slot queues the answers on a
// ModalDriver before the right click, in the order in which the windows appear, and then waits for
// driver.done() before it checks results.
class TestProjectTreeFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void savedMatrixOpensAsProject();
    void modelSaveChoosesSubNodes();
    void cancelledSubNodeChoiceKeepsFile();
    void subNodeDialogButtons();
    void importBringsValuesBitIdentical();
    void importRules();
    void csvReadsBackWithPython();
    void textExportLayoutAndNames();
    void subsetExportTakesParentCells();
    void unwritableExportReports();
};

void TestProjectTreeFiles::initTestCase()
{
    // savedMatrixOpensAsProject takes a QSharedPointer<Msg> out of a QSignalSpy, which keeps
    // signal arguments as QVariant. The type has to be known to the meta-type system before that.
    ReportMsg::registerMetaTypes();
    // The cast makes the lambda return NodeBase*; without it the return type would be deduced as
    // FakeValidation*. The creator gives no name, so the names checked after reading must come
    // from the file.
    NodeFactrory::registerType(kValidationType, [] { return static_cast<NodeBase*>(new FakeValidation()); });
    NodeFactrory::registerType(kPredictionType, [] { return static_cast<NodeBase*>(new FakePrediction()); });
}

// Saves one matrix of a project through the context menu, then opens the file in a main window and
// compares name, note, values and the row set below the matrix.
void TestProjectTreeFiles::savedMatrixOpensAsProject()
{
    QTemporaryDir dir;
    // The preferences are one shared instance, so this path stays set after the slot ends. The
    // check further down makes sure that saving into the same folder leaves it as it was.
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path());
    const QString path = dir.filePath(QStringLiteral("spectra.nzk"));
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("spectra"), 5, 4, s.project);
    m->SetNote(QStringLiteral("kept"));
    // Positions count from 0, so {1, 3} stands for the second and fourth row.
    auto* rows = new NodeMatrixRowSet(QStringLiteral("r"), m, QVector<int>{1, 3}, nullptr);
    m->GetSubNode(NodeType::FolderRowSets, true)->PushBackChildNode(rows);
    // A sibling that must not reach the file; the check for a single top-level node after opening
    // would find it.
    TreeTest::matrix(QStringLiteral("other"), 2, 2, s.project);
    s.refresh();

    // The spy exists before the command runs, so a count of 1 means exactly one message for the
    // whole save.
    QSignalSpy reported(ReportMsg::Instance(), &ReportMsg::reportMsg);
    ModalDriver driver;
    QString proposal;
    // Queued before the click because the file dialog is modal. The driver answers with path and
    // stores the name the dialog offered in proposal.
    driver.thenFile(path, &proposal);
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Save")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(QFileInfo(proposal).fileName(), QStringLiteral("spectra.nzk"));
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(reported.count(), 1);
    // The node name is joined to the fixed text without a space: "spectra" and "File Saved
    // Success." give "spectraFile Saved Success.".
    QCOMPARE(reported.at(0).at(0).value<QSharedPointer<Msg>>()->text(), QStringLiteral("spectraFile Saved Success."));
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getSavePath(), dir.path());

    // The main window opens it as a project of one top-level node, no steps.
    MainWindowNew w;
    QCOMPARE(w.openFile(path), int(QMessageBox::Ok));
    QCOMPARE(w.project()->GetChildren().size(), 1);
    auto* read = qobject_cast<NodeMatrix*>(w.project()->GetChildren().first());
    QVERIFY(read);
    QCOMPARE(read->GetName(), QStringLiteral("spectra"));
    QCOMPARE(read->GetNote(), QStringLiteral("kept"));
    // Compares bit patterns, so a value that lost its last digit on the way through the file fails
    // here.
    QVERIFY(TestSupport::sameBits(*read->getMat(), *m->getMat()));
    QVERIFY(w.stepPages().isEmpty());
    auto* readRows = read->GetSubNode(NodeType::FolderRowSets, false);
    QVERIFY(readRows && readRows->GetChildren().size() == 1);
    // Row 1 of the row set {1, 3} is parent row 3, and a row set keeps all columns, so (1, 2) must
    // read the parent's cell (3, 2). This shows that the set read from the file refers to its
    // matrix again.
    QCOMPARE(qobject_cast<NodeMatrixSubSet*>(readRows->GetChildren().first())->getMatData(1, 2), m->getMat(3, 2));
}

// Saving a model asks which of its validations and predictions go into the file. One of the two is
// chosen here, and the file read back must hold that one and the child that was never in question.
void TestProjectTreeFiles::modelSaveChoosesSubNodes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.nzk"));
    Shown s;
    auto* model = new NodeModelPLS(QStringLiteral("PLS"));
    s.project->PushBackChildNode(model);
    // The parent given to the constructor already attaches the node, so no PushBackChildNode
    // follows.
    new FakeValidation(QStringLiteral("check set"), model);
    model->PushBackChildNode(new NodeFolder(NodeType::FolderResults, QStringLiteral("plain child")));
    new FakePrediction(QStringLiteral("new samples"), model);
    s.refresh();

    ModalDriver driver;
    // The file dialog comes first and the sub-node choice second; the queue has to keep this
    // order.
    driver.thenFile(path);
    QStringList candidates;
    // Runs while the dialog is open and fills candidates by reference, so the list is only
    // complete once driver.done() holds. A failed check in it returns from the lambda, not from
    // the test slot.
    driver.then([&](QWidget* w) {
        auto* dlg = qobject_cast<SaveModelToFileDlg*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Select Sub-node to be Saved"));
        for (int i = 0; i < dlg->candidateTree()->topLevelItemCount(); ++i)
            candidates << dlg->candidateTree()->topLevelItem(i)->text(0);
        // Item 1 is "new samples"; item 0, "check set", is left out.
        dlg->candidateTree()->setCurrentItem(dlg->candidateTree()->topLevelItem(1));
        dlg->addButton()->click();
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    QVERIFY(TreeTest::rightClick(s.view(), model, QStringLiteral("Save")));
    QTRY_VERIFY(driver.done());
    // "plain child" is not offered, since only validations and predictions are a matter of choice.
    QCOMPARE(candidates, (QStringList{"check set", "new samples"}));

    ProjectFile::Result r;
    // The returned pointer owns the whole tree read; readModel and its children are borrowed from
    // it. On failure r.message gives the reason shown by the check.
    std::unique_ptr<NodeProject> read = ProjectFile::read(path, &r);
    QVERIFY2(read, qPrintable(r.message));
    QCOMPARE(read->GetChildren().size(), 1);
    NodeBase* readModel = read->GetChildren().first();
    QCOMPARE(readModel->GetNodeType(), NodeType::ModelPLS);
    QStringList names;
    for (NodeBase* c : readModel->GetChildren())
        names << c->GetName();
    // "check set" was not chosen and is missing. "plain child" came along without being asked
    // about, and the remaining two keep their order in the model.
    QCOMPARE(names, (QStringList{"plain child", "new samples"}));
    // The count must be that of the children written. The model has 3, one was left out, so the
    // file has to say 2.
    QVERIFY(readAll(path).contains("<Children Count=\"2\""));
}

// The file name is confirmed before the sub-nodes are chosen, so cancelling the second dialog must
// not have touched the file already there. The second half covers a save that fails.
void TestProjectTreeFiles::cancelledSubNodeChoiceKeepsFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("model.nzk"));
    {
        // The block closes the file, and so flushes its bytes, before the save command meets it.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("an earlier file");
    }
    Shown s;
    auto* model = new NodeModelPLS(QStringLiteral("PLS"));
    s.project->PushBackChildNode(model);
    new FakeValidation(QStringLiteral("check set"), model);
    s.refresh();
    ModalDriver driver;
    driver.thenFile(path);
    driver.then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    QVERIFY(TreeTest::rightClick(s.view(), model, QStringLiteral("Save")));
    QTRY_VERIFY(driver.done());
    // Would fail if the target were opened for writing, and thereby truncated, before the choice
    // is confirmed.
    QCOMPARE(readAll(path), QByteArray("an earlier file"));

    // A model without validations or predictions is saved without asking,
    // and an unwritable place says so.
    auto* plain = new NodeModelPLS(QStringLiteral("plain"));
    s.project->PushBackChildNode(plain);
    s.refresh();
    QString title, text;
    // The folders "missing/folder" do not exist, so the file cannot be created. The next window
    // queued is the error message, with no sub-node dialog between.
    driver.thenFile(dir.filePath(QStringLiteral("missing/folder/x.nzk")));
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), plain, QStringLiteral("Save")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Errors"));
    // The second line says why.
    QVERIFY2(text.startsWith(QLatin1String("File Created in Failure.\n")) && text.size() > 26, qPrintable(text));
}

// Drives the dialog without a tree view, to follow how Add and Remove are enabled as a node is
// chosen and taken back.
void TestProjectTreeFiles::subNodeDialogButtons()
{
    NodeModelPLS model(QStringLiteral("PLS"));
    new FakeValidation(QStringLiteral("v"), &model);
    new FakePrediction(QStringLiteral("p"), &model);
    // A child of neither type; the count of 2 below shows that it is not listed.
    new NodeBase(QStringLiteral("other"), &model);
    SaveModelToFileDlg dlg(&model);
    QCOMPARE(dlg.candidateTree()->topLevelItemCount(), 2);
    dlg.show();
    QTreeWidget* tree = dlg.candidateTree();
    // A real click on the first item, which needs the dialog shown so that the item has a
    // rectangle.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                      tree->visualItemRect(tree->topLevelItem(0)).center());
    QVERIFY(dlg.addButton()->isEnabled());
    QVERIFY(!dlg.removeButton()->isEnabled());
    dlg.addButton()->click();
    // Already chosen: Add is disabled; the list not empty: Remove enabled.
    QVERIFY(!dlg.addButton()->isEnabled());
    QVERIFY(dlg.removeButton()->isEnabled());
    // click() on a disabled button does nothing, so "v" must still be in the list only once.
    dlg.addButton()->click();
    QCOMPARE(dlg.chosenNames(), QStringList{"v"});
    // Works without picking a line of the chosen list first. With "v" gone the list is empty and
    // Remove is disabled, while Add is enabled again for the item still current in the tree.
    dlg.removeButton()->click();
    QVERIFY(dlg.chosenNames().isEmpty());
    QVERIFY(!dlg.removeButton()->isEnabled());
    QVERIFY(dlg.addButton()->isEnabled());
}

// Takes awkwardMatrix through a save from one project and an import into a fresh main window, and
// compares every value by its bits.
void TestProjectTreeFiles::importBringsValuesBitIdentical()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source.nzk"));
    arma::mat original;
    {
        Shown s;
        NodeMatrix* m = awkwardMatrix(s.project);
        // A copy of the values, held outside the block, because the project with the matrix is
        // destroyed at its end.
        original = *m->getMat();
        s.refresh();
        ModalDriver driver;
        driver.thenFile(path);
        QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Save")));
        QTRY_VERIFY(driver.done());
    }

    MainWindowNew w;
    QVERIFY(w.isUntouchedNewProject());
    ModalDriver driver;
    driver.thenFile(path);
    QStringList listed;
    driver.then([&](QWidget* dialog) {
        auto* dlg = qobject_cast<ImportNodeDlg*>(dialog);
        QVERIFY(dlg);
        for (int i = 0; i < dlg->fileTree()->topLevelItemCount(); ++i)
            listed << dlg->fileTree()->topLevelItem(i)->text(0);
        // No item is picked first: the only node listed must already be current for Add to take
        // it.
        dlg->addButton()->click();
        dlg->buttonBox()->button(QDialogButtonBox::Ok)->click();
    });
    // The user finds the import on the Home page.
    QAction* import = w.findChild<QAction*>(QStringLiteral("nodeImportAct"));
    QVERIFY(import);
    import->trigger();
    QTRY_VERIFY(driver.done());
    QCOMPARE(listed, QStringList{"awkward"});
    QCOMPARE(w.project()->GetChildren().size(), 2);   // the information node and the matrix
    auto* read = qobject_cast<NodeMatrix*>(w.project()->GetChildren().last());
    QVERIFY(read);
    // An ordinary comparison would fail on the NaN cell, which is unequal to itself; equal bits
    // also prove that no digit was lost.
    QVERIFY(TestSupport::sameBits(*read->getMat(), original));
    QCOMPARE(read->getRowNames().at(0).at(0), QStringLiteral("Smith, \"Bob\""));
    QCOMPARE(read->getY(0, 0), 87.654321987654321);
    // The tree shows it, selected, in the pane now shown.
    QVERIFY(w.projectDock()->isVisible());
    QCOMPARE(w.projectPane()->treeView()->currentNode(), read);
}

// Sets up the collisions an import can meet. A top-level name already in the project is refused at
// Add. A chosen node whose GUID the project already holds is refused at Ok. A GUID taken by a node
// below an imported one does not stop the import; that node gets a new GUID.
void TestProjectTreeFiles::importRules()
{
    NodeProject file(QStringLiteral("file"));
    auto* a1 = TreeTest::matrix(QStringLiteral("same"), 2, 2, &file);
    auto* a2 = TreeTest::matrix(QStringLiteral("same"), 3, 2, &file);
    auto* taken = TreeTest::matrix(QStringLiteral("taken"), 2, 2, &file);
    auto* clash = TreeTest::matrix(QStringLiteral("clash"), 2, 2, &file);
    file.GetSubNode(NodeType::FolderFavorites, true);

    NodeProject project(QStringLiteral("project"));
    ProjectTreeModel model(&project);
    TreeTest::matrix(QStringLiteral("taken"), 2, 2, &project);
    // A node deep in the project carries the GUID of the file's "clash".
    auto* holder = TreeTest::matrix(QStringLiteral("holder"), 2, 2, &project);
    auto* deep = new NodeBase(QStringLiteral("deep"), holder->GetSubNode(NodeType::FolderResults, true));
    deep->SetGUID(clash->GetGUID());
    // A node below the file's first "same" carries the GUID of the project's
    // "holder" (saved alone once, and kept in the file beside it).
    auto* copy = new NodeBase(QStringLiteral("copy"), a1->GetSubNode(NodeType::FolderResults, true));
    copy->SetGUID(holder->GetGUID());
    // Kept as text before the import, so that a change of either node's GUID would be noticed.
    const QString holderGUID = holder->GetGUID();

    ImportNodeDlg dlg(&file, &project, &model);
    dlg.show();
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Import Node"));
    QStringList listed;
    for (int i = 0; i < dlg.fileTree()->topLevelItemCount(); ++i)
        listed << dlg.fileTree()->topLevelItem(i)->text(0);
    // The favourites folder is never listed.
    QCOMPARE(listed, (QStringList{"same", "same", "taken", "clash"}));
    QVERIFY(!dlg.removeButton()->isEnabled());

    ModalDriver driver;
    QString title, text;
    // A name a top-level node of the project bears is refused.
    dlg.fileTree()->setCurrentItem(dlg.fileTree()->topLevelItem(2));
    driver.thenMessage(&title, &text);
    dlg.addButton()->click();
    QTRY_VERIFY(driver.done());
    // The refusal comes at once, at Add, and the chosen list stays empty.
    QCOMPARE(text, QStringLiteral("This Node [  taken  ] Exists already!"));
    QCOMPARE(dlg.chosenList()->count(), 0);

    dlg.fileTree()->setCurrentItem(dlg.fileTree()->topLevelItem(0));
    dlg.addButton()->click();
    // The current item is now chosen, so it cannot be added a second time.
    QVERIFY(!dlg.addButton()->isEnabled());
    QVERIFY(dlg.removeButton()->isEnabled());
    dlg.fileTree()->setCurrentItem(dlg.fileTree()->topLevelItem(3));
    QTest::mouseClick(dlg.fileTree()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      dlg.fileTree()->visualItemRect(dlg.fileTree()->topLevelItem(3)).center());
    dlg.addButton()->click();
    // "clash" is accepted into the list although its GUID is taken: Add looks at names, and the
    // GUIDs are compared only at Ok.
    QCOMPARE(dlg.chosenList()->count(), 2);

    // OK: both nodes named "same" come; the GUID clash is refused with a message.
    driver.thenMessage(&title, &text);
    dlg.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QTRY_VERIFY(driver.done());
    // The project's node is named first and the refused node of the file second.
    QCOMPARE(text, QStringLiteral("Ignored to Import the Node since it Exists in the Navigation List.\n"
                                  "[ deep ]  Same with [ clash ]."));
    // Only the first "same" was added, yet both nodes of that name are imported, in the order they
    // have in the file.
    QCOMPARE(dlg.importedGUIDs(), (QStringList{a1->GetGUID(), a2->GetGUID()}));
    // Importing moves the nodes: their parent changes from file to project, while the refused and
    // the unchosen node stay below file.
    QCOMPARE(a1->GetParent(), &project);
    QCOMPARE(a2->GetParent(), &project);
    QCOMPARE(clash->GetParent(), &file);
    QCOMPARE(taken->GetParent(), &file);
    // "taken" and "holder" were there before; the two nodes named "same" make it 4.
    QCOMPARE(project.GetChildren().size(), 4);
    // The project's node keeps its GUID; the copy that came got one of its own.
    QCOMPARE(holder->GetGUID(), holderGUID);
    QVERIFY(copy->GetGUID() != holderGUID);
    QCOMPARE(project.FindNodeInWholeTree(holderGUID), holder);
}

// Exports awkwardMatrix through the menu and lets an independent CSV reader judge the file, so
// that a shared misreading in the program's own code cannot hide an error.
void TestProjectTreeFiles::csvReadsBackWithPython()
{
    QTemporaryDir dir;
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path());
    Shown s;
    NodeMatrix* m = awkwardMatrix(s.project);
    s.refresh();
    ModalDriver driver;
    QString proposal;
    driver.thenFile(dir.filePath(QStringLiteral("out")), &proposal);
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Save as csv File")));
    QTRY_VERIFY(driver.done());
    // For an export the bare node name is offered, without extension; the file chosen as "out"
    // becomes "out.csv".
    QCOMPARE(QFileInfo(proposal).fileName(), QStringLiteral("awkward"));
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QVERIFY(QFileInfo::exists(path));

    // An RFC 4180 reader (Python's csv module) gets the same names and,
    // number by number, the same doubles.
    const QString script = QStringLiteral(
        "import csv, sys\n"
        "rows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8')))\n"
        "for r in rows:\n"
        "    print(len(r))\n"
        "    for c in r:\n"
        "        try:\n"
        "            print('N' + repr(float(c)))\n"
        "        except ValueError:\n"
        "            print('T' + c.encode('unicode_escape').decode('ascii'))\n");
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    QVERIFY(python.waitForFinished(kPatientMs));
    QCOMPARE(python.exitCode(), 0);
    // Each printed line holds at least a count or a letter, so skipping empty parts drops only the
    // piece after the last line feed.
    const QStringList out = QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'),
                                                                                      Qt::SkipEmptyParts);
    // 4 lines (label, X, two samples) of 2 + 3 cells each; the first line
    // titles the name and Y columns as the table does.
    QStringList expected;
    // 17 significant digits are enough to get the same double back when the text is parsed again.
    auto num = [&](double v) { expected << QStringLiteral("N") + QString::number(v, 'g', 17); };
    auto text = [&](const QString& t) { expected << QStringLiteral("T") + t; };
    expected << QStringLiteral("5");
    text(QStringLiteral("Sam. Name")); text(QStringLiteral("RON, \"motor\"")); text(QStringLiteral("a,b"));
    text(QStringLiteral("V2")); text(QStringLiteral("plain"));
    expected << QStringLiteral("5");
    text(QString()); text(QString()); num(1100.25); num(1102.0 / 7.0); num(1104);
    expected << QStringLiteral("5");
    text(QStringLiteral("Smith, \"Bob\"")); num(87.654321987654321); num(0.1); num(1.0 / 3.0); num(1e-300);
    expected << QStringLiteral("5");
    // The last cell is the NaN: it has to be an empty text. A written "nan" would be read by
    // Python's float and come out as Nnan.
    text(QStringLiteral("line\\nbreak")); num(-0.0001); num(-2.5e17); num(123456.789012345678); text(QString());
    // Checked before the loop, which uses one index for both lists. Four rows with a count and
    // five cells each give 24 entries.
    QCOMPARE(out.size(), expected.size());
    for (int i = 0; i < out.size(); ++i) {
        // Two numbers are compared as doubles, since their texts may differ: Python prints 0.1
        // where the 17-digit form is 0.10000000000000001. If only one side is a number, the text
        // comparison below fails and shows both.
        if (out.at(i).startsWith(QLatin1Char('N')) && expected.at(i).startsWith(QLatin1Char('N'))) {
            const double got = out.at(i).mid(1).toDouble();
            const double want = expected.at(i).mid(1).toDouble();
            QVERIFY2(std::memcmp(&got, &want, sizeof got) == 0, qPrintable(out.at(i) + " vs " + expected.at(i)));
        } else {
            QCOMPARE(out.at(i), expected.at(i));
        }
    }
}

// Pins the exact bytes of a small text export, then the handling of file extensions and of a
// cancelled dialog in the menu commands.
void TestProjectTreeFiles::textExportLayoutAndNames()
{
    QTemporaryDir dir;
    NodeProject project(QStringLiteral("p"));
    NodeMatrix* m = TreeTest::matrix(QStringLiteral("m"), 2, 2, &project);
    // 1000000 is expected as 1e+06 while 123456 is written out in full, and cell (1, 1) keeps its
    // 11.5 from the helper.
    m->setMat(0, 0, 0.1);
    m->setMat(0, 1, 1000000);
    m->setMat(1, 0, 123456);
    const QString path = dir.filePath(QStringLiteral("m.txt"));
    QVERIFY(ProjectTreeView::exportToText(path, QStringLiteral("\t"), m));
    // 1 label row, 1 X row, a name column, a Y column, 2 x 2 values; the
    // first line titles the name and Y columns; every line ends with one
    // line feed.
    QCOMPARE(readAll(path), QByteArray("Sam. Name\ty\tV1\tV2\n"
                                       "\t\t1000\t1002\n"
                                       "#1\t0\t0.1\t1e+06\n"
                                       "#2\t1.5\t123456\t11.5\n"));

    // The menu adds the extension unless the name ends with it, in any case.
    Shown s;
    auto* shown = TreeTest::matrix(QStringLiteral("m"), 2, 2, s.project);
    s.refresh();
    ModalDriver driver;
    driver.thenFile(dir.filePath(QStringLiteral("UPPER.TXT")));
    QVERIFY(TreeTest::rightClick(s.view(), shown, QStringLiteral("Save as txt File")));
    QTRY_VERIFY(driver.done());
    // The extension is recognised without regard to case and the name stays as typed; no second
    // ".txt" is added.
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("UPPER.TXT"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("UPPER.TXT.txt"))));
    driver.thenFile(dir.filePath(QStringLiteral("plain")));
    QVERIFY(TreeTest::rightClick(s.view(), shown, QStringLiteral("Save as txt File")));
    QTRY_VERIFY(driver.done());
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("plain.txt"))));
    // A cancelled file dialog writes nothing.
    driver.thenFile(QString());
    QVERIFY(TreeTest::rightClick(s.view(), shown, QStringLiteral("Save as csv File")));
    QTRY_VERIFY(driver.done());
    // The three files are m.txt, UPPER.TXT and plain.txt; a file from the cancelled export would
    // make it four.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 3);
}

void TestProjectTreeFiles::subsetExportTakesParentCells()
{
    QTemporaryDir dir;
    NodeProject project(QStringLiteral("p"));
    NodeMatrix* m = TreeTest::matrix(QStringLiteral("m"), 6, 5, &project);
    // Rows 3 and 5, columns 2 and 4 (1-based).
    NodeMatrixSubSet subset(QStringLiteral("s"), m, QVector<int>{2, 4}, QVector<int>{1, 3}, nullptr);
    const QString path = dir.filePath(QStringLiteral("s.csv"));
    QVERIFY(ProjectTreeView::exportToText(path, QStringLiteral(","), &subset));
    // A subset cell comes from the parent position: subset (0, 0) is parent (2, 1), hence 21.5.
    // Row names, Y and X follow the same mapping, so the rows are #3 and #5 and the X values 1002
    // and 1006.
    QCOMPARE(readAll(path), QByteArray("Sam. Name,y,V2,V4\n"
                                       ",,1002,1006\n"
                                       "#3,3,21.5,23.5\n"
                                       "#5,6,41.5,43.5\n"));
}

// The export goes to a folder that does not exist, so the file cannot be opened and the user must
// get an error box.
void TestProjectTreeFiles::unwritableExportReports()
{
    QTemporaryDir dir;
    Shown s;
    auto* m = TreeTest::matrix(QStringLiteral("m"), 2, 2, s.project);
    s.refresh();
    ModalDriver driver;
    QString title, text;
    driver.thenFile(dir.filePath(QStringLiteral("no/such/folder/m.csv")));
    driver.thenMessage(&title, &text);
    QVERIFY(TreeTest::rightClick(s.view(), m, QStringLiteral("Save as csv File")));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Errors"));
    // Only the fixed start of the message is compared; the temporary folder has a new name in each
    // run.
    QVERIFY2(text.startsWith(QStringLiteral("The File \"")), qPrintable(text));
}

// Supplies main with the application object the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestProjectTreeFiles)
#include "test_projecttree_files.moc"
