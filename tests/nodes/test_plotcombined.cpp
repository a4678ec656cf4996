/*
 * Tests plot nodes that combine several items, each kept under a string key with its name, row
 * flag, style record and matrices. The tests go from one node in memory, to an external and an
 * internal plot sent through a project file and then a clone, to saved XML that is altered so that
 * reading it must fail. The gasoline fixture supplies a matrix of 60 rows and 401 columns, and the
 * expected sizes and cells follow from it.
 */
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "nodes/props/BarProperty.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/props/LineProperty.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "nodes/props/SuperProperty.h"
#include "support/TestFixtures.h"

using namespace KVB::Interfaces;

// QtTest runs the private slots as tests in the order declared; hostileItems_data() is no test
// itself but supplies the rows for hostileItems().
class TestPlotCombined : public QObject
{
    Q_OBJECT
private slots:
    void itemsOwnTheirMatrices();
    void roundTripAndClone();
    void hostileItems_data();
    void hostileItems();
};

void TestPlotCombined::itemsOwnTheirMatrices()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    SuperNodeMatrixSubSetPlotExternal node;
    QVERIFY(node.isResultPlot());   // its window draws the items

    // A matrix of the project is copied, a loose one taken over.
    node.setName("{k1}", "Plot_1");
    // The matrix has the project as its parent, so the node must not take it over. The copy it
    // holds has no parent but keeps the row GUIDs, so its rows can still be matched with the
    // original.
    node.setNodeMatrix("{k1}", m);
    NodeMatrix* held = node.nodeMatrix("{k1}");
    QVERIFY(held && held != m && !held->GetParent());
    QCOMPARE(held->getRowGUIDs(), m->getRowGUIDs());
    // No delete follows for this matrix, because the node becomes its owner. The QPointer turns
    // null when the matrix is destroyed, which is how the removal below is observed.
    auto* loose = new NodeMatrix("loose", arma::mat(2, 3, arma::fill::ones), false, false);
    QPointer<NodeMatrix> watch(loose);
    // The flag is set before the item has a matrix and must survive both setting and clearing the
    // matrix, as the checks below show.
    node.setIsPlotEachRow("{k2}", false);
    node.setNodeMatrix("{k2}", loose);
    QCOMPARE(node.nodeMatrix("{k2}"), loose);
    node.setNodeMatrix("{k2}", nullptr);           // the held matrix goes with it
    QVERIFY(watch.isNull());

    // Clearing a matrix does not remove its item: {k2} is still listed and still has its flag and
    // style record.
    QCOMPARE(node.curveGuidVec(), (QVector<QString>{"{k1}", "{k2}"}));
    QCOMPARE(node.name("{k1}"), QString("Plot_1"));
    QVERIFY(node.isPlotEachRow("{k1}"));
    QVERIFY(!node.isPlotEachRow("{k2}"));
    QVERIFY(node.superProperty("{k2}"));
    QCOMPARE(node.style("{k2}"), 0);
    // An unknown key answers -1, which keeps it apart from a fresh item, whose style is 0.
    QCOMPARE(node.style("{none}"), -1);
    QVERIFY(!node.superProperty("{none}"));

    // Keys that would clash with the node's own records are refused.
    node.setName(QString(), "x");
    node.setName(SuperNodeMatrixSubSetPlotExternal::canvasKey(), "x");
    QCOMPARE(node.curveGuidVec().size(), 2);
    QVERIFY(node.getCanvasProperty());
}

void TestPlotCombined::roundTripAndClone()
{
    NodeProject project;
    NodeMatrix* m = TestFixtures::loadGasoline(&project);
    QVERIFY(m);
    // Takes the first 12 rows and 300 columns, so cell (r, c) of the part equals cell (r, c) of
    // the whole matrix, up to (11, 299).
    NodeMatrixSubSet subset("part", m, m->getRowGUIDs().mid(0, 12), m->getColGUIDs().mid(0, 300));
    NodeBase* custom = project.GetSubNode(NodeType::FolderCustomPlots, true);

    auto* ext = new SuperNodeMatrixSubSetPlotExternal(QString(), custom);
    ext->setName("{a}", "Plot_1");
    ext->setNodeMatrix("{a}", subset.Convert2Matrix());
    ext->superProperty("{a}")->setStyle(SuperProperty::Bar);
    ext->superProperty("{a}")->barProperty()->brushStyle = 9;
    ext->setName("{b}", "Plot_2");
    ext->setNodeMatrix("{b}", m);
    ext->itemCount = "2";
    ext->itemDescriptions = QStringList{"Plot Name:Plot_1\n", "Plot Name:Plot_2\n"};
    ext->resetDescription(false);
    QVERIFY(ext->GetDescription().contains("Plot_2"));

    auto* in = new SuperNodeMatrixSubSetPlotInternal(QString(), custom);
    in->setIsPlotEachRow("{c}", false);
    // X gets the whole matrix and Y the 12 by 300 part, so swapped slots would show after reading:
    // 60 rows are expected in X and 300 columns in Y.
    in->setNodeMatrixX("{c}", m);
    in->setNodeMatrixY("{c}", subset.Convert2Matrix());
    in->superProperty("{c}")->setStyle(SuperProperty::Scatter);

    QTemporaryDir dir;
    QVERIFY(ProjectFile::save(&project, dir.filePath("c.nzk")).ok());
    ProjectFile::Result result;
    // A failed read gives a null pointer and leaves the reason in the result, which the next check
    // prints.
    std::unique_ptr<NodeProject> back = ProjectFile::read(dir.filePath("c.nzk"), &result);
    QVERIFY2(back, qPrintable(result.message));
    // GUIDs are kept in the file, so those of the original nodes find their counterparts in the
    // project read back.
    auto* e = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(back->FindNodeInWholeTree(ext->GetGUID()));
    auto* i = qobject_cast<SuperNodeMatrixSubSetPlotInternal*>(back->FindNodeInWholeTree(in->GetGUID()));
    QVERIFY(e && i);
    QCOMPARE(e->curveGuidVec(), ext->curveGuidVec());
    QCOMPARE(e->name("{b}"), QString("Plot_2"));
    QCOMPARE(e->itemCount, QString("2"));
    QCOMPARE(e->itemDescriptions, ext->itemDescriptions);
    QCOMPARE(e->style("{a}"), int(SuperProperty::Bar));
    QCOMPARE(e->superProperty("{a}")->barProperty()->brushStyle, 9);
    NodeMatrix* ea = e->nodeMatrix("{a}");
    QVERIFY(ea);
    QCOMPARE(ea->rowCount(), 12);
    QCOMPARE(ea->colCount(), 300);
    QCOMPARE(ea->getMat(11, 299), m->getMat(11, 299));
    QCOMPARE(ea->getRowGUIDs(), subset.getRowGUIDs());
    QCOMPARE(e->nodeMatrix("{b}")->getY(59, 0), m->getY(59, 0));
    QVERIFY(!i->isPlotEachRow("{c}"));
    QCOMPARE(i->nodeMatrixX("{c}")->rowCount(), 60);
    QCOMPARE(i->nodeMatrixY("{c}")->colCount(), 300);
    QCOMPARE(i->style("{c}"), int(SuperProperty::Scatter));

    // A copy holds copies of the matrices and of the styles.
    std::unique_ptr<NodeBase> copyNode(e->Clone());
    auto* copy = qobject_cast<SuperNodeMatrixSubSetPlotExternal*>(copyNode.get());
    QVERIFY(copy);
    QVERIFY(copy->nodeMatrix("{a}") != ea);
    QCOMPARE(copy->nodeMatrix("{a}")->getMat(3, 4), ea->getMat(3, 4));
    // Change the copy in three places (a cell, the style, a line width), then look at the node it
    // was cloned from. The cell is compared with the project matrix, which neither of the two
    // nodes holds.
    copy->nodeMatrix("{a}")->setMat(3, 4, 1e9);
    copy->superProperty("{a}")->setStyle(SuperProperty::Line);
    copy->superProperty("{a}")->lineProperty()->lineWidth = 6;
    QCOMPARE(ea->getMat(3, 4), m->getMat(3, 4));
    QCOMPARE(e->style("{a}"), int(SuperProperty::Bar));
    // The line record can be reached although the style is Bar; 1 is the width it had before the
    // copy was set to 6.
    QCOMPARE(e->superProperty("{a}")->lineProperty()->lineWidth, 1);
    QCOMPARE(copy->itemDescriptions, e->itemDescriptions);
}

void TestPlotCombined::hostileItems_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("reserved key") << "reserved";
    QTest::newRow("repeated key") << "repeat";
    QTest::newRow("slot beyond the item") << "slot";
    QTest::newRow("row flag") << "flag";
}

void TestPlotCombined::hostileItems()
{
    QFETCH(QString, change);
    SuperNodeMatrixSubSetPlotExternal node;
    node.setName("{a}", "A");
    node.setNodeMatrix("{a}", new NodeMatrix("m", arma::mat(2, 2, arma::fill::zeros), false, false));
    QDomDocument doc;
    QDomElement content = doc.createElement("Content");
    node.Save2XML_Content(doc, content);
    QDomElement combined = content.firstChildElement("CombinedPlot");
    QDomElement item = combined.firstChildElement("Item");
    // Each change spoils one rule of an otherwise valid item: a key the node uses for its legend,
    // the same item twice, a matrix slot of 1 where this plot has a single matrix per item, or a
    // row flag that is no boolean. The last branch takes the "flag" row.
    if (change == "reserved")
        item.setAttribute("key", SuperNodeMatrixSubSetPlotExternal::legendKey());
    else if (change == "repeat")
        combined.appendChild(item.cloneNode(true));
    else if (change == "slot")
        item.firstChildElement("Matrix").setAttribute("slot", 1);
    else
        item.setAttribute("eachRow", "sometimes");
    // The target already has an item, so that a read that fails halfway and drops or replaces the
    // old content would be noticed.
    SuperNodeMatrixSubSetPlotExternal back;
    back.setName("{keep}", "kept");
    QVERIFY_EXCEPTION_THROWN(back.ReadFromXML_Content(content), FileFormatError);
    QCOMPARE(back.name("{keep}"), QString("kept"));
    QVERIFY(back.superProperty("{keep}"));
}

// Runs with a QCoreApplication, so no test may create a widget. The moc file is included below
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestPlotCombined)
#include "test_plotcombined.moc"
