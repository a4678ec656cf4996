// Marking in 3-D scatter plots on gasoline: single points of inner plots,
// whole rows or columns of exterior plots, the samples/variables mode,
// reverse, unmark all, deleted and stale GUIDs. The marks are the node's
// lists; the red cubes are the graph's marked series.
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/MarkOP_3D.h"
#include "plot3d/Scatter3DSeriesBuilder.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

// A plot of the first rows and columns of gasoline with its graph, series
// and marking.
struct Marked3D
{
    std::unique_ptr<NodeMatrixSubSetPlot_3D> node;
    About3DGraph_Scatter graph;
    std::unique_ptr<Scatter3DSeriesBuilder> builder;
    std::unique_ptr<MarkOP_3D> marks;

    Marked3D(NodeMatrix* m, int rowCol, int exterior, int rows, int cols)
    {
        node = std::make_unique<NodeMatrixSubSetPlot_3D>("3DScatter", rowCol, Plot3DScatter, m,
                                                          m->getRowGUIDs().mid(0, rows), m->getColGUIDs().mid(0, cols));
        const QString one = PlotInterface::numberFromOneKey();
        node->setPlotInterface(one, one, exterior, true, true, QString());
        node->setIndexX(0);
        node->setIndexY(1);
        node->setIndexZ(2);
        builder = std::make_unique<Scatter3DSeriesBuilder>(node.get(), &graph);
        marks = std::make_unique<MarkOP_3D>(node.get(), &graph);
        QObject::connect(builder.get(), &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal, marks.get(),
                         &MarkOP_3D::fillContentsOfVecMapIn3DMarkOPSlot);
        builder->plotKindsOf3DScatter();
        marks->purgeStaleMarks();
        marks->showMarkedPoints();
    }
    // A click on item `item` of the graph's series `index`.
    void pick(int index, int item)
    {
        QScatter3DSeries* s = graph.m_graph->seriesList().at(index);
        s->setSelectedItem(item);
        QCOMPARE(graph.m_graph->selectedSeries(), s);
        marks->markOneNewItemSlot(QAbstract3DGraph::ElementSeries);
    }
    int cubes() const { return graph.m_markedProxy->itemCount(); }
    QVector3D cube(int i) const { return graph.m_markedProxy->itemAt(i)->position(); }
};

class TestMark3D : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_matrix = nullptr;

private slots:
    void init()
    {
        m_project.reset(new NodeProject);
        m_matrix = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_matrix);
    }
    void cleanup() { m_project.reset(); }

    // Inner plot of rows (concrete type 3): a click marks one point with a
    // cube over it and the row's GUID; a click on the cube unmarks it. Off,
    // clicks mark nothing.
    void innerRowsMarkSinglePoints()
    {
        Marked3D p(m_matrix, 1, 1, 6, 4);
        QCOMPARE(p.node->getConcretePlotType3D(), 3);
        p.pick(2, 4);
        QVERIFY(p.node->getMarkedRowGUIDs().isEmpty());     // one-by-one is off
        p.marks->markOneByOneActionSlot(true);
        p.pick(2, 3);
        QCOMPARE(p.node->getMarkedRowGUIDs(), QStringList{m_matrix->getRowGUIDs().at(3)});
        QCOMPARE(p.cubes(), 1);
        QCOMPARE(p.cube(0), QVector3D(float(m_matrix->getMat(3, 0)), float(m_matrix->getMat(3, 1)),
                                      float(m_matrix->getMat(3, 2))));
        QCOMPARE(p.graph.m_markedSeries->mesh(), QAbstract3DSeries::MeshCube);
        QCOMPARE(p.graph.m_markedSeries->baseColor(), QColor(Qt::red));
        p.pick(0, 0);     // the cube
        QVERIFY(p.node->getMarkedRowGUIDs().isEmpty());
        QCOMPARE(p.cubes(), 0);

        // New X, Y, Z lines: the cubes move with their points.
        p.pick(2, 1);
        p.marks->redrawMarkedRows(2, 1, 0);
        QCOMPARE(p.cube(0), QVector3D(float(m_matrix->getMat(1, 2)), float(m_matrix->getMat(1, 1)),
                                      float(m_matrix->getMat(1, 0))));
    }

    // Exterior plot, a series per row (concrete type 0): a click marks the
    // whole row in samples mode, its column in variables mode; the mode box
    // shows the other list without changing either.
    void exteriorMarksWholeLines()
    {
        Marked3D p(m_matrix, 0, 0, 3, 5);
        QCOMPARE(p.node->getConcretePlotType3D(), 0);
        p.marks->markOneByOneActionSlot(true);
        p.pick(3, 2);     // row 1, column 2
        QCOMPARE(p.node->getMarkedSampleGUIDs(), QStringList{m_matrix->getRowGUIDs().at(1)});
        QCOMPARE(p.cubes(), 5);
        QCOMPARE(p.cube(4), QVector3D(5.0f, 2.0f, float(m_matrix->getMat(1, 4))));
        p.marks->markSamplesOrVariablesChangedSlot(1);
        QCOMPARE(p.cubes(), 0);
        p.pick(4, 3);     // row 2, column 3
        QCOMPARE(p.node->getMarkedVariableGUIDs(), QStringList{m_matrix->getColGUIDs().at(3)});
        QCOMPARE(p.cubes(), 3);
        QCOMPARE(p.node->getMarkedSampleGUIDs().size(), 1);
        p.marks->markSamplesOrVariablesChangedSlot(0);
        QCOMPARE(p.cubes(), 5);
        // A click on a red cube unmarks the row.
        p.pick(0, 0);
        QVERIFY(p.node->getMarkedSampleGUIDs().isEmpty());
        QCOMPARE(p.cubes(), 0);
    }

    // Reverse twice gives the marks back in the subset's order without
    // duplicates; "Unmark all" empties all four lists.
    void reverseAndUnmarkAll()
    {
        Marked3D p(m_matrix, 0, 1, 3, 4);
        QCOMPARE(p.node->getConcretePlotType3D(), 2);
        const QStringList cols = m_matrix->getColGUIDs().mid(0, 4);
        p.node->getMarkedColumnGUIDs() = QStringList{cols.at(2), cols.at(0), cols.at(2)};
        p.marks->reverseMarkSlot(false);
        QCOMPARE(p.node->getMarkedColumnGUIDs(), (QStringList{cols.at(1), cols.at(3)}));
        QCOMPARE(p.cubes(), 2);
        p.marks->reverseMarkSlot(false);
        QCOMPARE(p.node->getMarkedColumnGUIDs(), (QStringList{cols.at(0), cols.at(2)}));
        p.node->getMarkedSampleGUIDs() << m_matrix->getRowGUIDs().at(0);
        p.marks->unmarkAllActionSlot(false);
        QVERIFY(p.node->getMarkedColumnGUIDs().isEmpty());
        QVERIFY(p.node->getMarkedSampleGUIDs().isEmpty());
        QCOMPARE(p.cubes(), 0);
    }

    // GUIDs that left the subset go at the next opening; deleted rows leave
    // both row lists.
    void staleAndDeletedMarks()
    {
        Marked3D p(m_matrix, 1, 1, 5, 3);
        const QString inside = m_matrix->getRowGUIDs().at(1), outside = m_matrix->getRowGUIDs().at(20);
        p.node->getMarkedRowGUIDs() = QStringList{inside, outside};
        p.node->getMarkedSampleGUIDs() = QStringList{outside, inside};
        p.marks->purgeStaleMarks();
        QCOMPARE(p.node->getMarkedRowGUIDs(), QStringList{inside});
        QCOMPARE(p.node->getMarkedSampleGUIDs(), QStringList{inside});
        p.marks->showMarkedPoints();
        QCOMPARE(p.cubes(), 1);
        p.marks->removeDeletedMarks({inside}, true);
        QVERIFY(p.node->getMarkedRowGUIDs().isEmpty());
        QVERIFY(p.node->getMarkedSampleGUIDs().isEmpty());
    }
};

QTEST_MAIN(TestMark3D)
#include "test_mark3d.moc"
