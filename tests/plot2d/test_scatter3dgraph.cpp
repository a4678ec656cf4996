// The scatter graph of the 3-D window and its holder: the reserved series,
// data series with their default shapes, clearing, the title label, the
// exposure count that asks for axis labels, the mouse signals and the
// camera's turn. Qt Data Visualization needs OpenGL: run under Xvfb.
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QWidget>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>

#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/Scatter3D.h"

using namespace QtDataVisualization;

class TestScatter3DGraph : public QObject
{
    Q_OBJECT
private slots:
    void holderStartsWithTwoEmptySeries()
    {
        About3DGraph_Scatter h;
        QVERIFY(h.m_graph && h.m_container);
        QCOMPARE(h.m_graph->seriesList().size(), 2);
        QCOMPARE(h.m_graph->seriesList().at(0), h.m_markedSeries);
        QCOMPARE(h.m_graph->seriesList().at(1), h.m_spareSeries);
        QCOMPARE(h.m_markedProxy->itemCount(), 0);
        QCOMPARE(h.m_graph->axisX()->labelFormat(), QStringLiteral("%.0f"));
        QCOMPARE(h.m_graph->axisZ()->labelFormat(), QStringLiteral("%.0f"));
        QCOMPARE(h.m_graph->scene()->activeCamera()->zoomLevel(), 80.0f);
        QCOMPARE(h.m_graph->selectionMode(), QAbstract3DGraph::SelectionItem);
        QVERIFY(h.m_titleLabel);
        QCOMPARE(h.m_titleLabel->text(), QStringLiteral("3D Scatter"));
        QCOMPARE(h.m_titleLabel->font().pointSize(), 30);
        QCOMPARE(h.m_titleLabel->position(), QVector3D(0.0f, 1.2f, 0.0f));
        QVERIFY(h.m_titleLabel->isPositionAbsolute() && h.m_titleLabel->isFacingCamera());
        QVERIFY(!h.m_graph->customItems().contains(h.m_titleLabel.data()));     // the window adds it
    }

    // Shape codes 1..7 name the library's meshes in both directions.
    void shapesMapByName()
    {
        const QAbstract3DSeries::Mesh meshes[] = {QAbstract3DSeries::MeshSphere,   QAbstract3DSeries::MeshCube,
                                                  QAbstract3DSeries::MeshPyramid,  QAbstract3DSeries::MeshCone,
                                                  QAbstract3DSeries::MeshCylinder, QAbstract3DSeries::MeshMinimal,
                                                  QAbstract3DSeries::MeshArrow};
        for (int code = 1; code <= 7; ++code) {
            QCOMPARE(About3DGraph_Scatter::shapeMesh(code), meshes[code - 1]);
            QCOMPARE(About3DGraph_Scatter::meshShape(meshes[code - 1]), code);
        }
        QCOMPARE(About3DGraph_Scatter::meshShape(QAbstract3DSeries::MeshBar), 0);
        QCOMPARE(About3DGraph_Scatter::shapeMesh(0), QAbstract3DSeries::MeshSphere);
    }

    // Series 2..9 take sphere, cube, pyramid, cone, cylinder, minimal, arrow,
    // sphere; no series at an index: nothing changes, nothing is announced;
    // zero points still style and announce.
    void dataSeriesAndTheirShapes()
    {
        About3DGraph_Scatter h;
        QSignalSpy filled(&h, &About3DGraph_Scatter::add3DScatterRootNodeToPropertyTreeViewSignal);
        const double x[] = {1, 2, 3}, y[] = {4, 5, 6}, z[] = {7, 8, 9.5};
        h.setSeriesData(x, y, z, 3, 2);
        QCOMPARE(filled.count(), 0);     // no series 2 yet
        for (int i = 2; i <= 9; ++i) {
            auto* proxy = new QScatterDataProxy;
            auto* series = new QScatter3DSeries(proxy);
            h.m_dataSeries.insert(i, series);
            h.m_dataProxies.insert(i, proxy);
            h.m_graph->addSeries(series);
            h.setSeriesData(x, y, z, i == 5 ? 0 : 3, i);
            QCOMPARE(series->mesh(), About3DGraph_Scatter::shapeMesh(((i - 2) % 7) + 1));
            QCOMPARE(series->itemLabelFormat(), QStringLiteral("@xLabel, @yLabel, @zLabel"));
            QCOMPARE(proxy->itemCount(), i == 5 ? 0 : 3);
        }
        QCOMPARE(filled.count(), 8);
        QCOMPARE(h.m_dataSeries.value(2)->mesh(), QAbstract3DSeries::MeshSphere);
        QCOMPARE(h.m_dataSeries.value(8)->mesh(), QAbstract3DSeries::MeshArrow);
        QCOMPARE(h.m_dataSeries.value(9)->mesh(), QAbstract3DSeries::MeshSphere);
        QCOMPARE(h.m_dataProxies.value(3)->itemAt(2)->position(), QVector3D(3.0f, 6.0f, 9.5f));

        // Clearing takes the data series out and empties the marks.
        auto* marks = new QScatterDataArray(1);
        h.m_markedProxy->resetArray(marks);
        h.removeDataSeries();
        QCOMPARE(h.m_graph->seriesList().size(), 2);
        QCOMPARE(h.m_markedProxy->itemCount(), 0);
        QCOMPARE(h.m_dataSeries.size(), 8);     // kept, and deleted with the holder
        h.removeDataSeries();                    // only the reserved ones: nothing to take
        QCOMPARE(h.m_graph->seriesList().size(), 2);
    }

    // Shown in a window: the third exposure asks for the axis labels, and
    // every later one; presses report themselves, a right press first.
    void exposuresPressesAndTurning()
    {
        About3DGraph_Scatter h;
        QSignalSpy labels(h.m_graph.data(), &Scatter3D::updateXorYAxisLabelsSignal);
        QWidget host;
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(h.m_container);
        host.resize(500, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host, kPatientMs));
        QTRY_VERIFY(h.m_graph->exposeCount() >= 1);
        const int before = labels.count();
        for (int i = 0; i < 3; ++i) {
            QExposeEvent expose(QRegion(0, 0, 10, 10));
            QCoreApplication::sendEvent(h.m_graph.data(), &expose);
        }
        QCOMPARE(h.m_graph->exposeCount(), 3);
        QVERIFY(labels.count() >= before + 1);
        QVERIFY(labels.count() <= before + 3);

        QStringList order;
        connect(h.m_graph.data(), &Scatter3D::showContextMenuSignal, this, [&] { order << "menu"; });
        connect(h.m_graph.data(), &Scatter3D::mousePressSignal, this,
                [&](QPoint p) { order << QStringLiteral("press %1,%2").arg(p.x()).arg(p.y()); });
        QTest::mousePress(h.m_graph.data(), Qt::RightButton, Qt::NoModifier, QPoint(40, 50));
        QTest::mouseRelease(h.m_graph.data(), Qt::RightButton, Qt::NoModifier, QPoint(40, 50));
        QTest::mousePress(h.m_graph.data(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
        QTest::mouseRelease(h.m_graph.data(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 70));
        QCOMPARE(order, (QStringList{"menu", "press 40,50", "press 60,70"}));

        // The camera is still until asked to turn; paused again, it keeps
        // the angle it reached.
        Q3DCamera* camera = h.m_graph->scene()->activeCamera();
        QVERIFY(!h.m_graph->isRotating());
        const float start = camera->xRotation();
        h.m_graph->propertyAnimationSlot();
        QVERIFY(h.m_graph->isRotating());
        QTRY_VERIFY(camera->xRotation() != start);
        h.m_graph->propertyAnimationSlot();
        QVERIFY(!h.m_graph->isRotating());
        const float stopped = camera->xRotation();
        QTest::qWait(100);
        QCOMPARE(camera->xRotation(), stopped);
        // Holder first, then the widget it was laid out in.
    }
};

QTEST_MAIN(TestScatter3DGraph)
#include "test_scatter3dgraph.moc"
