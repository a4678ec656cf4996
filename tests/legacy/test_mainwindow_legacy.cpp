// The earlier main window's project life cycle (the save prompt and its
// answers, opening good and bad files, projects saved by the current main
// window, saving, the recent-project list), its user manual, user guide and
// printing.
#include <QtTest>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "support/BoxCatcher.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "app/MainWindowNew.h"
#include "base/MdiChild.h"
#include "app/preferenceSetting.h"
#include "legacy/MainWindow.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/settings/nodePreferenceValue.h"
#include "projectmodel/ProjectTreeModel.h"
#include "workflow/UserWizard.h"

using namespace KVB::Interfaces;

namespace {

// The pieces are joined at compile time, so LUMETRIX_TEST_DATA has to be a string literal. Tests
// read or copy this file and save elsewhere, since several of them compare against its content.
const QString kSavedProject = QStringLiteral(LUMETRIX_TEST_DATA "/projects/saved_project.nzk");

// A slot of the window called by name, as nothing in the program calls it.
int call(MainWindow& w, const char* slot, const QString& arg = QString(), bool withArg = false)
{
    // The value -100 matches none of the QMessageBox buttons the tests expect, so a slot that was
    // not found cannot pass for a real answer.
    int result = -100;
    // The direct connection runs the slot before invokeMethod returns, which is what makes a
    // return value possible. It also means that dialogs open inside this call, so their answers
    // must be queued beforehand. The argument list has to match the slot's signature: a wrong
    // withArg finds no slot and yields -100.
    const bool ok = withArg ? QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection, Q_RETURN_ARG(int, result),
                                                        Q_ARG(QString, arg))
                            : QMetaObject::invokeMethod(&w, slot, Qt::DirectConnection, Q_RETURN_ARG(int, result));
    return ok ? result : -100;
}

// Answers the next message box with the button, recording its title and text.
void answerBox(ModalDriver& driver, QMessageBox::StandardButton button, QString* title = nullptr,
               QString* text = nullptr)
{
    // The step runs later, while the dialog is open, so it keeps copies of the pointers and the
    // strings behind them must still exist then.
    driver.then([button, title, text](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        // Title and text are read before the click, because the click ends the box.
        if (title)
            *title = box->windowTitle();
        if (text)
            *text = box->text();
        // The button must be one that the box offers, as button() returns null for others.
        box->button(button)->click();
    });
}

// Names, types and GUIDs of every node below root, depth first.
QStringList describe(const NodeBase* root)
{
    // The root itself is left out, so two projects with different names still compare equal when
    // their nodes match. Including the GUID makes the comparison notice nodes that were recreated
    // with new identities.
    QStringList out;
    for (const NodeBase* n : root->GetChildrenAll())
        out << QStringLiteral("%1|%2|%3").arg(n->GetName()).arg(n->GetNodeType()).arg(n->GetGUID());
    return out;
}

// Reads the top-level rows through the model rather than from the project, so a tree that was not
// brought up to date shows as a difference.
QStringList shownTopRows(const ProjectTreeModel* model)
{
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r)
        out << model->index(r, 0).data(Qt::DisplayRole).toString();
    return out;
}

// A file that cannot be opened gives the same empty array as an empty file, so a caller that needs
// content has to check for it.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Replaces any earlier content. The file is closed when f goes out of scope, so the bytes are
// written out before the caller goes on.
bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Counts the modal dialogs of a class while it lives, closing each.
class ModalCounter : public QObject
{
public:
    explicit ModalCounter(const char* className)
        : m_className(className)
    {
        // Polling works while a dialog blocks the test, because the dialog's own event loop keeps
        // delivering timer events.
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            QWidget* w = QApplication::activeModalWidget();
            // A dialog just closed can still be the active one at the next tick. Comparing with
            // m_last keeps it from being counted twice.
            if (!w || !w->isVisible() || w == m_last || !w->inherits(m_className))
                return;
            m_last = w;
            ++count;
            // Cancel is preferred so that a question is answered without starting the operation it
            // asks about. A box without that button is rejected instead.
            if (auto* box = qobject_cast<QMessageBox*>(w))
                box->button(QMessageBox::Cancel) ? box->button(QMessageBox::Cancel)->click() : box->reject();
            else if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
        });
        m_timer.start();
    }
    int count = 0;

private:
    // Only the pointer is kept, so the name must outlive the counter; the callers pass string
    // literals.
    const char* m_className;
    QTimer m_timer;
    // A QPointer becomes null when its dialog is deleted, so a later dialog created at the same
    // address still counts as new.
    QPointer<QWidget> m_last;
};

} // namespace

// Receives the URLs the desktop is asked to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls its handler by slot name with one QUrl, so this must remain a slot
    // with that signature.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs the private slots in the order of declaration, initTestCase first, and calls each
// _data function to supply the rows of its namesake. Each test builds its own window, but the
// settings store and the nodePreferenceValue instance are shared by the whole run. The order
// therefore matters: saveWritesProjectFile expects an empty recent list and has to come before
// recentProjectList and failedRecentProject, which fill it.
class TestMainWindowLegacy : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void untouchedProjectAsksNothing();
    void savePromptAnswers_data();
    void savePromptAnswers();
    void failedOpenKeepsProject_data();
    void failedOpenKeepsProject();
    void opensProjectsSavedByTheCurrentWindow_data();
    void opensProjectsSavedByTheCurrentWindow();
    void opensWhatTheCurrentWindowJustSaved();
    void openProjectAsksForFileAndRenames();
    void saveWritesProjectFile();
    void recentProjectList();
    void failedRecentProject();
    void helpDocument();
    void userGuideMadeOnce();
    void printingNeedsANodeWindow();
    void printingTakesTheActiveWindow();

private:
    // A member rather than a local, so that the folder exists until the last test has finished
    // with its settings.
    QTemporaryDir m_settings;
};

void TestMainWindowLegacy::initTestCase()
{
    // The user's own settings stay untouched.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_settings.isValid());
    // setPath does not affect QSettings objects that already exist, so the redirection has to come
    // before the first window is made.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settings.path());
}

void TestMainWindowLegacy::untouchedProjectAsksNothing()
{
    MainWindow w;
    BoxCatcher boxes;
    // Ok means that the operation went ahead, here without a question because the project is still
    // empty.
    QCOMPARE(call(w, "newProject"), int(QMessageBox::Ok));
    QCOMPARE(call(w, "closeProject"), int(QMessageBox::Ok));
    // An empty path counts as a choice not made: the result is Cancel, not Abort, and no box
    // appears.
    QCOMPARE(call(w, "openFile", QString(), true), int(QMessageBox::Cancel));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(w.getProject()->GetName(), QStringLiteral("New Project"));

    // Open asks for the file straight away.
    ModalDriver driver;
    QStringList seen;
    // The class name is recorded before anything else, so an unexpected dialog in place of the
    // file dialog shows up in the comparison below. Rejecting it lets openProject return.
    driver.then([&seen](QWidget* m) {
        seen << QLatin1String(m->metaObject()->className());
        if (auto* d = qobject_cast<QDialog*>(m))
            d->reject();
    });
    QCOMPARE(call(w, "openProject"), int(QMessageBox::Cancel));
    QCOMPARE(seen, QStringList{QStringLiteral("QFileDialog")});
    QVERIFY(boxes.texts.isEmpty());
}

// Every operation that drops the project asks first; the answer decides.
// answer: 0 Cancel, 1 Yes with the save dialog cancelled, 2 Yes with a file
// that cannot be created, 3 No.
void TestMainWindowLegacy::savePromptAnswers_data()
{
    // The slot name is a QByteArray because invokeMethod needs a const char*, which constData()
    // supplies.
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("expected");
    // Four slots with four answers make 16 rows. Backing out at the prompt or in the save dialog
    // gives Cancel, a failed save gives Abort, and only No lets the operation reach Ok.
    for (const char* slot : {"newProject", "closeProject", "openFile", "openRecentFile"}) {
        QTest::addRow("%s Cancel", slot) << QByteArray(slot) << 0 << int(QMessageBox::Cancel);
        QTest::addRow("%s Yes, save dialog cancelled", slot) << QByteArray(slot) << 1 << int(QMessageBox::Cancel);
        QTest::addRow("%s Yes, save fails", slot) << QByteArray(slot) << 2 << int(QMessageBox::Abort);
        QTest::addRow("%s No", slot) << QByteArray(slot) << 3 << int(QMessageBox::Ok);
    }
}

void TestMainWindowLegacy::savePromptAnswers()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, answer);
    QFETCH(int, expected);
    // The two slots whose names start with "open" take a path and the other two take nothing, so
    // this flag also serves as withArg in the call below.
    const bool opens = slot.startsWith("open");

    QTemporaryDir dir;
    MainWindow w;
    // The checks after the operation use this same pointer, so they rely on the window changing
    // the content of its project object and not replacing the object.
    NodeProject* project = w.getProject();
    NodeMatrix* matrix = TestFixtures::loadGasoline(project);
    QVERIFY(matrix);
    w.update_currentProject();
    QString path;
    if (answer == 2) {
        // Saved once into a folder that then turns into a file: the next
        // save cannot create its file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        // The saved file moves away with the renamed folder, but the window still remembers its
        // path, which is what the next save will try.
        ModalDriver save;
        save.thenFile(dir.filePath(QStringLiteral("sub/work.nzk")));
        QCOMPARE(w.saveProjectAs(), int(QMessageBox::Ok));
        path = w.projectFileName();
        QVERIFY(QDir(dir.path()).rename(QStringLiteral("sub"), QStringLiteral("moved")));
        QVERIFY(writeAll(dir.filePath(QStringLiteral("sub")), "x"));
    }
    // Read after the save, because saving names the project after its file: with answer 2 it is
    // "work" by now, otherwise still "New Project".
    const QString name = project->GetName();

    ModalDriver driver;
    QString title, text, failureTitle, failure;
    // Answer 0 maps to Cancel, 3 to No, and both 1 and 2 to Yes; those two differ only in what
    // follows the prompt.
    answerBox(driver, answer == 0 ? QMessageBox::Cancel : (answer == 3 ? QMessageBox::No : QMessageBox::Yes), &title,
              &text);
    // This project has no file yet, so Yes leads to the save dialog, and the empty path stands for
    // cancelling it.
    if (answer == 1)
        driver.thenFile(QString());
    // Here the project already has a file, so no save dialog comes in between and the next dialog
    // is the failure message.
    if (answer == 2)
        driver.thenMessage(&failureTitle, &failure);
    // All answers are queued by now, since the call returns only after its last dialog has closed.
    // With answer 2 the prompt appears although the project was saved a moment ago and not changed
    // since.
    QCOMPARE(call(w, slot.constData(), kSavedProject, opens), expected);
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Save Project"));
    // No space separates the word Project from the quote. With answer 2 the text reads: Save
    // Changes to the Project"work"?
    QCOMPARE(text, QStringLiteral("Save Changes to the Project\"%1\"?").arg(name));
    if (answer == 2) {
        QCOMPARE(failureTitle, QStringLiteral("Errors"));
        QCOMPARE(failure, QStringLiteral("File Created in Failure."));
    }

    if (answer != 3) {
        // The operation ended: the project is as it was.
        QCOMPARE(project->GetChildren(), QList<NodeBase*>{matrix});
        QCOMPARE(project->GetName(), name);
        // For answers 0 and 1 path is still empty, so this also checks that a cancelled save
        // leaves no file name behind.
        QCOMPARE(w.projectFileName(), path);
    } else if (opens) {
        // The same file is read a second time without any window, which gives an independent
        // reference for the nodes.
        std::unique_ptr<NodeProject> file = ProjectFile::read(kSavedProject, nullptr);
        QVERIFY(file);
        QCOMPARE(describe(project), describe(file.get()));
        QCOMPARE(w.projectFileName(), QFileInfo(kSavedProject).absoluteFilePath());
    } else {
        QVERIFY(project->GetChildren().isEmpty());
        QCOMPARE(project->GetName(), QStringLiteral("New Project"));
        QVERIFY(w.projectFileName().isEmpty());
        QCOMPARE(w.treeModel()->rowCount(), 0);
    }
}

// A file that cannot be read leaves the tree and the project's file as they
// were, whichever open operation meets it.
void TestMainWindowLegacy::failedOpenKeepsProject_data()
{
    QTest::addColumn<QByteArray>("content");     // "-" for no file at all
    QTest::addColumn<QString>("status");
    const QByteArray good = readAll(kSavedProject);
    QVERIFY(!good.isEmpty());
    QTest::newRow("missing") << QByteArray("-") << QStringLiteral("File Opened in Failure!");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("Invalid File Format");
    // This content has trailer keys but no project XML before them, so the keys alone must not be
    // enough.
    QTest::newRow("not a project") << QByteArray("hello\nguidStartPos=1;Version=9\n") << QStringLiteral("Invalid File Format");
    // The trailer stands at the end of a project file, so cutting at the middle removes it along
    // with the end of the XML.
    QTest::newRow("first half of a project") << good.left(good.size() / 2) << QStringLiteral("Invalid File Format");
    QByteArray lying = good;
    // The original digits stay behind the inserted ones: a length of 1234 would become
    // 999999991234, far more than the file holds.
    lying.replace("nXmlLength=", "nXmlLength=99999999");
    QTest::newRow("trailer beyond the file") << lying << QStringLiteral("Invalid File Format");
}

void TestMainWindowLegacy::failedOpenKeepsProject()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, status);
    QTemporaryDir dir;
    const QString bad = dir.filePath(QStringLiteral("bad.nzk"));
    // With "-" nothing is written and the path leads nowhere, while empty content still creates a
    // file of zero bytes. The two cases end in different status messages.
    if (content != "-")
        QVERIFY(writeAll(bad, content));

    MainWindow w;
    NodeMatrix* matrix = TestFixtures::loadGasoline(w.getProject());
    w.update_currentProject();
    ModalDriver save;
    // Saving first gives the project a name and a file of its own, so that a failed open has
    // something to overwrite by mistake.
    save.thenFile(dir.filePath(QStringLiteral("kept.nzk")));
    QCOMPARE(w.saveProjectAs(), int(QMessageBox::Ok));
    const QString path = w.projectFileName();
    const QStringList before = describe(w.getProject());

    // Both slots run on the same window, so the second pass also depends on the first having left
    // everything in place.
    for (const char* slot : {"openFile", "openRecentFile"}) {
        ModalDriver driver;
        // Answering No skips saving and lets the operation go on to read the bad file.
        answerBox(driver, QMessageBox::No);
        QString warning;
        // Only the recent-file slot asks a second question, whether to drop the entry from the
        // list. Without this answer its box would be left waiting.
        if (qstrcmp(slot, "openRecentFile") == 0)
            answerBox(driver, QMessageBox::Cancel, nullptr, &warning);
        QCOMPARE(call(w, slot, bad, true), int(QMessageBox::Abort));
        QTRY_VERIFY(driver.done());
        QCOMPARE(w.statusBar()->currentMessage(), status);
        QCOMPARE(describe(w.getProject()), before);
        // Comparing the pointer shows that the original matrix survived. A copy with the same
        // name, type and GUID would already satisfy the check before.
        QCOMPARE(w.getProject()->GetChildren().first(), static_cast<NodeBase*>(matrix));
        QCOMPARE(w.projectFileName(), path);
        QCOMPARE(w.getProject()->GetName(), QStringLiteral("kept"));
        QCOMPARE(w.treeModel()->rowCount(), 1);
        if (qstrcmp(slot, "openRecentFile") == 0)
            QCOMPARE(warning, QStringLiteral("Can't open this project. Do you want to delete it"));
    }
}

void TestMainWindowLegacy::opensProjectsSavedByTheCurrentWindow_data()
{
    QTest::addColumn<QString>("path");
    // The folder is listed at run time, so a project file added there becomes a row without a
    // change here.
    const QStringList files = QDir(QStringLiteral(LUMETRIX_TEST_DATA "/projects")).entryList({QStringLiteral("*.nzk")});
    QVERIFY(!files.isEmpty());
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << QStringLiteral(LUMETRIX_TEST_DATA "/projects/") + f;
}

void TestMainWindowLegacy::opensProjectsSavedByTheCurrentWindow()
{
    QFETCH(QString, path);
    ProjectFile::Result r;
    // The result object is kept for its message, which explains the failure when the reference
    // itself cannot be read.
    std::unique_ptr<NodeProject> reference = ProjectFile::read(path, &r);
    QVERIFY2(reference, qPrintable(r.message));

    MainWindow w;
    BoxCatcher boxes;
    // The spy has to exist before the call, as it records only what is emitted afterwards.
    QSignalSpy recent(&w, &MainWindow::signal_updateRecentFileActions);
    QCOMPARE(call(w, "openFile", path, true), int(QMessageBox::Ok));
    QVERIFY(boxes.texts.isEmpty());
    QCOMPARE(describe(w.getProject()), describe(reference.get()));
    QStringList names;
    for (const NodeBase* c : reference->GetChildren())
        names << c->GetName();
    // Both lists hold the direct children only, and their order counts too.
    QCOMPARE(shownTopRows(w.treeModel()), names);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File Opened Success."));
    QCOMPARE(w.projectFileName(), QFileInfo(path).absoluteFilePath());
    // Opening a file by its path keeps the project's name and the recent list.
    QCOMPARE(w.getProject()->GetName(), QStringLiteral("New Project"));
    QCOMPARE(recent.count(), 0);
}

void TestMainWindowLegacy::opensWhatTheCurrentWindowJustSaved()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("current.nzk"));
    QStringList saved;
    {
        // The inner scope destroys the current window before the earlier one opens the file, so
        // the two never exist together. The description is kept outside to outlive it.
        MainWindowNew current;
        NodeMatrix* m = TestFixtures::loadGasoline(current.project());
        QVERIFY(m);
        current.update_currentProject();
        ModalDriver driver;
        driver.thenFile(path);
        QCOMPARE(current.saveProjectAs(), int(QMessageBox::Ok));
        // Described after saving, so that a change made by the save itself would be part of the
        // expected result.
        saved = describe(current.project());
    }
    MainWindow w;
    QCOMPARE(call(w, "openFile", path, true), int(QMessageBox::Ok));
    QCOMPARE(describe(w.getProject()), saved);
}

void TestMainWindowLegacy::openProjectAsksForFileAndRenames()
{
    QTemporaryDir dir;
    // The second dot matters: only the last extension is dropped, giving "my.project", where
    // cutting at the first dot would give "my".
    const QString path = dir.filePath(QStringLiteral("my.project.nzk"));
    QVERIFY(QFile::copy(kSavedProject, path));
    // This differs from the folder of the chosen file, so the checks below can tell the folder the
    // dialog started in from the one stored afterwards.
    nodePreferenceValue::Instance()->getBasicSet()->setOpenPath(QDir::tempPath());

    MainWindow w;
    ModalDriver driver;
    QString folder;
    driver.thenFile(path, nullptr, &folder);
    QCOMPARE(call(w, "openProject"), int(QMessageBox::Ok));
    QCOMPARE(folder, QDir(QDir::tempPath()).absolutePath());
    QCOMPARE(w.getProject()->GetName(), QStringLiteral("my.project"));
    // A successful open stores the folder of the chosen file as the next starting folder.
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getOpenPath(), QFileInfo(path).absolutePath());
    QVERIFY(!w.getProject()->GetChildren().isEmpty());
}

void TestMainWindowLegacy::saveWritesProjectFile()
{
    QTemporaryDir dir;
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path());
    MainWindow w;
    TestFixtures::loadGasoline(w.getProject());
    w.update_currentProject();
    QSignalSpy saved(&w, &MainWindow::signal_saveProjectSuccess);
    // The file goes one level below the preset save folder, so the later check of getSavePath()
    // fails if the stored folder was not updated.
    const QString path = dir.filePath(QStringLiteral("out/first.nzk"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("out")));

    ModalDriver driver;
    QString proposal;
    driver.thenFile(path, &proposal);
    QCOMPARE(call(w, "saveProject"), int(QMessageBox::Ok));
    QTRY_VERIFY(driver.done());
    // The proposal is the project's name with the extension added. Only the file name is compared
    // here, not the folder before it.
    QCOMPARE(QFileInfo(proposal).fileName(), QStringLiteral("New Project.nzk"));
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), path);
    QCOMPARE(w.getProject()->GetName(), QStringLiteral("first"));
    QCOMPARE(shownTopRows(w.treeModel()), QStringList{QStringLiteral("gasoline")});
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("File Saved Success."));
    QCOMPARE(nodePreferenceValue::Instance()->getBasicSet()->getSavePath(), QFileInfo(path).absolutePath());

    // The file: the XML, a line break, the trailer, nothing after it.
    const QByteArray bytes = readAll(path);
    // Searched from the end, because the trailer is last and the same text could also occur inside
    // the XML.
    const int trailer = bytes.lastIndexOf("guidStartPos=");
    // Must be greater than 0, not just found, since the next check reads the byte before it.
    QVERIFY(trailer > 0);
    QCOMPARE(bytes.at(trailer - 1), '\n');
    QVERIFY(!bytes.endsWith('\n'));
    QVERIFY(bytes.mid(trailer).contains(";Version="));
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
    QVERIFY(back);
    QCOMPARE(describe(back.get()), describe(w.getProject()));

    // The second save goes to the same file without asking.
    BoxCatcher boxes;
    QCOMPARE(call(w, "saveProject"), int(QMessageBox::Ok));
    // The spy keeps counting from the first save, so 2 means one further signal.
    QCOMPARE(saved.count(), 2);
    QVERIFY(boxes.texts.isEmpty());

    // Saving leaves the recent list alone.
    QCOMPARE(w.readSettingsAboutProjectList(), QStringList());
}

void TestMainWindowLegacy::recentProjectList()
{
    // The same organization and application names as the window uses, so that both work on one
    // list.
    QSettings store(QStringLiteral("ZK"), QStringLiteral("Orvane"));
    // Clears what earlier tests may have left, as the expected lists below start from nothing.
    store.remove(QStringLiteral("projectList"));
    MainWindow w;
    QSignalSpy changed(&w, &MainWindow::signal_updateRecentFileActions);
    // The newest name goes to the front and an earlier entry of it is removed: the list grows from
    // A to B, A and then becomes A, B.
    for (const char* name : {"A", "B", "A"})
        QVERIFY(QMetaObject::invokeMethod(&w, "writeSettingsAboutProjectList", Q_ARG(QString, QLatin1String(name))));
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    store.sync();
    QCOMPARE(store.value(QStringLiteral("projectList")).toStringList(), ab);
    QCOMPARE(w.readSettingsAboutProjectList(), ab);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(changed.last().at(0).toStringList(), ab);

    // Only the first occurrence moves; a later duplicate stays.
    store.setValue(QStringLiteral("projectList"), QStringList{"B", "A", "C", "A"});
    store.sync();
    // From B, A, C, A the first A moves to the front, giving A, B, C, A.
    w.writeSettingsAboutProjectList(QStringLiteral("A"));
    QCOMPARE(w.readSettingsAboutProjectList(), (QStringList{"A", "B", "C", "A"}));

    // The failed-project question: Ok removes the first occurrence of a
    // listed name; Cancel, or a name not listed, changes nothing.
    struct Case
    {
        QString name;
        QMessageBox::StandardButton button;
        QStringList after;
        bool emitted;
    };
    // The rows share one stored list and depend on their order: the third removes the first A, and
    // the fourth starts from B, C, A. There "a" finds nothing, because names are compared with
    // case.
    const Case cases[] = {
        {QStringLiteral("A"), QMessageBox::Cancel, {"A", "B", "C", "A"}, false},
        {QStringLiteral("Z"), QMessageBox::Ok, {"A", "B", "C", "A"}, false},
        {QStringLiteral("A"), QMessageBox::Ok, {"B", "C", "A"}, true},
        {QStringLiteral("a"), QMessageBox::Ok, {"B", "C", "A"}, false},
    };
    for (const Case& c : cases) {
        // Forgets the signals of earlier rows, so that the count below belongs to this one alone.
        changed.clear();
        ModalDriver driver;
        QString title, text;
        answerBox(driver, c.button, &title, &text);
        QVERIFY(QMetaObject::invokeMethod(&w, "openProjectFailedWarning", Q_ARG(QString, c.name)));
        QTRY_VERIFY(driver.done());
        QCOMPARE(title, QStringLiteral("Warning!"));
        QCOMPARE(text, QStringLiteral("Can't open this project. Do you want to delete it"));
        QCOMPARE(w.readSettingsAboutProjectList(), c.after);
        QCOMPARE(changed.count(), c.emitted ? 1 : 0);
    }
}

void TestMainWindowLegacy::failedRecentProject()
{
    QTemporaryDir dir;
    // Never created, so opening it fails for certain.
    const QString gone = dir.filePath(QStringLiteral("gone.nzk"));
    QSettings(QStringLiteral("ZK"), QStringLiteral("Orvane"))
        .setValue(QStringLiteral("projectList"), QStringList{gone, QStringLiteral("other")});
    MainWindow w;
    ModalDriver driver;
    // One answer is enough: the window's project is empty, so no save prompt comes before the
    // question about the list.
    answerBox(driver, QMessageBox::Ok);
    QCOMPARE(call(w, "openRecentFile", gone, true), int(QMessageBox::Abort));
    QTRY_VERIFY(driver.done());
    QCOMPARE(w.readSettingsAboutProjectList(), QStringList{QStringLiteral("other")});
    QVERIFY(w.getProject()->GetChildren().isEmpty());
    // An empty path ends in Cancel without a question, so no further answer is queued.
    QCOMPARE(call(w, "openRecentFile", QString(), true), int(QMessageBox::Cancel));
}

void TestMainWindowLegacy::helpDocument()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/UserGuid");
    const QString manual = folder + QStringLiteral("/Lumetrix_Help.pdf");
    // The first half needs the manual to be absent, and the cleanup below deletes the whole
    // folder, so the test must not start with a real one in place.
    QVERIFY(!QFileInfo::exists(manual));
    MainWindow w;
    UrlCatcher desktop;
    // From here on file URLs go to the catcher and no viewer is started. The handler applies to
    // the whole application and must be removed before desktop is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &desktop, "open");

    // Without the manual beside the program the window says so.
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QVERIFY(QMetaObject::invokeMethod(&w, "openHelpDocument"));
    QTRY_VERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("Can't open the user document."));
    QVERIFY(desktop.urls.isEmpty());

    // The manual the build puts there goes to the desktop's viewer.
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeAll(manual, "%PDF-1.4\n"));
    BoxCatcher boxes;
    QVERIFY(QMetaObject::invokeMethod(&w, "openHelpDocument"));
    // Cleanup comes before the comparisons, because a failing one returns at once and would leave
    // the folder on disk and a handler pointing to a destroyed object.
    QDir(folder).removeRecursively();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(desktop.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
    QVERIFY(boxes.texts.isEmpty());
}

void TestMainWindowLegacy::userGuideMadeOnce()
{
    MainWindow w;
    NodeMatrix* m = TestFixtures::loadGasoline(w.getProject());
    QVERIFY(m);
    w.update_currentProject();
    // Found by its object name, so renaming the action breaks this lookup.
    QAction* guide = w.findChild<QAction*>(QStringLiteral("userGuideAct"));
    QVERIFY(guide);
    guide->trigger();
    UserWizard* wizard = w.userWizard();
    QVERIFY(wizard);
    QTRY_VERIFY(wizard->isVisible());
    QCOMPARE(wizard->windowTitle(), QStringLiteral("User Guide"));
    // Hidden but not destroyed: showing the guide again must bring back the same wizard, which the
    // pointer comparison confirms.
    wizard->hide();
    QVERIFY(QMetaObject::invokeMethod(&w, "showUserGuid"));
    QCOMPARE(w.userWizard(), wizard);
    QVERIFY(wizard->isVisible());

    // Each link of the guide reaches its command once.
    {
        // The counter has to be running before the signal is emitted, since the prompt blocks
        // inside the emit until something closes it.
        ModalCounter prompts("QMessageBox");
        emit wizard->newProjectSignal();
        QTRY_COMPARE(prompts.count, 1);
        // Leaves time for about ten more ticks of the counter, so a second prompt, as from a
        // signal connected twice, would be counted.
        QTest::qWait(200);
        QCOMPARE(prompts.count, 1);
    }
    // The counter answered the prompt with Cancel, so the matrix must still be there.
    QCOMPARE(w.getProject()->GetChildren().size(), 1);
    {
        // The dialog is matched by its class name through inherits(), so the string has to follow
        // any renaming of the class.
        ModalCounter preferences("preferenceSetting");
        emit wizard->setPrefrencesSignal();
        QTRY_COMPARE(preferences.count, 1);
        QTest::qWait(200);
        QCOMPARE(preferences.count, 1);
    }
    {
        ModalCounter defaults("defaultParaDlg");
        emit wizard->setParametersSignal();
        QTRY_COMPARE(defaults.count, 1);
        QTest::qWait(200);
        QCOMPARE(defaults.count, 1);
    }
    wizard->hide();
}

void TestMainWindowLegacy::printingNeedsANodeWindow()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    // No window at all, then only the sample database window (not a node window).
    for (bool withDatabase : {false, true}) {
        if (withDatabase)
            w.openDataBase();
        for (const char* slot : {"on_action_printFile_triggered", "on_action_printPreviewFile_triggered"}) {
            ModalDriver driver;
            QString title, text;
            QWidget* parent = nullptr;
            driver.then([&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                // Inside the lambda a failing QVERIFY leaves only the lambda, so the checks after
                // the call still run.
                QVERIFY(box);
                // Taken while the box is open, as the box may be gone once the slot has returned.
                parent = box->parentWidget();
                title = box->windowTitle();
                text = box->text();
                box->button(QMessageBox::Ok)->click();
            });
            QVERIFY(QMetaObject::invokeMethod(&w, slot));
            QTRY_VERIFY(driver.done());
            QCOMPARE(title, QStringLiteral("Warning!"));
            QCOMPARE(text, QStringLiteral("No Contents to be Found for Printing Preview."));
            QCOMPARE(parent, static_cast<QWidget*>(&w));
            // Without a node window no image may be taken, not even an empty frame.
            QVERIFY(w.printImage().isNull());
        }
    }
}

void TestMainWindowLegacy::printingTakesTheActiveWindow()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
    NodeMatrix* a = TestFixtures::loadGasoline(w.getProject(), QStringLiteral("a"));
    NodeMatrix* b = TestFixtures::loadGasoline(w.getProject(), QStringLiteral("b"));
    w.update_currentProject();
    MdiChild* first = w.createMdiChild(a);
    MdiChild* second = w.createMdiChild(b);
    QVERIFY(first && second);
    // The two windows get different sizes because the checks below recognize a window by the size
    // of its image alone.
    w.findMdiSubWindow(a)->resize(400, 300);
    w.findMdiSubWindow(b)->resize(500, 350);

    // The preview: the window flags asked for, the image of the active window.
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(a));
    ModalDriver driver;
    Qt::WindowFlags flags;
    bool isPreview = false;
    driver.then([&](QWidget* m) {
        // Type and flags are copied while the dialog is open and compared after it has closed.
        isPreview = qobject_cast<QPrintPreviewDialog*>(m) != nullptr;
        flags = m->windowFlags();
        static_cast<QDialog*>(m)->reject();
    });
    w.on_action_printPreviewFile_triggered();
    QTRY_VERIFY(driver.done());
    QVERIFY(isPreview);
    // The mask separates the window type from the button hints, so adding hints must not have cost
    // the window its dialog type.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint) && flags.testFlag(Qt::WindowMaximizeButtonHint)
            && flags.testFlag(Qt::WindowCloseButtonHint));
    QCOMPARE(w.printImage().size(), first->grab().size());

    // Printing from the other window takes that one, even when cancelled.
    w.mdiArea()->setActiveSubWindow(w.findMdiSubWindow(b));
    bool isPrintDialog = false;
    // The driver has finished its first step and is used again for the print dialog.
    driver.then([&](QWidget* m) {
        isPrintDialog = qobject_cast<QPrintDialog*>(m) != nullptr;
        static_cast<QDialog*>(m)->reject();
    });
    w.on_action_printFile_triggered();
    QTRY_VERIFY(driver.done());
    QVERIFY(isPrintDialog);
    QCOMPARE(w.printImage().size(), second->grab().size());
    // Guards the comparisons above: if both windows had ended up the same size, they would prove
    // nothing.
    QVERIFY(w.printImage().size() != first->grab().size());

    // A paint request of the preview puts the image on the page.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    // PDF output needs no installed printer, so the page can be checked as a file.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    w.slot_previewDialogPaintRequested(&printer);
    // Read straight after the call, so the slot has to finish painting before it returns for the
    // file to be complete.
    QVERIFY(readAll(pdf).startsWith("%PDF"));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because classes with Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowLegacy)
#include "test_mainwindow_legacy.moc"
