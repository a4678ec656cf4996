// Series adapters: a row or column of a subset or matrix as curve samples,
// read live, with offsets and sign, and the data's own bounding rectangle.
#include "plot2d/view/MatrixSeriesData.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include <QtTest>

#include "PlotFixtures.h"

using namespace KVB::Interfaces;

// Pins down how the two series adapters turn a matrix line into points, using small matrices whose
// cell at row r, column c is 10r + c + 1, so each y value tells where it was read. Direction 1
// reads a column and 0 a row. An x source of 0 counts from 1, -1 counts from 0, and k above 0
// takes x from Y column k - 1 for columns or X row k - 1 for rows. Arguments that name no existing
// line must give an empty series.
class TestSeriesData : public QObject
{
    Q_OBJECT
private slots:
    void subsetSamples();
    void unboundAdapters_data();
    void unboundAdapters();
    void boundingRectIsAlwaysTheData();
    void readsLive();
    void matrixSamples();
};

void TestSeriesData::subsetSamples()
{
    // Column 2 of a subset of rows 0 and 1 holds 3 and 13.
    SmallProject p(3, 3, col({5,6,7}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine, p.matrix->getRowGUIDs().mid(0, 2));
    // The last three arguments are the x offset, the y offset and the sign. The sign applies after
    // the offset: x = 1 + 0.5 and y = -(3 + 1) = -4, then -(13 + 1) = -14 for the next row.
    MatrixSubSetSeriesData d(node, 1, 2, 0, 0.5, 1.0, -1);
    QCOMPARE(d.size(), size_t(2));
    QCOMPARE(d.sample(0), QPointF(1.5, -4));
    QCOMPARE(d.sample(1), QPointF(2.5, -14));
    QCOMPARE(d.boundingRect(), QRectF(QPointF(1.5, -14), QPointF(2.5, -4)));

    MatrixSubSetSeriesData zeroBased(node, 1, 0, -1, 0, 0, 1);
    QCOMPARE(zeroBased.sample(1).x(), 1.0);
    MatrixSubSetSeriesData fromY(node, 1, 0, 1, 0, 0, 1);     // x from Y column 0
    QCOMPARE(fromY.sample(1), QPointF(6, 11));
    MatrixSubSetSeriesData fromX(node, 0, 1, 1, 0, 0, 1);     // row 1, x from X row 0
    QCOMPARE(fromX.size(), size_t(3));
    // A row has one sample per column, so there are three even though the subset holds two rows.
    QCOMPARE(fromX.sample(2), QPointF(300, 13));
    QCOMPARE(fromX.boundingRect(), QRectF(QPointF(100, 11), QPointF(300, 13)));
}

void TestSeriesData::unboundAdapters_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("xSource");
    // Each row spoils one argument against a 2 x 3 matrix with one Y column. An x source of 2, for
    // instance, asks for Y column 1, while only column 0 exists.
    QTest::newRow("column past the end") << 1 << 3 << 0;
    QTest::newRow("negative index") << 1 << -1 << 0;
    QTest::newRow("row past the end") << 0 << 2 << 0;
    QTest::newRow("Y column past the end") << 1 << 0 << 2;
    QTest::newRow("X row past the end") << 0 << 0 << 2;
    QTest::newRow("name line past the end") << 1 << 0 << -2;
    QTest::newRow("other direction") << 7 << 0 << 0;
}

void TestSeriesData::unboundAdapters()
{
    QFETCH(int, direction);
    QFETCH(int, index);
    QFETCH(int, xSource);
    SmallProject p(2, 3, col({5,6}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    MatrixSubSetSeriesData d(node, direction, index, xSource, 0, 0, 1);
    QCOMPARE(d.size(), size_t(0));
    // Reading past the end of an empty series must give the origin and not touch the matrix.
    QCOMPARE(d.sample(5), QPointF(0, 0));
    // Qwt leaves items with an invalid rectangle out of autoscaling, so an empty series does not
    // distort the axes.
    QVERIFY(!d.boundingRect().isValid());
    MatrixSubSetSeriesData none(nullptr, 1, 0, 0, 0, 0, 1);
    QCOMPARE(none.size(), size_t(0));
}

void TestSeriesData::boundingRectIsAlwaysTheData()
{
    SmallProject p(4, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    MatrixSubSetSeriesData d(node, 1, 0, 0, 0, 0, 1);
    const QRectF data = d.boundingRect();
    // The data spans (1, 1) to (4, 31). An adapter that cut its rectangle to this small region
    // would make autoscaling follow the zoom.
    d.setRectOfInterest(QRectF(2, 3, 0.5, 0.5));     // what a zoomed plot passes
    QCOMPARE(d.boundingRect(), data);
    MatrixSeriesData m(p.matrix, 1, 0, 0);
    const QRectF mdata = m.boundingRect();
    m.setRectOfInterest(QRectF(0, 0, 1, 1));
    QCOMPARE(m.boundingRect(), mdata);
}

void TestSeriesData::readsLive()
{
    SmallProject p(3, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    MatrixSubSetSeriesData d(node, 1, 1, 0, 0, 0, 1);
    // The cell is changed after the adapter was built. An adapter holding a copy would still
    // return 12.
    p.matrix->setMat(1, 1, 99.0);
    QCOMPARE(d.sample(1).y(), 99.0);
}

void TestSeriesData::matrixSamples()
{
    SmallProject p(3, 4, col({1,2,3}));
    // This adapter takes a matrix directly and has no offsets or sign. Column 3 holds 4, 14 and
    // 24, and Y supplies x, so sample 2 is (3, 24).
    MatrixSeriesData col(p.matrix, 1, 3, 1);     // column 3, x from Y
    QCOMPARE(col.size(), size_t(3));
    QCOMPARE(col.sample(2), QPointF(3, 24));
    QCOMPARE(col.boundingRect(), QRectF(QPointF(1, 4), QPointF(3, 24)));
    MatrixSeriesData row(p.matrix, 0, 1, -1);
    QCOMPARE(row.size(), size_t(4));
    QCOMPARE(row.sample(0), QPointF(0, 11));
    // Four columns make 3 the last valid index.
    MatrixSeriesData bad(p.matrix, 1, 4, 0);
    QCOMPARE(bad.size(), size_t(0));
}

QTEST_MAIN(TestSeriesData)
#include "test_seriesdata.moc"
