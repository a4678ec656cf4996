/*
 * Checks how 3-D plot nodes work out their plot type, hand out the selected matrix content, and
 * keep their marks and records through a project file and a copy. Every test runs on a newly
 * loaded gasoline matrix, so marks and label rows do not leak from one to the next. The plots
 * receive rows and columns as GUID lists, and the results are compared with the matrix by index.
 * The type test is driven by a table; the other two set up a single plot by hand.
 */
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixRowSetPlot_3D.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/core/NodeProject.h"
#include "nodes/props/PlotTittleProperty_3D.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/props/ScatterLegendProperty_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "nodes/props/ScatterRootProperty_3D.h"
#include "support/TestFixtures.h"
#include "nodes/props/axisZProperty_3D.h"

using namespace KVB::Interfaces;

class TestPlot3D : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void concreteAndExteriorTypes_data();
    void concreteAndExteriorTypes();
    void selectedContents();
    void marksAndRecordsRoundTrip();

private:
    // The project owns the matrix; m_matrix only points into it and becomes invalid as soon as the
    // project is reset.
    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_matrix = nullptr;
};

void TestPlot3D::init()
{
    m_project.reset(new NodeProject);
    m_matrix = TestFixtures::loadGasoline(m_project.get());
    // A check that fails here keeps the test function from running, so the tests can use the
    // matrix without looking for null.
    QVERIFY(m_matrix);
    // A label row, so that both axes can be labelled by a name line.
    QVERIFY(m_matrix->fixRowTableAppendFixRow());
    // Each name carries its column index, so a label such as v10 tells which column it was read
    // from.
    for (int c = 0; c < m_matrix->colCount(); ++c)
        m_matrix->setColName(0, c, QString("v%1").arg(c));
}

void TestPlot3D::cleanup()
{
    m_project.reset();
    m_matrix = nullptr;
}

// Qt Test calls this before init, so there is no matrix yet to take GUIDs from. That is why the
// keys are only placeholders here. The column names must match those in QFETCH.
void TestPlot3D::concreteAndExteriorTypes_data()
{
    QTest::addColumn<int>("exterior");
    QTest::addColumn<int>("rowCol");
    QTest::addColumn<QString>("xKey");
    QTest::addColumn<QString>("yKey");
    QTest::addColumn<int>("concrete");
    QTest::addColumn<int>("exteriorType");
    const QString one = PlotInterface::numberFromOneKey();
    // Keys are named here and resolved in the test body.
    QTest::newRow("inner, points are columns") << 1 << 0 << one << one << 2 << 0;
    // The concrete type is rowCol, plus 2 for the inner plots, which pass 1 as exterior: here 2 +
    // 1 = 3. The exterior type depends on the two keys as well, and in this table it is even for
    // rowCol 0 and odd for rowCol 1.
    QTest::newRow("inner, points are rows") << 1 << 1 << one << one << 3 << 1;
    QTest::newRow("running numbers, per row") << 0 << 0 << one << one << 0 << 0;
    QTest::newRow("running numbers, per column") << 0 << 1 << one << one << 1 << 1;
    QTest::newRow("X row and Y column") << 0 << 1 << "X" << "Y" << 1 << 17;
    QTest::newRow("labels both ways") << 0 << 0 << "label" << "name" << 0 << 8;
    QTest::newRow("X row, names") << 0 << 0 << "X" << "name" << 0 << 14;
    QTest::newRow("labels, Y column") << 0 << 1 << "label" << "Y" << 1 << 11;
    // Keys that lead to no line of the matrix give the same types as running numbers.
    QTest::newRow("keys of deleted lines") << 0 << 0 << "{gone}" << "{gone}" << 0 << 0;
}

void TestPlot3D::concreteAndExteriorTypes()
{
    QFETCH(int, exterior);
    QFETCH(int, rowCol);
    QFETCH(QString, xKey);
    QFETCH(QString, yKey);
    QFETCH(int, concrete);
    QFETCH(int, exteriorType);
    // Turns a placeholder into the GUID of the first line of its kind. Other strings, such as the
    // running number key and "{gone}", pass through unchanged.
    auto key = [this](const QString& k) {
        if (k == "X") return m_matrix->getXrowGUIDs().first();
        if (k == "Y") return m_matrix->getYcolGUIDs().first();
        if (k == "label") return m_matrix->getColNamesGUIDs().first();
        if (k == "name") return m_matrix->getRowNamesGUIDs().first();
        return k;
    };
    NodeMatrixSubSetPlot_3D plot("3DScatter", rowCol, Plot3DScatter, m_matrix, m_matrix->getRowGUIDs().mid(0, 4),
                                 m_matrix->getColGUIDs().mid(0, 5));
    plot.setPlotInterface(key(xKey), key(yKey), exterior, true, true, QString());
    QCOMPARE(plot.getConcretePlotType3D(), concrete);
    QCOMPARE(plot.getExteriorPlotType3D(), exteriorType);
}

void TestPlot3D::selectedContents()
{
    // The indices are deliberately out of order: results must follow the order of the selection,
    // not that of the matrix.
    const QStringList rows = {m_matrix->getRowGUIDs().at(5), m_matrix->getRowGUIDs().at(2)};
    const QStringList cols = {m_matrix->getColGUIDs().at(10), m_matrix->getColGUIDs().at(3),
                              m_matrix->getColGUIDs().at(7)};
    NodeMatrixSubSetPlot_3D plot("3DScatter", PlotRowFirst, Plot3DScatter, m_matrix, rows, cols);
    const QString y = m_matrix->getYcolGUIDs().first();
    // The Y column serves both as the y key and as the last argument, so the two getters below can
    // be checked against the same column.
    plot.setPlotInterface(m_matrix->getXrowGUIDs().first(), y, 0, true, true, y);

    arma::rowvec x;
    plot.getSelectedAxisXContents(x);
    QCOMPARE(int(x.n_elem), 3);
    QCOMPARE(x[0], m_matrix->getX(0, 10));
    QCOMPARE(x[1], m_matrix->getX(0, 3));
    arma::vec yv, ys;
    plot.getSelectedAxisYContents(yv);
    plot.getSelectedYsValue(ys);
    QCOMPARE(int(yv.n_elem), 2);
    QCOMPARE(yv[0], m_matrix->getY(5, 0));
    // Position 1 in the selection is matrix row 2.
    QCOMPARE(ys[1], m_matrix->getY(2, 0));

    QStringList labels, names;
    plot.getSelectedAxisXContents(labels);   // the x key names no label row
    QVERIFY(labels.isEmpty());
    plot.setAxisXKey(m_matrix->getColNamesGUIDs().first());
    plot.getSelectedAxisXContents(labels);
    QCOMPARE(labels, (QStringList{"v10", "v3", "v7"}));
    // x still holds three values from the first call. With a label row as key the getter has to
    // empty it, not leave the old numbers.
    plot.getSelectedAxisXContents(x);         // and no X row
    QCOMPARE(int(x.n_elem), 0);
    plot.setAxisYKey(m_matrix->getRowNamesGUIDs().first());
    plot.getSelectedAxisYContents(names);
    QCOMPARE(names, (QStringList{m_matrix->getRowNames().at(0).at(5), m_matrix->getRowNames().at(0).at(2)}));
    // names holds two entries from the call before, so this also shows that the list is cleared
    // when the name column does not exist.
    plot.getSelectedRowNames(names, 1);       // no second name column
    QVERIFY(names.isEmpty());

    // The argument counts within the selection: row 1 is matrix row 2, and its third value comes
    // from matrix column 7. Likewise column 0 below is matrix column 10.
    const arma::mat row = plot.getMatDataRow(1);
    QCOMPARE(int(row.n_rows), 1);
    QCOMPARE(int(row.n_cols), 3);
    QCOMPARE(row(0, 2), m_matrix->getMat(2, 7));
    const arma::mat col = plot.getMatDataCol(0);
    QCOMPARE(int(col.n_rows), 2);
    QCOMPARE(col(0, 0), m_matrix->getMat(5, 10));
    // Two rows are selected, so 2 is just past the end. Positions out of range give an empty
    // matrix.
    QVERIFY(plot.getMatDataRow(2).is_empty());
    QVERIFY(plot.getMatDataCol(-1).is_empty());
}

void TestPlot3D::marksAndRecordsRoundTrip()
{
    NodeBase* folder = m_matrix->GetSubNode(NodeType::FolderPlots, true);
    // The folder as parent puts the plot into the project tree, which is what gets saved and which
    // also owns it.
    auto* plot = new NodeMatrixRowSetPlot_3D("3DScatter", PlotColFirst, Plot3DScatter, m_matrix,
                                             m_matrix->getRowGUIDs().mid(0, 8), folder);
    plot->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 1, true, true,
                           m_matrix->getYcolGUIDs().first());
    // One variable as x, y and z lines of an inner plot of rows.
    plot->setIndexX(4);
    plot->setIndexY(5);
    plot->setIndexZ(6);
    plot->setMarkKind(1);
    // The getters return references, so the marks go straight into the node. The four lists hold
    // different GUIDs, so that lists swapped in saving or reading would be noticed.
    plot->getMarkedRowGUIDs() << m_matrix->getRowGUIDs().at(1);
    plot->getMarkedSampleGUIDs() << m_matrix->getRowGUIDs().at(2) << m_matrix->getRowGUIDs().at(3);
    plot->getMarkedColumnGUIDs() << m_matrix->getColGUIDs().at(9);
    plot->getMarkedVariableGUIDs() << m_matrix->getColGUIDs().at(8);
    plot->getScatterLegendProperty3D()->position = ScatterLegendProperty_3D::BottomLeft;
    plot->getScatterRootProperty3D()->shadowQuality = 6;
    plot->getTittleProperty3D()->tittle = "Octane in 3-D";
    plot->getAxisZProperty3D()->tittleVisible = false;
    auto* series = new ScatterProperty_3D;
    series->shapeCode = 5;
    series->pointSize = 0.35;
    // The record is filed under a text key and is later looked up by that key together with its
    // type.
    plot->insertProperty("87.3", series);

    QTemporaryDir dir;
    QVERIFY(ProjectFile::save(m_project.get(), dir.filePath("p.nzk")).ok());
    ProjectFile::Result result;
    std::unique_ptr<NodeProject> back = ProjectFile::read(dir.filePath("p.nzk"), &result);
    QVERIFY2(back, qPrintable(result.message));
    // The plot is found by its old GUID, so GUIDs must survive saving and reading. The cast also
    // checks that the node came back as the same class.
    auto* p = qobject_cast<NodeMatrixRowSetPlot_3D*>(back->FindNodeInWholeTree(plot->GetGUID()));
    QVERIFY(p);
    // The same result as the table row for inner plots whose points are rows, so the direction and
    // the inner setting were both restored.
    QCOMPARE(p->getConcretePlotType3D(), 3);
    QCOMPARE(p->getIndexZ(), 6);
    QCOMPARE(p->getMarkKind(), 1);
    QCOMPARE(p->getMarkedRowGUIDs(), plot->getMarkedRowGUIDs());
    QCOMPARE(p->getMarkedSampleGUIDs(), plot->getMarkedSampleGUIDs());
    QCOMPARE(p->getMarkedColumnGUIDs(), plot->getMarkedColumnGUIDs());
    QCOMPARE(p->getMarkedVariableGUIDs(), plot->getMarkedVariableGUIDs());
    QCOMPARE(p->getScatterLegendProperty3D()->position, int(ScatterLegendProperty_3D::BottomLeft));
    QCOMPARE(p->getScatterRootProperty3D()->shadowQuality, 6);
    QCOMPARE(p->getTittleProperty3D()->tittle, QString("Octane in 3-D"));
    QVERIFY(!p->getAxisZProperty3D()->tittleVisible);
    auto* s = p->findProperty<ScatterProperty_3D>("87.3");
    QVERIFY(s);
    QCOMPARE(s->shapeCode, 5);
    QCOMPARE(s->pointSize, 0.35);
    // A 3-D node keeps no per-curve records of 2-D plots.
    QVERIFY(!p->findProperty(m_matrix->getRowGUIDs().first()));

    std::unique_ptr<NodeBase> copy(p->Clone());
    auto* c = qobject_cast<NodeMatrixSubSetPlot_3D*>(copy.get());
    QVERIFY(c);
    QCOMPARE(c->getMarkedSampleGUIDs(), p->getMarkedSampleGUIDs());
    // The copy needs lists of its own: emptying its sample marks must leave both marks of the
    // source in place.
    c->getMarkedSampleGUIDs().clear();
    QCOMPARE(p->getMarkedSampleGUIDs().size(), 2);
}

QTEST_GUILESS_MAIN(TestPlot3D)
#include "test_plot3d.moc"
