// Files written by earlier builds open the same in this one.
//
// tests/data/projects/ holds a project file and a default-parameter file
// written by an earlier build, each beside the canonical text of its tree as
// that build read it back. Reading them now must give the same canonical
// text: node kinds, names, GUIDs, every parameter key and value, style
// records, model results and matrix contents bit for bit. A change that
// renames a key, drops a field or reads a value differently fails here.
//
// To make new fixtures (only when the file format itself is meant to change
// and the change is reviewed), run the test with --write DIR: it writes
//   saved_project.nzk, saved_project.txt, saved_defaults.ZKD, saved_defaults.txt
// into DIR.
#include <QtTest>
#include <QSet>

#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <memory>

#include "CanonicalXml.h"
#include "CommandTweaks.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/settings/NodeDefultValue.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/plot/NodeMatrixColSetPlot.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/plot/NodeMatrixRowSetPlot.h"
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeProjectFavorites.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/core/ReportMsg.h"
#include "support/TestFixtures.h"
#include "nodes/commands/NodeCommand.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB;
using namespace KVB::Interfaces;
using namespace CanonicalXml;

namespace {

QString fixture(const QString& name)
{
    return QStringLiteral(LUMETRIX_TEST_DATA "/projects/") + name;
}

// Every declared number of a command moved a third into its range (rounded
// where a whole number is needed) or, for an open range, one above its value.
// False for a node without declared parameters.
bool tweakDeclaredParameters(NodeBase* node)
{
    auto* command = qobject_cast<NodeCommand*>(node);
    if (!command || !command->parmTable())
        return false;
    for (const ParmField& f : command->parmTable()->fields()) {
        if (f.kind == ParmField::Text)
            continue;
        const double lo = f.min, hi = f.max;
        const double v = std::isfinite(lo) && std::isfinite(hi) ? lo + (hi - lo) / 3 : command->parmValue(f.key) + 1;
        if (!command->setParmValue(f.key, v).isEmpty())
            command->setParmValue(f.key, std::round(v));
    }
    return true;
}

// The project of the fixture: a small matrix with sets, plots, marks and a
// favourite; one node of every registered kind at its defaults; a batch of
// every pretreatment command with parameters off their defaults and every
// other command with declared parameters likewise; a PLS model with its results.
std::unique_ptr<NodeProject> buildProject()
{
    auto project = std::make_unique<NodeProject>(QStringLiteral("Saved before"));
    std::unique_ptr<NodeMatrix> full(TestFixtures::loadGasoline());
    if (!full)
        return nullptr;
    // 24 samples x 40 wavelengths keep the fixture small.
    const arma::mat values = full->getMat()->submat(0, 0, 23, 39);
    auto* m = new NodeMatrix(QStringLiteral("gasoline"), project.get());
    QStringList labels;
    for (int j = 0; j < 40; ++j)
        labels << QStringLiteral("v%1").arg(j + 1);
    m->resetData(QStringLiteral("gasoline"), values, {full->getRowNames().value(0).mid(0, 24)}, {labels},
                 {QStringLiteral("sample")}, {QStringLiteral("label")}, {},
                 full->getY()->rows(0, 23), {QStringLiteral("octane")}, arma::mat(full->getRowX().cols(0, 39)),
                 {QStringLiteral("Wavelength (nm)")}, nullptr, true);

    const QStringList rows = m->getRowGUIDs().mid(3, 10);
    const QStringList cols = m->getColGUIDs().mid(10, 20);
    new NodeMatrixRowSet(QStringLiteral("rows"), m, rows, m->GetSubNode(NodeType::FolderRowSets, true));
    new NodeMatrixColSet(QStringLiteral("cols"), m, cols, m->GetSubNode(NodeType::FolderColSets, true));
    new NodeMatrixSubSet(QStringLiteral("block"), m, rows, cols, m->GetSubNode(NodeType::FolderSubSets, true));
    NodeBase* plots = m->GetSubNode(NodeType::FolderPlots, true);
    auto* line = new NodeMatrixRowSetPlot(QStringLiteral("Line"), 0, 0, m, rows, plots);
    new NodeMatrixColSetPlot(QStringLiteral("Scatter"), 1, 1, m, cols, plots);
    new NodeMatrixRowSetPlot_3D(QStringLiteral("3DScatter"), 0, 6, m, rows, plots);
    QStringList marked = rows.mid(0, 3);
    emit line->markedDataGUIDsChangedSignal(marked, true);
    new NodeProjectFavorites(QString(), line, project.get(), project->GetSubNode(NodeType::FolderFavorites, true));
    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, project.get());
    info->setCurrentStep(3);

    NodeBase* loose = new NodeFolder(NodeType::FolderData, QStringLiteral("defaults"), project.get());
    for (int type : NodeFactrory::knownTypes()) {
        if (type == NodeType::Project)
            continue;
        if (NodeBase* n = NodeFactrory::CreateNode(type))
            loose->PushBackChildNode(n);
    }

    auto* batch = new NodeBatchTreatment(QStringLiteral("Tweaked"), project->GetSubNode(NodeType::FolderBatches, true));
    for (const auto& t : CommandTweaks::tweaks()) {
        NodeBase* n = NodeFactrory::CreateNode(t.first);
        if (!n || !t.second(n)) {
            qWarning("tweak of type %x refused", t.first);
            delete n;
            return nullptr;
        }
        batch->PushBackChildNode(n);
    }
    QSet<int> tweaked;
    for (const auto& t : CommandTweaks::tweaks())
        tweaked.insert(t.first);
    for (int type : NodeFactrory::knownTypes()) {
        NodeBase* n = tweaked.contains(type) ? nullptr : NodeFactrory::CreateNode(type);
        if (tweakDeclaredParameters(n)) {
            batch->PushBackChildNode(n);
        } else {
            delete n;
        }
    }

    NodeBatchTreatment modelBatch;
    auto* pls = new NodeCommandModelPLS(&modelBatch);
    if (!pls->setParm(PLS1::PLS_SIMPLS, CV_Blocks, CV_Y_Original, 6, 5, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleStandardDeviation)) {
        qWarning("PLS parameters refused");
        return nullptr;
    }
    NodeBase* model = nullptr;
    if (pls->Apply2Matrix(model, m, {QStringLiteral("octane")}, false, KVB_OrvaneDLL_Control_Data()) != 0 || !model) {
        qWarning("PLS model failed");
        return nullptr;
    }
    project->GetSubNode(NodeType::FolderResults, true)->PushBackChildNode(model);
    // Values a text format would lose (after the fit, which takes only numbers).
    m->setMat(0, 0, std::numeric_limits<double>::quiet_NaN());
    m->setMat(1, 1, -0.0);
    m->setMat(2, 2, 5e-324);
    return project;
}

// The store as canonical text; with keys given, only the entries of those
// keys (the methods a file of an earlier build knew).
QString canonicalDefaults(const QSet<QString>& keys = QSet<QString>())
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("DefaultParameterProject"));
    doc.appendChild(root);
    NodeDefultValue::Instance()->Save2XML(doc, root);
    if (!keys.isEmpty()) {
        const QDomNodeList entries = root.elementsByTagName(QStringLiteral("Entry"));
        for (int i = entries.size() - 1; i >= 0; --i) {
            QDomElement e = entries.at(i).toElement();
            if (!keys.contains(e.attribute(QStringLiteral("Key"))))
                e.parentNode().removeChild(e);
        }
    }
    QString out;
    canonical(root, out, 0);
    return out;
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

QString writeDir;

} // namespace

class TestSavedProjects : public QObject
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
        const QString path = writeDir + QStringLiteral("/saved_project.nzk");
        const ProjectFile::Result saved = ProjectFile::save(project.get(), path);
        QVERIFY2(saved.ok(), qPrintable(saved.message));
        std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
        QVERIFY(back);
        QVERIFY(writeText(writeDir + QStringLiteral("/saved_project.txt"), canonicalTree(back.get()).toUtf8()));

        QDomDocument doc;
        QDomElement root = doc.createElement(QStringLiteral("DefaultParameterProject"));
        doc.appendChild(root);
        NodeDefultValue::Instance()->Save2XML(doc, root);
        QVERIFY(writeText(writeDir + QStringLiteral("/saved_defaults.ZKD"), doc.toByteArray()));
        QVERIFY(writeText(writeDir + QStringLiteral("/saved_defaults.txt"), canonicalDefaults().toUtf8()));
    }

    void projectOpensAsSaved()
    {
        ProjectFile::Result r;
        std::unique_ptr<NodeProject> project = ProjectFile::read(fixture(QStringLiteral("saved_project.nzk")), &r);
        QVERIFY2(project, qPrintable(r.message));
        QVERIFY(r.skippedTypes.isEmpty());
        const QString expected = readText(fixture(QStringLiteral("saved_project.txt")));
        QVERIFY(!expected.isEmpty());
        const QString actual = canonicalTree(project.get());
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
    }

    void defaultsOpenAsSaved()
    {
        QFile f(fixture(QStringLiteral("saved_defaults.ZKD")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QDomDocument doc;
        QVERIFY(doc.setContent(&f));
        QString error;
        QVERIFY2(NodeDefultValue::Instance()->ReadFromXML(doc.documentElement(), &error), qPrintable(error));
        // The entries the file holds read as that build read them (methods
        // that gained parameters since show those at their defaults); the
        // methods added since keep their built-in defaults.
        QSet<QString> keys;
        const QDomNodeList entries = doc.documentElement().elementsByTagName(QStringLiteral("Entry"));
        for (int i = 0; i < entries.size(); ++i)
            keys.insert(entries.at(i).toElement().attribute(QStringLiteral("Key")));
        const QString expected = readText(fixture(QStringLiteral("saved_defaults.txt")));
        QVERIFY(!expected.isEmpty());
        const QString actual = canonicalDefaults(keys);
        QVERIFY2(actual == expected, qPrintable(firstDifference(expected, actual)));
        for (const QString& key : NodeDefultValue::registeredKeys()) {
            if (keys.contains(key))
                continue;
            NodeBase* stored = NodeDefultValue::Instance()->getDefaultNode(key);
            QVERIFY2(stored, qPrintable(key));
            std::unique_ptr<NodeBase> fresh(NodeFactrory::CreateNode(stored->GetNodeType()));
            QVERIFY2(fresh, qPrintable(key));
            auto content = [](NodeBase* n) {
                QDomDocument d;
                QDomElement e = d.createElement(QStringLiteral("Content"));
                d.appendChild(e);
                n->Save2XML_Content(d, e);
                QString text;
                canonical(e, text, 0);
                return text;
            };
            QVERIFY2(content(stored) == content(fresh.get()), qPrintable(key));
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
    TestSavedProjects test;
    return QTest::qExec(&test, args);
}

#include "test_saved_projects.moc"
