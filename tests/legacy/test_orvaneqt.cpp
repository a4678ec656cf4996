// The curve test window under Xvfb: each re-plot button draws every column of
// the held matrix once, with the colours in turn and the scales taken as zoom
// base; data that does not fit draws fewer points, never reads past them.
// And the vector series adapter on its own.
#include "legacy/OrvaneQT.h"
#include "legacy/VectorSeriesData.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrixRowSet.h"

#include <QPushButton>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_zoomer.h>
#include <qwt_scale_div.h>

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrixRowSet;
namespace NodeType = KVB::Interfaces::NodeType;

namespace {

// A node of the row-set type code that is not a row set.
class NotARowSet : public NodeBase
{
public:
    NotARowSet() : NodeBase(QStringLiteral("fake")) {}
    int GetNodeType() const override { return NodeType::RowSet; }
};

QList<QwtPlotCurve*> curves(const OrvaneQT& w)
{
    QList<QwtPlotCurve*> list;
    for (QwtPlotItem* item : w.plot()->itemList(QwtPlotItem::Rtti_PlotCurve))
        list << static_cast<QwtPlotCurve*>(item);
    return list;
}

QVector<QPointF> points(const QwtPlotCurve* c)
{
    QVector<QPointF> p;
    for (size_t i = 0; i < c->dataSize(); ++i)
        p << c->sample(int(i));
    return p;
}

// 5 x 3 values, x = 400, 410, ..., one y vector per column, two colours.
struct Window
{
    arma::mat values;
    arma::vec ys[3];    // before the window: its curves point at them
    OrvaneQT w;

    Window()
    {
        values.set_size(5, 3);
        for (arma::uword r = 0; r < 5; ++r)
            for (arma::uword c = 0; c < 3; ++c)
                values(r, c) = 10.0 * double(c + 1) + double(r) * (c == 1 ? -1.0 : 1.0);
        w.dataMatrix().setMat(values);
        w.setXVector(arma::regspace<arma::vec>(400, 10, 440));
        for (int c = 0; c < 3; ++c) {
            ys[c] = values.col(arma::uword(c));
            w.setYVector(c, &ys[c]);
        }
        w.setColors({Qt::red, Qt::blue});
        NodeBase* folder = w.dataMatrix().GetSubNode(NodeType::FolderRowSets, true);
        auto* all = new NodeMatrixRowSet(QStringLiteral("All Samples"), &w.dataMatrix(), QVector<int>{0, 1, 2, 3, 4},
                                         folder);
        all->SetTag(QStringLiteral("All"));
        w.resize(700, 500);
        w.show();
    }
    void click(const QString& button)
    {
        auto* b = w.findChild<QPushButton*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

} // namespace

class TestOrvaneQT : public QObject
{
    Q_OBJECT
private slots:
    void rePlot_data();
    void rePlot();
    void rowSetMissingOrOfAnotherClass();
    void dataThatDoesNotFit();
    void vectorSeries();
    void vectorSeriesKeepsTheShownArea();
};

void TestOrvaneQT::rePlot_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("xFromVector");     // else the 1-based row number
    QTest::newRow("copies") << "pushButton_RePlot" << true;
    QTest::newRow("vectors") << "pushButton_RePlot2" << true;
    QTest::newRow("matrix") << "pushButton_RePlot3" << false;
    QTest::newRow("row set") << "pushButton_RePlot4" << false;
}

void TestOrvaneQT::rePlot()
{
    QFETCH(QString, button);
    QFETCH(bool, xFromVector);
    Window win;
    win.w.plot()->setAxisScale(QwtPlot::xBottom, -1, 1);     // automatic scaling comes back on

    for (int round = 0; round < 2; ++round) {
        win.click(button);
        const QList<QwtPlotCurve*> list = curves(win.w);
        QCOMPARE(list.size(), 3);
        const QList<QColor> colours {Qt::red, Qt::blue, Qt::red};
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(list[c]->pen().color(), colours[c]);
            QCOMPARE(list[c]->pen().widthF(), 1.0);
            QCOMPARE(list[c]->pen().style(), Qt::SolidLine);
            QCOMPARE(list[c]->style(), QwtPlotCurve::Lines);
            QVERIFY(list[c]->title().text().isEmpty());
            QVector<QPointF> expected;
            for (int r = 0; r < 5; ++r)
                expected << QPointF(xFromVector ? 400.0 + 10 * r : r + 1.0, win.values(arma::uword(r), arma::uword(c)));
            QCOMPARE(points(list[c]), expected);
        }
    }
    QVERIFY(win.w.plot()->axisAutoScale(QwtPlot::xBottom));
    QVERIFY(win.w.plot()->axisAutoScale(QwtPlot::yLeft));
    const QwtScaleDiv& xs = win.w.plot()->axisScaleDiv(QwtPlot::xBottom);
    const QwtScaleDiv& ys = win.w.plot()->axisScaleDiv(QwtPlot::yLeft);
    QVERIFY(xs.lowerBound() <= (xFromVector ? 400.0 : 1.0) && xs.upperBound() >= (xFromVector ? 440.0 : 5.0));
    QVERIFY(ys.lowerBound() <= 10.0 && ys.upperBound() >= 34.0);
    const QRectF base = win.w.zoomer()->zoomBase();
    QCOMPARE(base.left(), xs.lowerBound());
    QCOMPARE(base.right(), xs.upperBound());
    QCOMPARE(win.w.zoomer()->zoomRectIndex(), 0u);
}

void TestOrvaneQT::rowSetMissingOrOfAnotherClass()
{
    Window win;
    win.click(QStringLiteral("pushButton_RePlot"));
    QCOMPARE(curves(win.w).size(), 3);
    NodeBase* folder = win.w.dataMatrix().GetSubNode(NodeType::FolderRowSets);
    QVERIFY(folder);
    // Only a node of another class under the tag: the old curves go, none come.
    folder->GetSubNodeByTag(NodeType::RowSet, QStringLiteral("All"))->SetTag(QStringLiteral("Some"));
    auto* fake = new NotARowSet;
    fake->SetTag(QStringLiteral("All"));
    QVERIFY(folder->PushBackChildNode(fake));
    win.click(QStringLiteral("pushButton_RePlot4"));
    QCOMPARE(curves(win.w).size(), 0);
    // No row-set folder at all.
    win.w.dataMatrix().RemoveChildNode(folder);
    win.click(QStringLiteral("pushButton_RePlot4"));
    QCOMPARE(curves(win.w).size(), 0);
}

void TestOrvaneQT::dataThatDoesNotFit()
{
    Window win;
    // x shorter than the columns: the copies stop at the last x value and
    // the vector adapters, whose lengths now differ, draw nothing.
    win.w.setXVector(arma::vec{1.0, 2.0, 3.0});
    win.click(QStringLiteral("pushButton_RePlot"));
    QCOMPARE(curves(win.w).size(), 3);
    QCOMPARE(points(curves(win.w)[1]), (QVector<QPointF>{{1, 20}, {2, 19}, {3, 18}}));
    win.click(QStringLiteral("pushButton_RePlot2"));
    QCOMPARE(curves(win.w).size(), 3);
    for (QwtPlotCurve* c : curves(win.w))
        QCOMPARE(c->dataSize(), size_t(0));

    // A column without y vector draws an empty curve.
    win.w.setXVector(arma::regspace<arma::vec>(400, 10, 440));
    win.w.setYVector(1, nullptr);
    win.w.setYVector(-1, &win.ys[0]);                       // ignored
    win.w.setYVector(OrvaneQT::kMaxCurves, &win.ys[0]);     // ignored
    win.click(QStringLiteral("pushButton_RePlot2"));
    QCOMPARE(curves(win.w)[0]->dataSize(), size_t(5));
    QCOMPARE(curves(win.w)[1]->dataSize(), size_t(0));

    // Empty colour lists are refused; an empty matrix draws nothing.
    win.w.setColors({});
    QCOMPARE(win.w.colors(), (QList<QColor>{Qt::red, Qt::blue}));
    win.w.dataMatrix().setMat(arma::mat());
    for (const char* b : {"pushButton_RePlot", "pushButton_RePlot2", "pushButton_RePlot3"}) {
        win.click(QLatin1String(b));
        QCOMPARE(curves(win.w).size(), 0);
    }
}

void TestOrvaneQT::vectorSeries()
{
    VectorSeriesData data;
    QCOMPARE(data.size(), size_t(0));
    QCOMPARE(data.sample(0), QPointF(0, 0));

    const arma::vec x {3, -1, 2}, y {5, 7, -4};
    data.setVectors(&x, &y);
    QCOMPARE(data.size(), size_t(3));
    QCOMPARE(data.sample(1), QPointF(-1, 7));
    QCOMPARE(data.sample(3), QPointF(0, 0));
    const QRectF span(QPointF(-1, -4), QPointF(3, 7));
    QCOMPARE(data.boundingRect(), span);

    // Refused: different lengths, a null vector.
    const arma::vec longer {1, 2, 3, 4};
    data.setVectors(&x, &longer);
    data.setVectors(nullptr, &y);
    data.setVectors(&x, nullptr);
    QCOMPARE(data.size(), size_t(3));
    QCOMPARE(data.sample(2), QPointF(2, -4));
    QCOMPARE(data.boundingRect(), span);

    // Two empty vectors: no points, the rectangle stays.
    const arma::vec e1, e2;
    data.setVectors(&e1, &e2);
    QCOMPARE(data.size(), size_t(0));
    QCOMPARE(data.boundingRect(), span);

    // A vector shrunk behind the adapter's back is not read past its end.
    arma::vec a {1, 2, 3}, b {4, 5, 6};
    data.setVectors(&a, &b);
    b.resize(1);
    QCOMPARE(data.size(), size_t(1));
    QCOMPARE(data.sample(2), QPointF(0, 0));
}

void TestOrvaneQT::vectorSeriesKeepsTheShownArea()
{
    const arma::vec x {0, 1, 2}, y {1, 4, 9};
    QwtPlot plot;
    auto* data = new VectorSeriesData;
    data->setVectors(&x, &y);
    auto* curve = new QwtPlotCurve(QString());
    curve->setData(data);
    curve->attach(&plot);
    plot.setAxisScale(QwtPlot::xBottom, -10, 50);
    plot.setAxisScale(QwtPlot::yLeft, -5, 5);
    plot.show();
    plot.replot();
    QCOMPARE(curve->data()->boundingRect(), QRectF(-10, -5, 60, 10));
}

QTEST_MAIN(TestOrvaneQT)
#include "test_orvaneqt.moc"
