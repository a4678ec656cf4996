// The series of a 3-D scatter graph by plot kind, on gasoline spectra:
// exterior plots (one series per row or column over running numbers or the
// X row and Y column), inner plots of three lines, rows grouped by the
// dependent variable (a missing value as one last group "NaN").
#include <QSignalSpy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/Scatter3DSeriesBuilder.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

Q_DECLARE_METATYPE(arma::uvec)

namespace {

QVector<QVector3D> pointsOf(const About3DGraph_Scatter& g, int index)
{
    QVector<QVector3D> out;
    if (QScatterDataProxy* p = g.m_dataProxies.value(index))
        for (int i = 0; i < p->itemCount(); ++i)
            out << p->itemAt(i)->position();
    return out;
}

QVector3D at(double x, double y, double z)
{
    return QVector3D(float(x), float(y), float(z));
}

} // namespace

class TestScatter3DSeries : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_matrix = nullptr;

    std::unique_ptr<NodeMatrixSubSetPlot_3D> plot(int rowCol, int exterior, int rows, int cols, bool xRow,
                                                  bool yCol, const QString& symbol = QString())
    {
        auto node = std::make_unique<NodeMatrixSubSetPlot_3D>("3DScatter", rowCol, Plot3DScatter, m_matrix,
                                                               m_matrix->getRowGUIDs().mid(0, rows),
                                                               m_matrix->getColGUIDs().mid(0, cols));
        const QString one = PlotInterface::numberFromOneKey();
        node->setPlotInterface(xRow ? m_matrix->getXrowGUIDs().first() : one,
                               yCol ? m_matrix->getYcolGUIDs().first() : one, exterior, true, true, symbol);
        return node;
    }

private slots:
    void initTestCase() { qRegisterMetaType<arma::uvec>(); }
    void init()
    {
        m_project.reset(new NodeProject);
        m_matrix = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_matrix);
    }
    void cleanup() { m_project.reset(); }

    // Type 17 on 3 rows x 4 columns: series 1..4 at indices 2..5, each the
    // column over the rows at (X[c], Y[r], M(r, c)); no axis is renumbered.
    void columnSeriesOverXAndY()
    {
        auto node = plot(1, 0, 3, 4, true, true);
        QCOMPARE(node->getExteriorPlotType3D(), 17);
        About3DGraph_Scatter g;
        const int segments = g.m_graph->axisX()->segmentCount();
        Scatter3DSeriesBuilder b(node.get(), &g);
        QSignalSpy named(&b, &Scatter3DSeriesBuilder::add3DScatterNodeToPropertyTreeViewSignal);
        QSignalSpy rows(&b, &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal);
        b.plotKindsOf3DScatter();
        QCOMPARE(named.count(), 4);
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(named.at(c).at(0).toString(), QString::number(c + 1));
            QCOMPARE(named.at(c).at(1).toInt(), c + 2);
            QCOMPARE(g.m_graph->seriesList().at(c + 2), g.m_dataSeries.value(c + 2).data());
            QVector<QVector3D> expected;
            for (int r = 0; r < 3; ++r)
                expected << at(m_matrix->getX(0, c), m_matrix->getY(r, 0), m_matrix->getMat(r, c));
            QCOMPARE(pointsOf(g, c + 2), expected);
        }
        QCOMPARE(rows.count(), 0);
        QCOMPARE(g.m_graph->axisX()->segmentCount(), segments);
    }

    // Type 0 on 2 rows x 3 columns: row series over running numbers; the
    // axes get one segment per column and row.
    void rowSeriesOverRunningNumbers()
    {
        auto node = plot(0, 0, 2, 3, false, false);
        QCOMPARE(node->getExteriorPlotType3D(), 0);
        About3DGraph_Scatter g;
        Scatter3DSeriesBuilder b(node.get(), &g);
        b.plotKindsOf3DScatter();
        QCOMPARE(g.m_graph->seriesList().size(), 4);
        QCOMPARE(pointsOf(g, 3), (QVector<QVector3D>{at(1, 2, m_matrix->getMat(1, 0)), at(2, 2, m_matrix->getMat(1, 1)),
                                                     at(3, 2, m_matrix->getMat(1, 2))}));
        QCOMPARE(g.m_graph->axisX()->segmentCount(), 3);
        QCOMPARE(g.m_graph->axisY()->segmentCount(), 2);
        QCOMPARE(g.m_graph->axisY()->labelFormat(), QStringLiteral("%.0f"));
    }

    // Inner plot of rows grouped by the dependent variable 2, 1, 2, 3 and a
    // missing value: groups 1, 2, 3 in ascending order, then "NaN"; each
    // series announced with its rows.
    void rowsGroupedByTheDependentVariable()
    {
        const double v[] = {2, 1, 2, 3, arma::datum::nan};
        for (int r = 0; r < 5; ++r)
            QVERIFY(m_matrix->setY(r, 0, v[r]));
        auto node = plot(1, 1, 5, 3, false, false, m_matrix->getYcolGUIDs().first());
        About3DGraph_Scatter g;
        Scatter3DSeriesBuilder b(node.get(), &g);
        QSignalSpy named(&b, &Scatter3DSeriesBuilder::add3DScatterNodeToPropertyTreeViewSignal);
        QSignalSpy rows(&b, &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal);
        b.plotKindsOf3DScatter();
        QStringList names;
        for (const QList<QVariant>& s : named)
            names << s.at(0).toString();
        QCOMPARE(names, (QStringList{"1", "2", "3", "NaN"}));
        QCOMPARE(rows.count(), 4);
        const arma::uvec second = rows.at(1).at(0).value<arma::uvec>();
        QCOMPARE(int(second.n_elem), 2);
        QCOMPARE(int(second[0]), 0);
        QCOMPARE(int(second[1]), 2);
        QCOMPARE(rows.at(1).at(1).toInt(), 3);
        QCOMPARE(int(rows.at(3).at(0).value<arma::uvec>()[0]), 4);
        QCOMPARE(pointsOf(g, 3).at(1), at(m_matrix->getMat(2, 0), m_matrix->getMat(2, 1), m_matrix->getMat(2, 2)));
        QCOMPARE(g.m_dataSeries.value(4)->mesh(), QAbstract3DSeries::MeshPyramid);
    }

    // Plain inner plots: one series "1"; rows announce 0..R-1, columns
    // nothing. With fewer than three lines line 0 stands in; an empty
    // subset draws nothing.
    void innerPlotsAndNothingToDraw()
    {
        {
            auto node = plot(1, 1, 4, 3, false, false);
            About3DGraph_Scatter g;
            Scatter3DSeriesBuilder b(node.get(), &g);
            QSignalSpy rows(&b, &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal);
            b.plotKindsOf3DScatter();
            QCOMPARE(pointsOf(g, 2).size(), 4);
            QCOMPARE(rows.count(), 1);
            QCOMPARE(int(rows.at(0).at(0).value<arma::uvec>().n_elem), 4);
        }
        {
            auto node = plot(0, 1, 3, 6, false, false);
            About3DGraph_Scatter g;
            Scatter3DSeriesBuilder b(node.get(), &g);
            QSignalSpy rows(&b, &Scatter3DSeriesBuilder::fillContentsOfVecMapIn3DMarkOPSignal);
            b.plotKindsOf3DScatter();
            QCOMPARE(pointsOf(g, 2).size(), 6);
            QCOMPARE(pointsOf(g, 2).at(5), at(m_matrix->getMat(0, 5), m_matrix->getMat(1, 5), m_matrix->getMat(2, 5)));
            QCOMPARE(rows.count(), 0);
        }
        {
            // Two lines: line 0 stands in for the missing z.
            auto node = plot(0, 1, 2, 6, false, false);
            About3DGraph_Scatter g;
            Scatter3DSeriesBuilder(node.get(), &g).plotKindsOf3DScatter();
            QCOMPARE(pointsOf(g, 2).size(), 6);
            QCOMPARE(pointsOf(g, 2).at(4), at(m_matrix->getMat(0, 4), m_matrix->getMat(1, 4), m_matrix->getMat(0, 4)));
        }
        for (int rows : {0, 2}) {
            auto node = plot(0, rows == 0 ? 1 : 0, rows, rows == 0 ? 6 : 0, false, false);
            About3DGraph_Scatter g;
            Scatter3DSeriesBuilder(node.get(), &g).plotKindsOf3DScatter();
            QCOMPARE(g.m_graph->seriesList().size(), 2);
        }
    }

    // Classes that six digits print alike get the digits that tell them
    // apart; the others keep their short names.
    void closeClassesGetDistinctNames()
    {
        const double v[] = {1.0000001, 1.0000002, 2.5, 1.0000001};
        for (int r = 0; r < 4; ++r)
            QVERIFY(m_matrix->setY(r, 0, v[r]));
        auto node = plot(1, 1, 4, 3, false, false, m_matrix->getYcolGUIDs().first());
        About3DGraph_Scatter g;
        Scatter3DSeriesBuilder b(node.get(), &g);
        QSignalSpy named(&b, &Scatter3DSeriesBuilder::add3DScatterNodeToPropertyTreeViewSignal);
        b.plotKindsOf3DScatter();
        QStringList names;
        for (const QList<QVariant>& s : named)
            names << s.at(0).toString();
        QCOMPARE(names, (QStringList{"1.0000001", "1.0000002", "2.5"}));
        QCOMPARE(pointsOf(g, 2).size(), 2);
    }

    // A rebuild after the data series were taken out stores new series in
    // their place.
    void rebuildReplacesTheSeries()
    {
        auto node = plot(0, 0, 2, 3, false, false);
        About3DGraph_Scatter g;
        Scatter3DSeriesBuilder b(node.get(), &g);
        b.plotKindsOf3DScatter();
        QPointer<QScatter3DSeries> first = g.m_dataSeries.value(2).data();
        g.removeDataSeries();
        b.plotKindsOf3DScatter();
        QCOMPARE(g.m_graph->seriesList().size(), 4);
        QVERIFY(g.m_dataSeries.value(2) != first);
        QVERIFY(!first);     // released
    }
};

QTEST_MAIN(TestScatter3DSeries)
#include "test_scatter3dseries.moc"
