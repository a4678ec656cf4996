// What the plot's curves read out of a plot node, without any widget: the x
// source of the node's x-axis key, the line offsets, and the classes of an
// internal scatter.
#include "nodes/props/LineRootProperty.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/view/SeriesExtractor.h"
#include <QtTest>
#include <cmath>
#include <memory>

#include "PlotFixtures.h"

using namespace KVB::Interfaces;

class TestSeriesExtractor : public QObject
{
    Q_OBJECT
private slots:
    void xSourceFollowsTheAxisKey();
    void lineOffsetsAndOpposite();
    void classesAscendWithNaNLast();
};

// Running numbers, a Y column (column curves) or X row (row curves) by its
// GUID, a key naming no line, and a name line (labels, no data source).
void TestSeriesExtractor::xSourceFollowsTheAxisKey()
{
    SmallProject p(3, 4, arma::join_rows(col({5, 6, 7}), col({8, 9, 10})));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    const SeriesExtractor series(node);
    QCOMPARE(series.xMode(), SeriesExtractor::XRunning);
    QCOMPARE(series.xSource(1), 0);

    node->setAxisXNumeric(true);
    node->setAxisXKey(p.matrix->getYcolGUIDs().at(1));
    QCOMPARE(series.xMode(), SeriesExtractor::XNumeric);
    QCOMPARE(series.xSource(1), 2);
    arma::vec values;
    series.axisXValues(values);
    QCOMPARE(std::vector<double>(values.begin(), values.end()), std::vector<double>({8, 9, 10}));
    std::unique_ptr<MatrixSubSetSeriesData> data(series.seriesData(1, 0, 4, series.xSource(1)));
    QCOMPARE(data->sample(2), QPointF(10, 21));

    node->setAxisXKey(QStringLiteral("{no-such-line}"));
    QCOMPARE(series.xSource(1), 0);

    node->setAxisXNumeric(false);
    node->setAxisXKey(p.matrix->getRowNamesGUIDs().at(0));
    QCOMPARE(series.xMode(), SeriesExtractor::XLabel);
    QCOMPARE(series.xSource(1), 0);
    QStringList labels;
    series.axisXLabels(labels);
    QCOMPARE(labels, QStringList({"r1", "r2", "r3"}));
}

// Curve i of a line plot moves by i steps of the root's offsets; the second
// of exactly two lines is drawn upside down when the root asks for it.
void TestSeriesExtractor::lineOffsetsAndOpposite()
{
    SmallProject p(2, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    const SeriesExtractor series(node);
    LineRootProperty root;
    root.xPercent = 10;
    root.xSpan = 20;     // x step 2
    root.yPercent = 50;
    root.ySpan = 4;      // y step 2
    root.opposite = true;
    std::unique_ptr<MatrixSubSetSeriesData> first(series.seriesData(0, 0, 2, 0, &root));
    std::unique_ptr<MatrixSubSetSeriesData> second(series.seriesData(0, 1, 2, 0, &root));
    QCOMPARE(first->sample(0), QPointF(1, 1));
    QCOMPARE(second->sample(0), QPointF(3, -(11 + 2)));
    std::unique_ptr<MatrixSubSetSeriesData> ofThree(series.seriesData(0, 1, 3, 0, &root));
    QCOMPARE(ofThree->sample(0), QPointF(3, 13));
    std::unique_ptr<MatrixSubSetSeriesData> plain(series.seriesData(0, 1, 2, 0));
    QCOMPARE(plain->sample(0), QPointF(1, 11));
}

// Rows grouped by the symbol column's value, classes ascending and the rows
// without a value (NaN) last; no class column, no classes.
void TestSeriesExtractor::classesAscendWithNaNLast()
{
    SmallProject p(5, 2, col({2, NAN, 1, 2, 1}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    const SeriesExtractor series(node);
    QVector<SeriesExtractor::ClassPoints> classes;
    QVERIFY(!series.classPairs(0, 1, classes));
    node->setSymbolColumnKey(p.matrix->getYcolGUIDs().at(0));
    QVERIFY(series.classPairs(0, 1, classes));
    QCOMPARE(classes.size(), 3);
    QCOMPARE(classes[0].value, 1.0);
    QCOMPARE(classes[0].rows, QVector<int>({2, 4}));
    QCOMPARE(classes[0].x, QVector<double>({21, 41}));
    QCOMPARE(classes[0].y, QVector<double>({22, 42}));
    QCOMPARE(classes[1].rows, QVector<int>({0, 3}));
    QVERIFY(std::isnan(classes[2].value));
    QCOMPARE(classes[2].rows, QVector<int>({1}));
}

QTEST_MAIN(TestSeriesExtractor)
#include "test_seriesextractor.moc"
