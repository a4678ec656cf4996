// The legend of a 3-D scatter plot: rows by series index with the series'
// shape in its colour, the height that grows to 300 pixels, series without
// a shape, and the four corners.
#include <QImage>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>
#include <QtTest>

#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/ScatterLegend3D.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

// A data series at the next index of the graph (from 2 on).
QScatter3DSeries* addSeries(About3DGraph_Scatter& g)
{
    const int index = g.m_graph->seriesList().size();
    auto* proxy = new QScatterDataProxy;
    auto* series = new QScatter3DSeries(proxy);
    g.m_dataSeries.insert(index, series);
    g.m_dataProxies.insert(index, proxy);
    g.m_graph->addSeries(series);
    const double p[] = {1, 2};
    g.setSeriesData(p, p, p, 2, index);
    return series;
}

} // namespace

class TestScatterLegend3D : public QObject
{
    Q_OBJECT
private slots:
    // One row is 32 px high, nine 272, ten and more 300.
    void heightGrowsWithTheRows()
    {
        About3DGraph_Scatter g;
        QWidget host;
        ScatterLegend3D legend(&g, &host);
        for (int i = 0; i < 11; ++i) {
            addSeries(g);
            legend.add3DScatterLegendItemToLegendSlot(QString::number(i + 1), i + 2);
            const int rows = i + 1;
            QCOMPARE(legend.height(), rows < 10 ? rows * 30 + 2 : 300);
        }
        QCOMPARE(legend.legendModel()->item(3)->text(), QStringLiteral("4"));
        legend.clearLegend();
        QCOMPARE(legend.legendModel()->rowCount(), 0);
        QCOMPARE(legend.height(), 300);     // until the next row
    }

    // A first row for series 5 makes rows 0..3, only row 3 filled.
    void aLateFirstRow()
    {
        About3DGraph_Scatter g;
        for (int i = 0; i < 4; ++i)
            addSeries(g);
        ScatterLegend3D legend(&g, nullptr);
        legend.add3DScatterLegendItemToLegendSlot(QStringLiteral("four"), 5);
        QCOMPARE(legend.legendModel()->rowCount(), 4);
        QVERIFY(!legend.legendModel()->item(0));
        QCOMPARE(legend.legendModel()->item(3)->text(), QStringLiteral("four"));
        QCOMPARE(legend.height(), 122);
    }

    // The icon is the shape's silhouette in the series colour on a
    // transparent ground; a new shape is drawn in the same colour; a mesh
    // that is no shape leaves the row without an icon.
    void iconsInTheSeriesColour()
    {
        About3DGraph_Scatter g;
        QScatter3DSeries* s = addSeries(g);
        s->setBaseColor(QColor(200, 30, 40));
        ScatterLegend3D legend(&g, nullptr);
        legend.add3DScatterLegendItemToLegendSlot(QStringLiteral("1"), 2);
        auto iconImage = [&] {
            return legend.legendModel()->item(0)->icon().pixmap(24, 24).toImage().convertToFormat(
                QImage::Format_ARGB32);
        };
        QImage sphere = iconImage();
        QCOMPARE(QColor(sphere.pixel(12, 12)), QColor(200, 30, 40));
        QCOMPARE(qAlpha(sphere.pixel(0, 0)), 0);

        s->setMesh(About3DGraph_Scatter::shapeMesh(2));
        s->setBaseColor(QColor(10, 120, 30));
        legend.scatterShapeHasChangedSlot(2, 2);
        QImage cube = iconImage();
        QCOMPARE(QColor(cube.pixel(10, 14)), QColor(10, 120, 30));
        QVERIFY(cube != sphere);

        legend.scatterColorHasChangedSlot(2, QColor(Qt::blue));
        QCOMPARE(QColor(iconImage().pixel(10, 14)), QColor(Qt::blue));

        s->setMesh(QAbstract3DSeries::MeshBar);
        legend.scatterColorHasChangedSlot(2, QColor(Qt::red));
        QCOMPARE(QColor(iconImage().pixel(10, 14)), QColor(Qt::blue));     // unchanged
        QScatter3DSeries* bar = addSeries(g);
        bar->setMesh(QAbstract3DSeries::MeshBar);
        legend.add3DScatterLegendItemToLegendSlot(QStringLiteral("bar"), 3);
        QVERIFY(legend.legendModel()->item(1)->icon().isNull());
    }

    // Corners of the plot area; before the first resize the area is 100 x 100.
    void corners()
    {
        About3DGraph_Scatter g;
        QWidget host;
        ScatterLegend3D legend(&g, &host);
        legend.scatterLegendPosChangedSlot(ScatterLegendProperty_3D::BottomRight);
        QCOMPARE(legend.geometry(), QRect(-20, -220, 100, 300));
        addSeries(g);
        legend.add3DScatterLegendItemToLegendSlot(QStringLiteral("1"), 2);
        legend.m_areaWidth = 800;
        legend.m_areaHeight = 600;
        legend.scatterLegendPosChangedSlot(ScatterLegendProperty_3D::TopLeft);
        QCOMPARE(legend.geometry(), QRect(20, 20, 100, 32));
        legend.scatterLegendPosChangedSlot(ScatterLegendProperty_3D::TopRight);
        QCOMPARE(legend.geometry(), QRect(680, 20, 100, 32));
        legend.scatterLegendPosChangedSlot(ScatterLegendProperty_3D::BottomLeft);
        QCOMPARE(legend.geometry(), QRect(20, 548, 100, 32));
        legend.scatterLegendPosChangedSlot(ScatterLegendProperty_3D::ScatterLegendPosition(7));
        QCOMPARE(legend.geometry(), QRect(20, 548, 100, 32));
        legend.scatterLegendVisbleChangedSlot(false);
        QVERIFY(legend.isHidden());
    }
};

QTEST_MAIN(TestScatterLegend3D)
#include "test_scatterlegend3d.moc"
