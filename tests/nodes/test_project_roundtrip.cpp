// A project holding every kind of node goes through a project file and comes
// back the same: compared as the canonical form of each tree's XML, written
// inline (values as raw bytes, so a changed bit shows).
#include <QtTest>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <limits>

#include "CanonicalXml.h"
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
#include "support/TestFixtures.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

using namespace CanonicalXml;


// Builds a project in memory, takes the canonical text of its tree, saves it into a temporary
// folder, reads it back and compares the two texts. The first test fills the project with a
// gasoline matrix, sets, plots, a result and a fresh node of every registered kind but the project
// itself, then also checks the links between nodes and the raw matrix bytes. The second compares
// the text of a project without a matrix. The original stays alive beside the reloaded tree, so
// pointers can tell one from the other.
class TestProjectRoundTrip : public QObject
{
    Q_OBJECT
private slots:
    void everyNodeKindRoundTrips();
    void projectWithoutMatricesRoundTrips();
};

void TestProjectRoundTrip::everyNodeKindRoundTrips()
{
    NodeProject project(QStringLiteral("All kinds"));
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    // Values a text format would lose.
    m->setMat(0, 0, std::numeric_limits<double>::quiet_NaN());
    m->setMat(1, 1, std::numeric_limits<double>::infinity());
    m->setMat(2, 2, -std::numeric_limits<double>::infinity());
    // Equal to 0.0 under ==, so only the sign bit tells the two apart.
    m->setMat(3, 3, -0.0);
    // The smallest positive double, a subnormal: flushed, it would become 0.
    m->setMat(4, 4, 5e-324);
    // This is 0.30000000000000004, not 0.3: written with 15 digits it would come back as another
    // double.
    m->setMat(5, 5, 0.1 + 0.2);

    const QStringList rows = m->getRowGUIDs().mid(3, 10);
    const QStringList cols = m->getColGUIDs().mid(100, 50);
    new NodeMatrixRowSet(QStringLiteral("rows"), m, rows, m->GetSubNode(NodeType::FolderRowSets, true));
    new NodeMatrixColSet(QStringLiteral("cols"), m, cols, m->GetSubNode(NodeType::FolderColSets, true));
    new NodeMatrixSubSet(QStringLiteral("block"), m, rows, cols, m->GetSubNode(NodeType::FolderSubSets, true));
    NodeBase* plots = m->GetSubNode(NodeType::FolderPlots, true);
    auto* line = new NodeMatrixRowSetPlot(QStringLiteral("Line"), 0, 0, m, rows, plots);
    new NodeMatrixColSetPlot(QStringLiteral("Scatter"), 1, 1, m, cols, plots);
    new NodeMatrixRowSetPlot_3D(QStringLiteral("3DScatter"), 0, 6, m, rows, plots);
    QStringList marked = rows.mid(0, 3);
    // Signals are public functions in Qt, and slots connected directly run before the call
    // returns, so whatever they change in the tree is there when the text is taken.
    emit line->markedDataGUIDsChangedSignal(marked, true);

    // Columns 0 to 2 hold the NaN, the infinity and the negative infinity set above, so the result
    // node carries them too.
    auto* result = new NodeMatrixDataRef(QStringLiteral("Scores"), m->getMat()->head_cols(3), false, false,
                                         project.GetSubNode(NodeType::FolderResultGroup, true));
    result->SetTag(QStringLiteral("Scores"));
    new NodeProjectFavorites(QString(), line, &project, project.GetSubNode(NodeType::FolderFavorites, true));

    auto* info = new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 2, 0x20a000, &project);
    info->setCurrentStep(3);

    // Every other registered kind, as a fresh node, so that each class's
    // default state must survive the file too.
    NodeBase* loose = new NodeFolder(NodeType::FolderData, QStringLiteral("defaults"), &project);
    for (int type : NodeFactrory::knownTypes()) {
        // The tree already has its project, as the root.
        if (type == NodeType::Project)
            continue;
        NodeBase* n = NodeFactrory::CreateNode(type);
        QVERIFY2(n, qPrintable(QString::number(type, 16)));
        QCOMPARE(n->GetNodeType(), type);
        loose->PushBackChildNode(n);
    }

    const QString before = canonicalTree(&project);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("all.nzk"));
    const ProjectFile::Result saved = ProjectFile::save(&project, path);
    QVERIFY2(saved.ok(), qPrintable(saved.message));

    ProjectFile::Result r;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &r);
    QVERIFY2(back, qPrintable(r.message));
    QVERIFY(r.skippedTypes.isEmpty());
    const QString after = canonicalTree(back.get());
    if (before != after) {
        const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
        // Only the lines both texts have are compared here, and the first difference is printed,
        // cut to 300 characters. If one text has 500 lines and the other just the first 498 of
        // them, the loop passes and the count check after it fails.
        for (int i = 0; i < std::min(a.size(), b.size()); ++i)
            QVERIFY2(a[i] == b[i], qPrintable(QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(a[i].left(300), b[i].left(300))));
        QCOMPARE(a.size(), b.size());
    }

    // The sets read the reloaded matrix, not the original.
    auto* m2 = qobject_cast<NodeMatrix*>(back->FindNodeInWholeTree(m->GetGUID()));
    // Both matrices have the same GUID, so only the pointer shows that the lookup ended in the
    // reloaded tree.
    QVERIFY(m2 && m2 != m);
    auto* rs = qobject_cast<NodeMatrixSubSet*>(m2->GetSubNode(NodeType::FolderRowSets)->GetChildren().first());
    QVERIFY(rs);
    QCOMPARE(rs->getParentMatrix(), m2);
    QCOMPARE(rs->getRowGUIDs(), rows);
    // Values are bit-identical.
    const arma::mat& a = *m->getMat();
    const arma::mat& b = *m2->getMat();
    // Must hold before memcmp, which reads a.n_elem doubles from both.
    QCOMPARE(a.n_elem, b.n_elem);
    // Bytes rather than ==, since NaN is unequal to itself and -0.0 equals 0.0.
    QVERIFY(std::memcmp(a.memptr(), b.memptr(), a.n_elem * sizeof(double)) == 0);
}

void TestProjectRoundTrip::projectWithoutMatricesRoundTrips()
{
    NodeProject project(QStringLiteral("Empty"));
    new Pattern_NodeProjectInfo(QStringLiteral("Pattern Info"), 5, 0x20a000, &project);
    project.GetSubNode(NodeType::FolderBatches, true);
    const QString before = canonicalTree(&project);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("empty.nzk"));
    QVERIFY(ProjectFile::save(&project, path).ok());
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, nullptr);
    QVERIFY(back);
    QCOMPARE(canonicalTree(back.get()), before);
}

QTEST_GUILESS_MAIN(TestProjectRoundTrip)
#include "test_project_roundtrip.moc"
