// The project's life cycle without the main window around it: what the
// window is told and when, the recent list, a project file saved by an
// earlier build opened through the program's path, a model of the wrong
// kind dropped again, a model's file never written by the project made from
// it, and what a refused file, a partly read file, nodes given GUIDs of
// their own, a refused save and a save onto a full disk say.

#include <QtTest>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <limits>

#include "CanonicalXml.h"
#include "support/FullDisk.h"
#include "support/ModalDriver.h"
#include "support/TestFixtures.h"
#include "algorithms/models/LatentModel.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeModelPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"
#include "project/ProjectController.h"
#include "project/ProjectKind.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/projects/") + name;
}

// The first differing line of two canonical texts, for the failure message.
QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList a = expected.split(QLatin1Char('\n')), b = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return QStringLiteral("line %1:\n  saved: %2\n  read:  %3").arg(i + 1).arg(a[i].left(400), b[i].left(400));
    }
    return QStringLiteral("%1 lines saved, %2 read").arg(a.size()).arg(b.size());
}

QString readText(const QString& path);

// The tree of the project as the fixture's canonical text holds it.
void compareWithFixture(NodeProject& project)
{
    const QString expected = readText(fixture(QStringLiteral("saved_project.txt")));
    const QString actual = CanonicalXml::canonicalTree(&project);
    QVERIFY2(!expected.isEmpty() && actual == expected, qPrintable(firstDifference(expected, actual)));
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A controller over its own project, recording what it tells the window.
struct Harness
{
    NodeProject project{QStringLiteral("New Project"), nullptr};
    ProjectTreeModel model{&project, nullptr};
    ProjectController controller{&project, &model, nullptr};
    QStringList events;

    Harness()
    {
        QObject::connect(&controller, &ProjectController::aboutToDrop, [this] {
            events << QStringLiteral("aboutToDrop:%1").arg(project.GetChildren().size());
        });
        QObject::connect(&controller, &ProjectController::dropped, [this] {
            events << QStringLiteral("dropped:%1").arg(project.GetChildren().size());
        });
        QObject::connect(&controller, &ProjectController::saved,
                         [this](const QString& p) { events << QStringLiteral("saved:") + QFileInfo(p).fileName(); });
    }
};

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A PLS model of gasoline with three components; with broken, the variance
// of the second is not finite.
NodeModelPLS* gasolineModel(bool broken = false)
{
    std::unique_ptr<NodeMatrix> train(TestFixtures::loadGasoline());
    if (!train)
        return nullptr;
    KVB::LatentModelParameters params;
    params.maxComponents = 3;
    KVB::LatentModelResult fitted;
    if (KVB::Models::fitLatentModel(*train->getMat(), *train->getY(), params, fitted) != KVB::ResultOk)
        return nullptr;
    if (broken)
        fitted.factors.tt(1) = std::numeric_limits<double>::infinity();
    auto* model = new NodeModelPLS(QStringLiteral("PLS"));
    model->setModel(KVB::LatentModelKind::PLS, fitted, *train, {QStringLiteral("octane")}, nullptr);
    return model;
}

// A finished PLS regression project, as the model of a validation is chosen.
bool writeModelProject(const QString& path)
{
    NodeProject project(QStringLiteral("gasoline_pls"));
    new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), ProjectKinds::PLS.pattern, ProjectKinds::PLS.modelType,
                                &project);
    NodeModelPLS* model = gasolineModel();
    if (!model)
        return false;
    project.PushBackChildNode(model);
    return ProjectFile::save(&project, path).ok();
}

// A message box: title and text recorded, then closed with Ok. With
// LUMETRIX_GRAB_DIR set the box is saved there as name.png first.
void thenGrabbedMessage(ModalDriver& driver, QString* title, QString* text, const QString& name)
{
    driver.then([title, text, name](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box)
            return;
        const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        if (!dir.isEmpty())
            box->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
        *title = box->windowTitle();
        *text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
}

void answer(ModalDriver& driver, QMessageBox::StandardButton button, QString* text = nullptr)
{
    driver.then([button, text](QWidget* w) {
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (text)
                *text = box->text();
            box->button(button)->click();
        }
    });
}

} // namespace

class TestProjectController : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void dropFollowsTheAnswer();
    void savedProjectOpensIdentically();
    void badFileLeavesTheNewProject_data();
    void badFileLeavesTheNewProject();
    void modelOfTheWrongKindIsDropped();
    void modelProjectNeverWritesTheModelFile();
    void partlyReadFileNamesWhatItLeftOut();
    void refusedSaveSaysWhy();
    void sharedGUIDsAreRenewedAndNamed();
    void fullDiskSaysSo();

private:
    QTemporaryDir m_settings;
};

void TestProjectController::initTestCase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestProjectController::dropFollowsTheAnswer()
{
    Harness h;
    // An untouched project closes without a question or a word to the window.
    h.controller.createInfo(ProjectKinds::PLS);
    QVERIFY(h.controller.isUntouched());
    QCOMPARE(h.controller.closeProject(), int(QMessageBox::Ok));
    QVERIFY(h.events.isEmpty());

    new NodeMatrix(QStringLiteral("spectra"), &h.project);
    QVERIFY(!h.controller.isUntouched());
    {
        ModalDriver driver;
        answer(driver, QMessageBox::Cancel);
        QCOMPARE(h.controller.closeProject(), int(QMessageBox::Cancel));
        QVERIFY(driver.done());
    }
    QVERIFY(h.events.isEmpty());
    QCOMPARE(h.project.GetChildren().size(), 2);

    // The windows hear of the drop while the nodes are still there, and
    // again once the project is the empty new one.
    ModalDriver driver;
    QString text;
    answer(driver, QMessageBox::No, &text);
    QCOMPARE(h.controller.closeProject(), int(QMessageBox::Ok));
    QCOMPARE(text, QStringLiteral("Save Changes to the Project\"New Project\"?"));
    QCOMPARE(h.events, (QStringList{"aboutToDrop:2", "dropped:0"}));
    QVERIFY(!h.controller.info());
    QVERIFY(h.controller.isUntouched());
}

void TestProjectController::savedProjectOpensIdentically()
{
    // A file of an earlier build, opened the way the File menu opens it,
    // reads to the tree that build wrote beside it; its information node is
    // the project's, and the path heads the recent list.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Saved before.nzk"));
    QVERIFY(QFile::copy(fixture(QStringLiteral("saved_project.nzk")), path));
    Harness h;
    QStringList announced;
    QObject::connect(&h.controller, &ProjectController::recentFilesChanged,
                     [&](const QStringList& files) { announced = files; });
    QCOMPARE(h.controller.openFile(path), int(QMessageBox::Ok));
    // The program names a project after its file.
    QCOMPARE(h.project.GetName(), QStringLiteral("Saved before"));
    QCOMPARE(h.controller.fileName(), path);
    QVERIFY(h.controller.info());
    QCOMPARE(h.controller.info()->getProject_Pattern(), 2);
    compareWithFixture(h.project);
    QCOMPARE(h.controller.recentFiles().value(0), path);
    QCOMPARE(announced, h.controller.recentFiles());

    // Saved again and reopened, nothing changes; the list holds the path once.
    QCOMPARE(h.controller.saveProject(), int(QMessageBox::Ok));
    QVERIFY(h.events.contains(QStringLiteral("saved:Saved before.nzk")));
    ModalDriver driver;
    answer(driver, QMessageBox::No);
    QCOMPARE(h.controller.openFile(path), int(QMessageBox::Ok));
    compareWithFixture(h.project);
    QCOMPARE(h.controller.recentFiles().count(path), 1);
}

void TestProjectController::badFileLeavesTheNewProject_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");   // what the box says after "Invalid File Format"
    const QString cut = QStringLiteral("the file has no trailer line and is no XML project: the file is damaged or "
                                       "cut short");
    QTest::newRow("bytes of nothing") << QByteArray(4096, '\x7f') << cut;
    // A saved project cut after 1,220 bytes of its first matrix.
    QFile truncated(QStringLiteral(LUMETRIX_TEST_DATA "/fuzz/project/truncated-project.nzk"));
    QVERIFY(truncated.open(QIODevice::ReadOnly));
    QTest::newRow("project cut short") << truncated.readAll() << cut;
    QTest::newRow("XML that ends early") << QByteArray("<?xml version=\"1.0\"?>\n<OrvaneProject>\n<Node>")
                                         << QStringLiteral("XML error at line 3, column 6: Premature end of document.");
}

void TestProjectController::badFileLeavesTheNewProject()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("broken.nzk"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    Harness h;
    const QStringList recent = h.controller.recentFiles();
    QString status;
    QObject::connect(&h.controller, &ProjectController::statusMessage, [&](const QString& s) { status = s; });
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QCOMPARE(h.controller.openFile(path), int(QMessageBox::Abort));
    QVERIFY(driver.done());
    QCOMPARE(status, QStringLiteral("Invalid File Format"));
    // The box says why.
    QCOMPARE(title, QStringLiteral("Warning!"));
    QVERIFY2(text.startsWith(QStringLiteral("Invalid File Format\n") + reason), qPrintable(text));
    QCOMPARE(h.project.GetName(), QStringLiteral("New Project"));
    QVERIFY(h.project.GetChildren().isEmpty());
    QVERIFY(h.controller.fileName().isEmpty());
    QCOMPARE(h.controller.recentFiles(), recent);
}

void TestProjectController::modelOfTheWrongKindIsDropped()
{
    // The fixture is an unfinished PLS regression project: neither a
    // classification model nor a finished regression model.
    struct Case
    {
        int pattern;
        int result;
        const char* message;
    };
    const Case cases[] = {
        {Pattern_NodeProjectInfo::PatternValidationClassification, -3, "This is not a classification model"},
        {Pattern_NodeProjectInfo::PatternPredictionRegression, -4, "This model has not yet been completed"},
    };
    for (const Case& c : cases) {
        Harness h;
        ModalDriver driver;
        driver.thenFile(fixture(QStringLiteral("saved_project.nzk")));
        QString text;
        answer(driver, QMessageBox::Ok, &text);
        QCOMPARE(h.controller.openModel(c.pattern), c.result);
        QCOMPARE(text, QLatin1String(c.message));
        QCOMPARE(h.events, QStringList{"dropped:0"});
        QVERIFY(h.controller.isUntouched());
    }
}

void TestProjectController::modelProjectNeverWritesTheModelFile()
{
    QTemporaryDir dir;
    const QString modelFile = dir.filePath(QStringLiteral("gasoline_pls.nzk"));
    QVERIFY(writeModelProject(modelFile));
    const QByteArray modelBytes = readBytes(modelFile);
    Harness h;
    const QStringList recent = h.controller.recentFiles();
    {
        ModalDriver driver;
        driver.thenFile(modelFile);
        QCOMPARE(h.controller.openModel(Pattern_NodeProjectInfo::PatternValidationRegression), int(QMessageBox::Ok));
        QVERIFY(driver.done());
    }
    // Named after the model's file, but without a file of its own; the
    // recent list is not touched.
    QCOMPARE(h.project.GetName(), QStringLiteral("gasoline_pls"));
    QVERIFY(h.controller.fileName().isEmpty());
    QCOMPARE(h.controller.recentFiles(), recent);
    new NodeMatrix(QStringLiteral("new samples"), &h.project);

    // Starting the next project, Yes to saving asks for a file; cancelled,
    // nothing goes and nothing is written.
    {
        ModalDriver driver;
        QString question;
        answer(driver, QMessageBox::Yes, &question);
        driver.thenFile(QString());
        QCOMPARE(h.controller.newProject(&ProjectKinds::PLS), int(QMessageBox::Cancel));
        QVERIFY(driver.done());
        QCOMPARE(question, QStringLiteral("Save Changes to the Project\"gasoline_pls\"?"));
    }
    QCOMPARE(readBytes(modelFile), modelBytes);
    QVERIFY(h.project.GetSubNode(NodeType::ModelPLS, false));

    // A file chosen in the dialog takes the validation project.
    const QString validationFile = dir.filePath(QStringLiteral("validation.nzk"));
    {
        ModalDriver driver;
        answer(driver, QMessageBox::Yes);
        driver.thenFile(validationFile);
        QCOMPARE(h.controller.newProject(&ProjectKinds::PLS), int(QMessageBox::Ok));
        QVERIFY(driver.done());
    }
    QCOMPARE(readBytes(modelFile), modelBytes);
    QVERIFY(QFile::exists(validationFile));

    // The model's file is still the model.
    ModalDriver driver;
    driver.thenFile(modelFile);
    QCOMPARE(h.controller.openModel(Pattern_NodeProjectInfo::PatternPredictionRegression), int(QMessageBox::Ok));
    QVERIFY(driver.done());
}

void TestProjectController::partlyReadFileNamesWhatItLeftOut()
{
    // A saved project whose first matrix block was damaged afterwards.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.nzk"));
    {
        NodeProject p(QStringLiteral("damaged"));
        new NodeMatrix(QStringLiteral("first"), arma::mat(3, 4, arma::fill::ones), true, true, &p);
        QVERIFY(TestFixtures::loadGasoline(&p));
        QVERIFY(ProjectFile::save(&p, path).ok());
    }
    // A bit of the file's first block flipped.
    auto damageFirstBlock = [](const QString& file) {
        QByteArray damaged = readBytes(file);
        damaged[5] = char(damaged[5] ^ 0x20);
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(damaged) == damaged.size() ? damaged : QByteArray();
    };
    const QByteArray bytes = damageFirstBlock(path);
    QVERIFY(!bytes.isEmpty());

    Harness h;
    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QCOMPARE(h.controller.openFile(path), int(QMessageBox::Ok));
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QStringLiteral("These nodes could not be read and were left out:"));
    QVERIFY2(lines[1].startsWith(QLatin1String("\"first\": the data of <Values>")), qPrintable(lines[1]));
    QCOMPARE(lines[2], QStringLiteral("The file still holds them: the project is saved only under a name you choose."));
    QCOMPARE(h.project.GetChildren().size(), 1);
    QCOMPARE(h.project.GetChildren().first()->GetName(), QStringLiteral("gasoline"));

    // Saving asks for a file; cancelled, the damaged file is as it was.
    QVERIFY(h.controller.fileName().isEmpty());
    driver.thenFile(QString());
    QCOMPARE(h.controller.saveProject(), int(QMessageBox::Cancel));
    QVERIFY(driver.done());
    QCOMPARE(readBytes(path), bytes);

    // A model whose copy of its data (the file's first block) was damaged
    // is left out whole, named with the part and why: read without it, it
    // would treat new samples without the methods that made its data.
    const QString modelPath = dir.filePath(QStringLiteral("damaged model.nzk"));
    {
        NodeProject p(QStringLiteral("damaged model"));
        p.PushBackChildNode(gasolineModel());
        QVERIFY(TestFixtures::loadGasoline(&p));
        QVERIFY(ProjectFile::save(&p, modelPath).ok());
    }
    QVERIFY(!damageFirstBlock(modelPath).isEmpty());
    Harness second;
    ModalDriver box;
    box.thenMessage(&title, &text);
    QCOMPARE(second.controller.openFile(modelPath), int(QMessageBox::Ok));
    QVERIFY(box.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    const QStringList modelLines = text.split(QLatin1Char('\n'));
    QCOMPARE(modelLines.size(), 3);
    QVERIFY2(modelLines[1].startsWith(QLatin1String("\"PLS\": incomplete without its copy of the data \"Data/gasoline\", "
                                                    "which cannot be read: the data of <Values>")),
             qPrintable(modelLines[1]));
    QCOMPARE(second.project.GetChildren().size(), 1);
    QCOMPARE(second.project.GetChildren().first()->GetName(), QStringLiteral("gasoline"));
}

void TestProjectController::refusedSaveSaysWhy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.nzk"));
    Harness h;
    h.project.PushBackChildNode(gasolineModel());
    QVERIFY(h.project.GetChildren().size() == 1);
    {
        ModalDriver driver;
        driver.thenFile(path);
        QCOMPARE(h.controller.saveProject(), int(QMessageBox::Ok));
        QVERIFY(driver.done());
    }
    const QByteArray before = readBytes(path);
    h.project.PushBackChildNode(gasolineModel(true));

    ModalDriver driver;
    QString title, text;
    driver.thenMessage(&title, &text);
    QCOMPARE(h.controller.saveProject(), int(QMessageBox::Abort));
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Errors"));
    QCOMPARE(text, QStringLiteral("File Saved in Failure.\n\"PLS\" would not open again: Model: TT is not finite."));
    QCOMPARE(readBytes(path), before);
    QCOMPARE(h.controller.fileName(), path);
}

void TestProjectController::sharedGUIDsAreRenewedAndNamed()
{
    // Two folders with one GUID: the second gets one of its own, the box
    // names it, and the project keeps its file (nothing was left out).
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("shared.nzk"));
    const QByteArray folder = QByteArray::number(NodeType::FolderResults);
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<!DOCTYPE OrvaneProject>\n<OrvaneProject><Children>"
                "<Child NodeType=\"" + folder + "\" Name=\"one\"><Node GUID=\"{same}\"><Content/></Node></Child>"
                "<Child NodeType=\"" + folder + "\" Name=\"two\"><Node GUID=\"{same}\"><Content/></Node></Child>"
                "</Children></OrvaneProject>");
    }
    Harness h;
    ModalDriver driver;
    QString title, text;
    thenGrabbedMessage(driver, &title, &text, QStringLiteral("renewed-guids"));
    QCOMPARE(h.controller.openFile(path), int(QMessageBox::Ok));
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Warning!"));
    QCOMPARE(text, QStringLiteral("These nodes shared their identifier with another node and were given one of "
                                  "their own:\ntwo"));
    QCOMPARE(h.project.GetChildren().size(), 2);
    QCOMPARE(h.project.GetChildren().at(0)->GetGUID(), QStringLiteral("{same}"));
    QVERIFY(h.project.GetChildren().at(1)->GetGUID() != QStringLiteral("{same}"));
    QCOMPARE(h.controller.fileName(), path);
}

void TestProjectController::fullDiskSaysSo()
{
    FullDisk disk(64 * 1024);
    if (!disk.mounted())
        QSKIP(qPrintable(disk.why()));
    const QString path = disk.filePath(QStringLiteral("kept.nzk"));
    Harness h;
    new NodeFolder(NodeType::FolderBatches, QString(), &h.project);
    {
        ModalDriver driver;
        driver.thenFile(path);
        QCOMPARE(h.controller.saveProject(), int(QMessageBox::Ok));
        QVERIFY(driver.done());
    }
    const QByteArray before = readBytes(path);
    QVERIFY(!before.isEmpty());
    // 320 KB in matrices smaller than a device's write buffer: the disk fills
    // up while one of them is written, after part of it fitted.
    for (int i = 0; i < 40; ++i)
        new NodeMatrix(QStringLiteral("m%1").arg(i), arma::reshape(arma::regspace(1.0, 1000.0) + i, 50, 20), true,
                       true, &h.project);

    ModalDriver driver;
    QString title, text;
    thenGrabbedMessage(driver, &title, &text, QStringLiteral("full-disk"));
    QCOMPARE(h.controller.saveProject(), int(QMessageBox::Abort));
    QVERIFY(driver.done());
    QCOMPARE(title, QStringLiteral("Errors"));
    QCOMPARE(text, QStringLiteral("File Saved in Failure.\nNo space left on the device."));
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.nzk")});
    QCOMPARE(h.controller.fileName(), path);
}

QTEST_MAIN(TestProjectController)
#include "test_projectcontroller.moc"
