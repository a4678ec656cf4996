// The variable-selection commands in project files.
//
// tests/data/projects/varsel_commands.nzk holds one command of every
// variable-selection type, each with its common values (threshold, maximum
// count, forced variables, last selection) and its model and method
// parameters off their defaults, written by an earlier build beside the
// canonical text of its tree as that build read it back. Reading it now must
// give the same text and the same values, and saving it again must too.
//
// varsel_commands_v1.nzk is the same set written before the parameters took
// their present form (stepwise MLR with entry and removal levels, S-plots
// with an orthogonal count, UVE with a noise scale, no MIA run settings): it
// must still open, each command keeping the values of the keys it still has
// and stepwise MLR taking its old entry level as its threshold.
//
// To make the fixture again (only when the file format is meant to change),
// run the test with --write DIR: it writes varsel_commands.nzk and
// varsel_commands.txt into DIR.
#include <QtTest>

#include <QTemporaryDir>

#include <memory>

#include "CanonicalXml.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "support/Tolerance.h"

using namespace KVB::Interfaces;
using namespace CanonicalXml;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/projects/") + name;
}

// The classes the fixture was written with; the PLS2 UVE and the
// moving-window kin came later and are not in it.
bool isVarSel(int type)
{
    static const QList<int> later{NodeType::CommandVarSelPLS2UVE, NodeType::CommandVarSelPLS2DAUVE,
                                  NodeType::CommandVarSelMWPLS2, NodeType::CommandVarSelMWPLSDA,
                                  NodeType::CommandVarSelMWPLS2DA};
    return (type & 0xff0000) == NodeType::CommandVarSel && !later.contains(type);
}

// Values off every default, tried on every command in this order: a command
// takes those of its own keys that lie in its ranges (SvmType: 1 for
// classification, 4 for regression).
const QList<QPair<const char*, double>>& namedValues()
{
    static const QList<QPair<const char*, double>> v{
        {"Algorithm", 2}, {"CVType", 1},          {"CVYOrder", 11},     {"Fold", 7},         {"MaxPC", 12},
        {"StartIndex", 0}, {"Center", 2},         {"Scale", 1},         {"NoiseCount", 25},  {"Samplings", 77},
        {"Ratio", 0.65},   {"SvmType", 1},        {"SvmType", 4},       {"KernelType", 1},   {"Degree", 4},
        {"Gamma", 0.25},   {"C", 12.5},           {"Nu", 0.35},         {"P", 0.2},          {"WindowWidth", 15},
        {"Iterations", 500}, {"InitialVariables", 6}, {"RandSampling", 1}, {"VariablesPerRun", 7},
        {"Evaluation", 1}};
    return v;
}

// Common values of the i-th command.
double thresholdOf(int i) { return 0.125 + i; }
int maxVarNumOf(int i) { return 3 + i; }
arma::Col<unsigned int> forcedInOf(int i) { return {unsigned(i), unsigned(i + 5)}; }
arma::Col<unsigned int> forcedOutOf(int i) { return {unsigned(i + 1)}; }
arma::Col<unsigned int> selectedOf(int i) { return {2, unsigned(i + 7), 40}; }

std::unique_ptr<NodeProject> buildProject()
{
    auto project = std::make_unique<NodeProject>(QStringLiteral("Variable selection"));
    NodeBase* folder = new NodeFolder(NodeType::FolderData, QStringLiteral("commands"), project.get());
    int i = 0;
    for (int type : NodeFactrory::knownTypes()) {
        if (!isVarSel(type))
            continue;
        auto* c = qobject_cast<NodeCommandVarSel*>(NodeFactrory::CreateNode(type));
        if (!c || !c->setParm0(thresholdOf(i), maxVarNumOf(i), forcedInOf(i), forcedOutOf(i))) {
            delete c;
            return nullptr;
        }
        c->setSelectedIndex(selectedOf(i));
        for (const auto& kv : namedValues())
            c->setParm(QLatin1String(kv.first), kv.second);
        folder->PushBackChildNode(c);
        ++i;
    }
    return i > 30 ? std::move(project) : nullptr;
}

bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QString firstDifference(const QString& expected, const QString& actual)
{
    const QStringList a = expected.split(QLatin1Char('\n')), b = actual.split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            return QStringLiteral("line %1:\n  saved: %2\n  read:  %3").arg(i + 1).arg(a[i].left(400), b[i].left(400));
    }
    return QStringLiteral("%1 lines saved, %2 read").arg(a.size()).arg(b.size());
}

QString contentOf(NodeBase* n)
{
    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("Content"));
    doc.appendChild(e);
    n->Save2XML_Content(doc, e);
    QString out;
    canonical(e, out, 0);
    return out;
}

QString writeDir;

} // namespace

class TestVarSelCommands : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        ReportMsg::registerMetaTypes();
        if (writeDir.isEmpty())
            return;
        std::unique_ptr<NodeProject> project = buildProject();
        QVERIFY(project);
        const QString path = writeDir + QStringLiteral("/varsel_commands.nzk");
        const ProjectFile::Result saved = ProjectFile::save(project.get(), path);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
        QVERIFY(back);
        QVERIFY(writeText(writeDir + QStringLiteral("/varsel_commands.txt"), canonicalTree(back.get()).toUtf8()));
    }

    // The fixture reads to the canonical text it was saved with, each
    // command to the values it was given, and saves again to the same text.
    void fixtureOpensAndSavesAsBefore()
    {
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> project = ProjectFile::read(fixture(QStringLiteral("varsel_commands.nzk")), &r);
        QVERIFY2(project, qPrintable(r.message));
        QVERIFY(r.skippedTypes.isEmpty());
        const QString expected = readText(fixture(QStringLiteral("varsel_commands.txt")));
        QVERIFY(!expected.isEmpty());
        const QString actual = canonicalTree(project.get());
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));

        std::unique_ptr<NodeProject> made = buildProject();
        QVERIFY(made);
        const QList<NodeBase*> want = made->GetChildren().first()->GetChildren();
        const QList<NodeBase*> got = project->GetChildren().first()->GetChildren();
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            auto* a = qobject_cast<NodeCommandVarSel*>(got.at(i));
            auto* b = qobject_cast<NodeCommandVarSel*>(want.at(i));
            QVERIFY(a && b);
            QCOMPARE(a->GetNodeType(), b->GetNodeType());
            QCOMPARE(a->getThredShold(), thresholdOf(i));
            QCOMPARE(a->getMaxVarNum(), maxVarNumOf(i));
            QVERIFY(TestSupport::equalElements(a->getForcedIn(), forcedInOf(i)));
            QVERIFY(TestSupport::equalElements(a->getForcedOut(), forcedOutOf(i)));
            QVERIFY(TestSupport::equalElements(a->getSelectedIndex(), selectedOf(i)));
            for (const auto& kv : namedValues()) {
                const QString key = QLatin1String(kv.first);
                QCOMPARE(a->hasParm(key), b->hasParm(key));
                if (a->hasParm(key))
                    QCOMPARE(a->parm(key), b->parm(key));
            }
            // A copy holds everything the command holds.
            std::unique_ptr<NodeBase> copy(a->Clone());
            QVERIFY(copy);
            QCOMPARE(contentOf(copy.get()), contentOf(a));
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString again = dir.filePath(QStringLiteral("again.nzk"));
        const ProjectFile::Result saved = ProjectFile::save(project.get(), again);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        std::unique_ptr<NodeProject> back = ProjectFile::read(again, nullptr);
        QVERIFY(back);
        const QString reread = canonicalTree(back.get());
        QVERIFY2(reread == expected, qPrintable(firstDifference(expected, reread)));
    }

    // A project of the earlier format opens; every command keeps its common
    // values, each parameter it still has holds the value written or, when
    // the earlier command had no such key, its default; stepwise MLR, whose
    // stored threshold meant nothing to it, takes its old entry level (0.025).
    void earlierFormatStillOpens()
    {
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> project =
            ProjectFile::read(fixture(QStringLiteral("varsel_commands_v1.nzk")), &r);
        QVERIFY2(project, qPrintable(r.message));
        QVERIFY(r.skippedTypes.isEmpty());
        std::unique_ptr<NodeProject> made = buildProject();
        QVERIFY(made);
        const QList<NodeBase*> want = made->GetChildren().first()->GetChildren();
        const QList<NodeBase*> got = project->GetChildren().first()->GetChildren();
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i) {
            auto* a = qobject_cast<NodeCommandVarSel*>(got.at(i));
            auto* b = qobject_cast<NodeCommandVarSel*>(want.at(i));
            QVERIFY(a && b);
            QCOMPARE(a->GetNodeType(), b->GetNodeType());
            const bool stepwise = a->GetNodeType() == NodeType::CommandVarSelStepMLR;
            QCOMPARE(a->getThredShold(), stepwise ? 0.025 : thresholdOf(i));
            QCOMPARE(a->getMaxVarNum(), maxVarNumOf(i));
            QVERIFY(TestSupport::equalElements(a->getForcedIn(), forcedInOf(i)));
            QVERIFY(TestSupport::equalElements(a->getSelectedIndex(), selectedOf(i)));
            for (const auto& kv : namedValues()) {
                const QString key = QLatin1String(kv.first);
                QCOMPARE(a->hasParm(key), b->hasParm(key));
                if (!a->hasParm(key))
                    continue;
                std::unique_ptr<NodeBase> fresh(NodeFactrory::CreateNode(a->GetNodeType()));
                const double def = qobject_cast<NodeCommandVarSel*>(fresh.get())->parm(key);
                QVERIFY2(a->parm(key) == b->parm(key) || a->parm(key) == def,
                         qPrintable(QStringLiteral("%1 %2: %3").arg(a->GetName(), key).arg(a->parm(key))));
            }
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--write"));
    if (at > 0 && at + 1 < args.size()) {
        writeDir = args.at(at + 1);
        args.removeAt(at + 1);
        args.removeAt(at);
    }
    TestVarSelCommands test;
    return QTest::qExec(&test, args);
}

#include "test_varsel_commands.moc"
