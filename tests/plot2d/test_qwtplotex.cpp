// The plot widget: drawing of each plot type from a plot node, styling,
// internal scatter, result curves, legend, export and re-plotting.
#include "nodes/props/AreaProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "plot2d/view/MatrixSubSetSeriesData.h"
#include "plot2d/properties/Property.h"
#include <QAction>
#include <QMenu>
#include <QComboBox>
#include "qwtext/TaggedBarChart.h"
#include <QStandardItemModel>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include "plot2d/view/QwtPickerPopMenu.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "plot2d/view/PlotPicker.h"
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"
#include "nodes/settings/nodePreferenceValue.h"
#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_spectrogram.h>
#include <qwt_scale_draw.h>
#include <qwt_symbol.h>

#include "PlotFixtures.h"

using namespace KVB::Interfaces;

namespace {

// The drawn curves, without the picker's (empty, untitled) handle curve.
QList<QwtPlotCurve*> curves(QwtPlot* plot)
{
    // itemList() has already filtered by type, which is why the static cast holds. A curve is
    // skipped only when it has no samples, no title and no legend attribute, so a drawn curve that
    // merely lacks points still counts.
    QList<QwtPlotCurve*> out;
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* c = static_cast<QwtPlotCurve*>(item);
        if (c->dataSize() == 0 && c->title().isEmpty() && !c->testItemAttribute(QwtPlotItem::Legend))
            continue;
        out << c;
    }
    return out;
}

// Once the event loop runs, takes the text of the message box shown and
// closes it.
void answerNextMessageBox(QString* shown)
{
    // Call this before the action that opens the box: a modal box blocks its caller in an event
    // loop of its own, and the timer fires inside that loop. If no box appears, the string stays
    // as it was.
    QTimer::singleShot(0, [shown] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                *shown = box->text();
                box->accept();
            }
    });
}

// What pdfinfo says about a PDF file; false when it did not finish.
bool readPdfInfo(const QString& file, QString* out)
{
    QProcess info;
    info.start("pdfinfo", {file});
    // A pdfinfo that is not installed or cannot start also ends up here as false. True says that
    // the program ended in time, not that it accepted the file.
    if (!info.waitForFinished(kPatientMs))
        return false;
    *out = QString::fromUtf8(info.readAllStandardOutput());
    return true;
}

// Hosts a plot widget as a plot window would.
struct Host
{
    // The order of the members matters. The widget is a child of the window, and members are
    // destroyed in reverse order, so the widget goes first and leaves its parent. The other way
    // round, the window would delete it and the unique_ptr would delete it again.
    QWidget window;
    std::unique_ptr<QwtPlotEx> widget;
    explicit Host(NodeMatrixSubSetPlot* node)
    {
        window.resize(700, 500);
        widget.reset(new QwtPlotEx(node, &window));
    }
    // Null when the node is a 3-D plot, for which the widget makes no 2-D plot.
    QwtPlot* plot() const { return widget->getPlot(); }
};

} // namespace

// Apart from styling() and popMenuExport(), each case builds a SmallProject, takes plot nodes from
// it and shows them in a Host, which draws during construction; node settings therefore come
// before the Host. Expected points rest on the matrix value 10 * row + column + 1, both counted
// from 0. The save path in nodePreferenceValue is shared and stays set after a case, so every
// exporting case sets its own first.
class TestQwtPlotEx : public QObject
{
    Q_OBJECT
private slots:
    void constructionState();
    void areaAndLineOverRunningNumbers();
    void lineOffsetsAndOpposite();
    void labelAndNumericAxes();
    void barPlots();
    void imagePlot();
    void styling();
    void internalScatterByClass();
    void internalScatterEdgeCases();
    void plotThisUsesTheShorterVector();
    void scatterPointsStayInsideTheAxes();
    void exportToPdf();
    void exportReportsAnUnwritableFile();
    void popMenuExport();
    void legendSwitch();
    void redrawAfterDeletion();
    void indexXYChangedReplotsClasses();
};

void TestQwtPlotEx::constructionState()
{
    SmallProject p(3, 4);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    // Style 1 comes out as Qt::DashLine, whose own value is 2, so this property is not a Qt pen
    // style number.
    node->getCanvasProperty()->majorGridStyle = 1;
    node->getCanvasProperty()->majorGridWidth = 2;
    Host h(node);
    QVERIFY(h.plot());
    QCOMPARE(h.plot()->objectName(), QString("m_qwtPlot"));
    // Zoomer and picker start as opposites, with the zoomer on. drawLine() below swaps them and
    // announces it with one signal.
    QVERIFY(h.widget->getZoomer()->isEnabled());
    QVERIFY(!h.widget->getPlotPicker()->isEnabled());
    QVERIFY(h.widget->getProperty());
    auto grids = h.plot()->itemList(QwtPlotItem::Rtti_PlotGrid);
    QCOMPARE(grids.size(), 1);
    const QPen pen = static_cast<QwtPlotGrid*>(grids.first())->majorPen();
    QCOMPARE(pen.style(), Qt::DashLine);
    QCOMPARE(pen.width(), 2);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);

    // A drawing mode of the picker hands the mouse from zoomer to picker.
    QSignalSpy off(h.widget.get(), &QwtPlotEx::zoomStateOffSignal);
    h.widget->getPlotPicker()->drawLine();
    QCOMPARE(off.count(), 1);
    QVERIFY(!h.widget->getZoomer()->isEnabled());
    QVERIFY(h.widget->getPlotPicker()->isEnabled());

    // Result plots are left to their window; 3-D nodes get no 2-D plot.
    NodeMatrixSubSetPlot* result = p.plot(PlotColFirst, PlotLine);
    result->setResultPlot(true);
    Host r(result);
    QVERIFY(curves(r.plot()).isEmpty());
    QVERIFY(r.widget->getProperty());
    // For a 3-D node the plot, the property editor and the picker are all null, so code that works
    // with any node has to test for that.
    Host three(p.plot(PlotColFirst, Plot3DScatter));
    QVERIFY(!three.plot());
    QVERIFY(!three.widget->getProperty());
    QVERIFY(!three.widget->getPlotPicker());
}

void TestQwtPlotEx::areaAndLineOverRunningNumbers()
{
    SmallProject p(5, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotArea);
    Host area(node);
    const auto cs = curves(area.plot());
    QCOMPARE(cs.size(), 3);
    // Curve i belongs to GUID i of the node, and x is a running number from 1. The third point of
    // the second curve is thus (3, 10 * 2 + 1 + 1) = (3, 22).
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QwtExt::getGUID(cs[i]), node->getGUIDs().at(i));
        const auto pts = points(cs[i]);
        QCOMPARE(pts.size(), 5);
        for (int k = 0; k < 5; ++k)
            QCOMPARE(pts[k], QPointF(k + 1, 10.0 * k + i + 1));
    }
    // An area plot pins the x axis from 0 to the last running number, here 5, and turns
    // autoscaling off. The line plot below leaves the axis to Qwt.
    const QwtScaleDiv div = area.plot()->axisScaleDiv(QwtPlot::xBottom);
    QCOMPARE(div.lowerBound(), 0.0);
    QCOMPARE(div.upperBound(), 5.0);
    QVERIFY(!area.plot()->axisAutoScale(QwtPlot::xBottom));

    Host line(p.plot(PlotColFirst, PlotLine));
    QCOMPARE(curves(line.plot()).size(), 3);
    QVERIFY(line.plot()->axisAutoScale(QwtPlot::xBottom));
    // Row first: one curve per row.
    Host rows(p.plot(PlotRowFirst, PlotStick));
    QCOMPARE(curves(rows.plot()).size(), 5);
    QCOMPARE(curves(rows.plot()).first()->style(), QwtPlotCurve::Sticks);
}

void TestQwtPlotEx::lineOffsetsAndOpposite()
{
    SmallProject p(4, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    node->getLineRootProperty()->xPercent = 10;
    // Each curve moves right by 10 percent of 200, which is 20, times its index, so the three
    // curves start at 1, 21 and 41.
    node->getLineRootProperty()->xSpan = 200;
    node->getLineRootProperty()->opposite = true;     // no effect with three curves
    Host h(node);
    const auto cs = curves(h.plot());
    QCOMPARE(cs.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(cs[i]->sample(0).x(), 1.0 + 20.0 * i);
        // A positive first value shows that no curve was mirrored, although opposite is set.
        QVERIFY(cs[i]->sample(0).y() > 0);
    }

    NodeMatrixSubSetPlot* two = p.plot(PlotColFirst, PlotLine, {}, p.matrix->getColGUIDs().mid(0, 2));
    // With exactly two curves the switch does take effect, and it turns the second one downwards.
    two->getLineRootProperty()->opposite = true;
    two->getLineRootProperty()->yPercent = 50;
    two->getLineRootProperty()->ySpan = 10;
    Host t(two);
    const auto c2 = curves(t.plot());
    QCOMPARE(c2.size(), 2);
    QCOMPARE(c2[0]->sample(1).y(), 11.0);
    // The offset is added before the sign changes: the value 12 plus 50 percent of 10 makes 17,
    // drawn at -17. Mirroring first would give -12 + 5 = -7.
    QCOMPARE(c2[1]->sample(1).y(), -(12.0 + 5.0));
}

void TestQwtPlotEx::labelAndNumericAxes()
{
    SmallProject p(3, 2, col({0.5,1.25,1e-7}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    node->setAxisXKey(p.matrix->getRowNamesGUIDs().first());
    node->setAxisXNumeric(false);
    Host h(node);
    const QwtScaleDraw* draw = h.plot()->axisScaleDraw(QwtPlot::xBottom);
    // Points are numbered from 1, so position 0 has no row name, and the names start at position
    // 1.
    QCOMPARE(draw->label(0).text(), QString());
    QCOMPARE(draw->label(1).text(), QString("r1"));
    QCOMPARE(draw->label(3).text(), QString("r3"));

    NodeMatrixSubSetPlot* numeric = p.plot(PlotRowFirst, PlotLine);
    numeric->setAxisXKey(p.matrix->getXrowGUIDs().first());
    numeric->setAxisXNumeric(true);
    Host n(numeric);
    // The first curve is matrix row 0. Its second point has the value 2 and takes x from the
    // second entry of the X row, 200.
    QCOMPARE(curves(n.plot()).first()->sample(1), QPointF(200, 2));
    // A key that names no line draws against running numbers.
    NodeMatrixSubSetPlot* unknown = p.plot(PlotRowFirst, PlotLine);
    unknown->setAxisXKey("{nothing}");
    unknown->setAxisXNumeric(true);
    Host u(unknown);
    // The second point falls back to its running number 2, although the axis is still marked
    // numeric.
    QCOMPARE(curves(u.plot()).first()->sample(1).x(), 2.0);
}

void TestQwtPlotEx::barPlots()
{
    SmallProject p(3, 2, col({0.5,1.25,1e-7}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotBar);
    node->setAxisXKey(p.matrix->getYcolGUIDs().first());
    node->setAxisXNumeric(true);
    // The style is looked up by the GUID of the second column, so it has to arrive at column
    // symbol 1 of the chart.
    auto* style = node->findProperty<BarProperty>(node->getGUIDs().at(1));
    QVERIFY(style);
    style->brushStyle = Qt::Dense4Pattern;
    style->lineWidth = 3;
    Host h(node);
    // The cast checks that the chart is the layer's class, the one that can carry GUIDs, and not a
    // plain Qwt chart.
    auto* chart = dynamic_cast<TaggedBarChart*>(h.widget->getBarChart());
    QVERIFY(chart);
    QCOMPARE(chart->dataSize(), size_t(3));     // groups
    // Three rows make three groups, and the two columns make the two bars in each.
    QCOMPARE(chart->sample(0).set.size(), 2);
    const QwtScaleDraw* draw = h.plot()->axisScaleDraw(QwtPlot::xBottom);
    // Bar groups are counted from 0, unlike the points of a line plot, so label(0) is already the
    // first group. The labels are the Y column's numbers in short form, which turns 0.0000001 into
    // 1e-07.
    QCOMPARE(draw->label(0).text(), QString("0.5"));
    QCOMPARE(draw->label(1).text(), QString("1.25"));
    QCOMPARE(draw->label(2).text(), QString("1e-07"));
    const QwtColumnSymbol* symbol = chart->columnSymbol(1);
    QVERIFY(symbol);
    QCOMPARE(symbol->frameStyle(), QwtColumnSymbol::Raised);
    QCOMPARE(symbol->lineWidth(), 3);
    QCOMPARE(symbol->palette().brush(QPalette::Window).style(), Qt::Dense4Pattern);

    // Running numbers: groups labelled 1..G, one series per column.
    SmallProject q(4, 2);
    NodeMatrixSubSetPlot* plain = q.plot(PlotColFirst, PlotBar);
    QWidget window;
    window.resize(400, 300);
    QwtPlotEx* w = nullptr;
    int seriesCount = -1;
    {
        // The add signal is emitted during construction: catch it through the
        // property editor's record.
        w = new QwtPlotEx(plain, &window);
        // The chart keeps one title per series, so the number of titles is the number of series.
        seriesCount = w->getBarChart()->barTitles().size();
    }
    QCOMPARE(seriesCount, 2);
    QCOMPARE(w->getPlot()->axisScaleDraw(QwtPlot::xBottom)->label(0).text(), QString("1"));
    QCOMPARE(w->getPlot()->axisScaleDraw(QwtPlot::xBottom)->label(3).text(), QString("4"));
    // The window is still alive here. A deleted child leaves its parent, so the window does not
    // delete the widget a second time.
    delete w;
}

void TestQwtPlotEx::imagePlot()
{
    SmallProject p(2, 3);
    Host h(p.plot(PlotColFirst, PlotImage));
    QwtPlotSpectrogram* s = h.widget->getSpectrogram();
    QVERIFY(s);
    QCOMPARE(s->plot(), h.plot());
    // Cells are one unit wide and centred on 1, 2, 3, so three columns reach from 0.5 to 3.5 and
    // two rows from 0.5 to 2.5.
    QCOMPARE(s->data()->interval(Qt::XAxis), QwtInterval(0.5, 3.5));
    QCOMPARE(s->data()->interval(Qt::YAxis), QwtInterval(0.5, 2.5));
    // x picks the column and y the row, both counted from 1: column 2 of row 1 holds 10 * 0 + 1 +
    // 1 = 2.
    QCOMPARE(s->data()->value(2, 1), 2.0);
    QCOMPARE(s->data()->value(99, -5), 3.0);     // clamped to the last column, first row
}

// One curve goes through all three style functions in turn, so each has to set what it needs over
// whatever the one before left behind.
void TestQwtPlotEx::styling()
{
    QwtPlotCurve curve;
    curve.setSymbol(new QwtSymbol(QwtSymbol::Diamond));
    LineProperty line;
    line.symbolEnabled = false;
    // Turning symbols off in the property must not leave the curve with a null symbol: a diamond
    // is still there afterwards.
    QwtPlotEx::applyLineProperty(&line, &curve);
    QVERIFY(curve.symbol());
    QCOMPARE(curve.symbol()->style(), QwtSymbol::Diamond);
    QCOMPARE(curve.legendIconSize(), QSize(22, 4));

    DotProperty dot;
    dot.symbolSize = 7;
    dot.symbolStyle = QwtSymbol::Rect;
    // Dots have no line to show, so the legend entry has to change from the line to the symbol.
    QwtPlotEx::applyDotProperty(&dot, &curve);
    QCOMPARE(curve.style(), QwtPlotCurve::Dots);
    QCOMPARE(curve.symbol()->size(), QSize(7, 7));
    QCOMPARE(curve.symbol()->pen().widthF(), 2.0);
    QVERIFY(!curve.testLegendAttribute(QwtPlotCurve::LegendShowLine));
    QVERIFY(curve.testLegendAttribute(QwtPlotCurve::LegendShowSymbol));

    AreaProperty area;
    area.symbolEnabled = false;
    area.brushColor = QColor(10, 20, 30);
    QwtPlotEx::applyAreaProperty(&area, &curve);
    // QColor compares the alpha value as well, so the fill has to come out fully opaque.
    QCOMPARE(curve.brush().color(), QColor(10, 20, 30));
    QCOMPARE(curve.brush().style(), Qt::SolidPattern);
}

void TestQwtPlotEx::internalScatterByClass()
{
    // Class values 2, 1, 2, 1, 3 in the parent's order; the subset lists the
    // rows in another order (4, 0, 1, 2, 3).
    SmallProject p(5, 3, col({2,1,2,1,3}));
    const QStringList all = p.matrix->getRowGUIDs();
    const QStringList order{all[4], all[0], all[1], all[2], all[3]};
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter, order);
    // Exterior type 1 makes the scatter node plot its columns against each other, which is what
    // internalScatterCurves() returns. The class column has to be named as well before the Host
    // draws.
    node->setExteriorPlotType(1);
    node->setSymbolColumnKey(p.matrix->getYcolGUIDs().first());
    Host h(node);
    const auto cs = h.widget->internalScatterCurves();
    // There is one curve per distinct class value, in ascending order, whatever order the rows
    // come in.
    QCOMPARE(cs.size(), 3);
    QCOMPARE(cs[0]->title().text(), QString("1"));
    QCOMPARE(cs[1]->title().text(), QString("2"));
    QCOMPARE(cs[2]->title().text(), QString("3"));
    // Points follow the subset's rows: class 3 is subset row 0 (parent row 4).
    QCOMPARE(points(cs[2]), QVector<QPointF>({QPointF(41, 42)}));
    // Row r gives the point (10r + 1, 10r + 2). Class 1 sits in parent rows 1 and 3, hence (11,
    // 12) and (31, 32); class 2 sits in rows 0 and 2.
    QCOMPARE(points(cs[0]), QVector<QPointF>({QPointF(11, 12), QPointF(31, 32)}));
    QCOMPARE(points(cs[1]), QVector<QPointF>({QPointF(1, 2), QPointF(21, 22)}));
    Property* prop = h.widget->getProperty();
    // These two maps lead from a subset row to its curve and to its place within that curve.
    // Subset row 3 is parent row 2, of class 2, and follows parent row 0 there, so it is found in
    // cs[1] at position 1.
    QCOMPARE(prop->m_pointCurve.value(0), cs[2]);
    QCOMPARE(prop->m_pointPosition.value(0), 0);
    QCOMPARE(prop->m_pointCurve.value(3), cs[1]);     // parent row 2
    QCOMPARE(prop->m_pointPosition.value(3), 1);
    for (int k = 0; k < 3; ++k)
        QCOMPARE(QwtExt::getGUID(cs[k]), node->getInteriorScatterColGUIDs().at(k));
}

void TestQwtPlotEx::internalScatterEdgeCases()
{
    // A NaN class value is a class of its own, drawn last.
    SmallProject p(4, 2, col({1,arma::datum::nan,1234567,0.1}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    node->setExteriorPlotType(1);
    node->setSymbolColumnKey(p.matrix->getYcolGUIDs().first());
    Host h(node);
    const auto cs = h.widget->internalScatterCurves();
    // All four values differ, so there are four classes of one point each, ordered 0.1, 1,
    // 1234567, NaN.
    QCOMPARE(cs.size(), 4);
    QCOMPARE(cs[0]->title().text(), QString("0.1"));
    // Class titles keep six significant digits, so 1234567 is shown rounded.
    QCOMPARE(cs[2]->title().text(), QString("1.23457e+06"));
    // NaN equals nothing, not even itself, so grouping or sorting by plain comparison would lose
    // or misplace this row.
    QCOMPARE(cs[3]->title().text(), QString("NaN"));
    QCOMPARE(points(cs[3]), QVector<QPointF>({QPointF(11, 12)}));

    // A key that names no Y column draws without classes; one column gives
    // the diagonal.
    NodeMatrixSubSetPlot* stale = p.plot(PlotColFirst, PlotScatter, {}, p.matrix->getColGUIDs().mid(0, 1));
    stale->setExteriorPlotType(1);
    stale->setSymbolColumnKey("{gone}");
    Host s(stale);
    QCOMPARE(s.widget->internalScatterCurves().size(), 1);
    // With a single column, x and y both come from it, and row 1 gives (11, 11).
    QCOMPARE(points(s.widget->internalScatterCurves()[0]).at(1), QPointF(11, 11));

    // Row first: one curve over the columns, tagged with the first curve GUID.
    SmallProject q(2, 5);
    NodeMatrixSubSetPlot* rows = q.plot(PlotRowFirst, PlotScatter);
    rows->setExteriorPlotType(1);
    Host r(rows);
    QCOMPARE(r.widget->internalScatterCurves().size(), 1);
    // Here x comes from the first row and y from the second, so the fifth column gives (5, 15).
    QCOMPARE(points(r.widget->internalScatterCurves()[0]).at(4), QPointF(5, 15));
    QCOMPARE(QwtExt::getGUID(r.widget->internalScatterCurves()[0]), rows->getGUIDs().first());
}

void TestQwtPlotEx::plotThisUsesTheShorterVector()
{
    SmallProject p(2, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    // A result plot starts without curves, so the signals and curves seen below come from
    // plotThis() alone.
    node->setResultPlot(true);
    Host h(node);
    QSignalSpy lines(h.widget.get(), &QwtPlotEx::addLineSignal);
    auto* a = new TaggedCurve("a");
    arma::vec x{1, 2, 3, 4}, y{5, 6};
    h.widget->plotThis(a, x, y, QwtPlotCurve::Lines);
    // Four x values meet two y values: the surplus x values are dropped, and nothing is read past
    // the end of y.
    QCOMPARE(a->dataSize(), size_t(2));
    QCOMPARE(lines.count(), 1);
    auto* b = new TaggedCurve("b");
    arma::vec shortX{1}, longY{7, 8, 9};
    h.widget->plotThis(b, shortX, longY, QwtPlotCurve::Sticks);
    QCOMPARE(b->dataSize(), size_t(1));
    // The count stays at 1 because sticks do not announce themselves as a line.
    QCOMPARE(lines.count(), 1);
    // plotThis() attaches the curve, and a QwtPlot deletes its attached items, so the test must
    // not delete it.
    QCOMPARE(b->plot(), h.plot());
}

// Classes 1 to 3 fall on round scale ends; with the canvas aligned to the
// scales a point there would be cut in half. Spectra (lines) keep their
// exact ends.
void TestQwtPlotEx::scatterPointsStayInsideTheAxes()
{
    SmallProject p(2, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    node->setResultPlot(true);
    Host h(node);
    auto* line = new TaggedCurve("line");
    arma::vec lx{0, 1, 2, 5}, ly{0, 1, 2, 5};
    h.widget->plotThis(line, lx, ly, QwtPlotCurve::Lines);
    h.plot()->replot();
    QCOMPARE(h.plot()->axisScaleDiv(QwtPlot::xBottom).lowerBound(), 0.0);
    QCOMPARE(h.plot()->axisScaleDiv(QwtPlot::xBottom).upperBound(), 5.0);

    // The line has to leave the plot first, or its range of 0 to 5 would still count when the axes
    // are scaled for the dots.
    line->detach();
    delete line;
    auto* dots = new TaggedCurve("dots");
    // Both vectors run from 1 to 3, so the loop can hold either axis to the same bounds.
    arma::vec x{1, 2, 3, 1}, y{1, 3, 2, 2};
    h.widget->plotThis(dots, x, y, QwtPlotCurve::Dots);
    h.plot()->replot();
    for (int axis : {QwtPlot::xBottom, QwtPlot::yLeft}) {
        const QwtScaleDiv div = h.plot()->axisScaleDiv(axis);
        QVERIFY2(div.lowerBound() < 1.0 && div.upperBound() > 3.0, qPrintable(QString::number(axis)));
        QVERIFY(div.lowerBound() > 0.0 && div.upperBound() < 4.0);   // a margin, not a new range
    }
}

void TestQwtPlotEx::exportToPdf()
{
    QTemporaryDir dir;
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + "/setting.ini"));
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path());
    SmallProject p(3, 3);
    Host h(p.plot(PlotColFirst, PlotLine));
    h.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&h.window, kPatientMs));
    QTest::keyClick(h.widget.get(), Qt::Key_E, Qt::ControlModifier);
    // The shortcut asks for no name: it writes exported.pdf into the save path.
    const QString file = dir.path() + "/exported.pdf";
    QVERIFY(QFileInfo(file).size() > 0);
    QString out;
    QVERIFY(readPdfInfo(file, &out));
    // 300 x 200 mm = 850.4 x 566.9 pt
    QVERIFY2(out.contains(QRegularExpression("Page size:\\s+85[01](\\.\\d+)? x 56[67](\\.\\d+)? pts")), qPrintable(out));
    // A new export has the permissions of any file the user writes (not
    // those of a private temporary file).
    QFile plain(dir.path() + "/plain.txt");
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // What a fresh file gets depends on the user's umask, so the expected value is read from a
    // real file and not written down as a constant.
    const QFileDevice::Permissions usual = plain.permissions();
    // This file has to go, because the folder listing below must show the export alone.
    QVERIFY(plain.remove());
    QCOMPARE(QFile::permissions(file), usual);
    // A second export replaces the file, keeps the permissions the user gave
    // it, and leaves nothing else behind.
    const QFileDevice::Permissions chosen = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                            | QFileDevice::WriteUser | QFileDevice::ReadGroup;
    // Qt reports the current user's rights under both the owner and the user flags, so chosen
    // names both, or the comparison would fail. It amounts to 0640, which differs from the 0644
    // that a common umask of 022 gives.
    QVERIFY(QFile::setPermissions(file, chosen));
    QTest::keyClick(h.widget.get(), Qt::Key_E, Qt::ControlModifier);
    // Hidden files are listed too, so a temporary file left by the replacement would show up.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"exported.pdf"}));
    QCOMPARE(QFile::permissions(file), chosen);
    // The tree's A4 export alike.
    const QString a4 = dir.path() + "/a4.pdf";
    QVERIFY(QwtPlotEx::writeA4Pdf(h.plot(), a4));
    QVERIFY(readPdfInfo(a4, &out));
    QCOMPARE(QFile::permissions(a4), usual);
}

void TestQwtPlotEx::exportReportsAnUnwritableFile()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + "/missing/deeper";     // does not exist
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(folder);
    SmallProject p(3, 3);
    Host h(p.plot(PlotColFirst, PlotLine));
    QString shown;
    // The answer is armed before the key press, because the message box would otherwise hold up
    // the test inside keyClick().
    answerNextMessageBox(&shown);
    QTest::keyClick(h.widget.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(shown.contains("exported.pdf"), qPrintable(shown));
    QVERIFY(!QFile::exists(folder + "/exported.pdf"));

    // Something that cannot be replaced by the export stays as it was.
    QVERIFY(QDir(dir.path()).mkpath("blocked/exported.pdf"));
    // A folder now stands where the export wants to write its file. The file inside keeps it from
    // being removed as an empty folder.
    QFile keep(dir.path() + "/blocked/exported.pdf/keep.txt");
    QVERIFY(keep.open(QIODevice::WriteOnly));
    keep.write("kept");
    keep.close();
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path() + "/blocked");
    // Without this, the text from the first failure could pass for the second message.
    shown.clear();
    answerNextMessageBox(&shown);
    QTest::keyClick(h.widget.get(), Qt::Key_E, Qt::ControlModifier);
    QVERIFY2(shown.contains("exported.pdf"), qPrintable(shown));
    QVERIFY(QFileInfo(keep.fileName()).size() == 4);
    // Hidden entries and folders are listed as well, so neither a leftover temporary file nor a
    // renamed folder can go unnoticed.
    QCOMPARE(QDir(dir.path() + "/blocked").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"exported.pdf"}));
}

// "Export Chart ..." of a plain plot: the page follows the plot's size on
// screen (pixels / 3.4 mm); only a plain right click opens the menu.
void TestQwtPlotEx::popMenuExport()
{
    QTemporaryDir dir;
    nodePreferenceValue::Instance()->getBasicSet()->setSavePath(dir.path());
    QwtPlot plot;
    // The size divides evenly: 850 / 3.4 = 250 and 510 / 3.4 = 150.
    plot.resize(850, 510);
    auto* picker = new QwtPickerPopMenu(&plot);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot, kPatientMs));
    QCOMPARE(picker->menu()->actions().size(), 1);
    QCOMPARE(picker->menu()->actions().first()->text(), QStringLiteral("Export Chart ..."));

    int popups = 0;
    // Counts a popup and closes it. An open menu blocks the click that raised it, so this has to
    // run from a timer set before the click.
    auto closePopup = [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            ++popups;
            popup->close();
        }
    };
    QTimer::singleShot(200, closePopup);
    QTest::mouseClick(plot.canvas(), Qt::RightButton, Qt::ControlModifier, QPoint(50, 50));
    // With Ctrl held no menu should open, so the click returns at once. The wait outlasts the 200
    // ms timer, which then finds no popup to count.
    QTest::qWait(300);
    QCOMPARE(popups, 0);
    QTimer::singleShot(200, closePopup);
    QTest::mouseClick(plot.canvas(), Qt::RightButton, Qt::NoModifier, QPoint(50, 50));
    // No wait is needed here: the click returns only after the timer has closed the menu, so the
    // count is already 1.
    QCOMPARE(popups, 1);

    picker->menu()->actions().first()->trigger();
    const QString file = dir.path() + "/plot.pdf";
    QVERIFY(QFileInfo(file).size() > 0);
    QString out;
    QVERIFY(readPdfInfo(file, &out));
    // 250 x 150 mm = 708.7 x 425.2 pt
    QVERIFY2(out.contains(QRegularExpression("Page size:\\s+70[89](\\.\\d+)? x 42[45](\\.\\d+)? pts")), qPrintable(out));
}

void TestQwtPlotEx::legendSwitch()
{
    SmallProject p(3, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotLine);
    LegendProperty* legend = node->getLegendProperty();
    QVERIFY(legend->visible);
    {
        // The node and its legend property outlive this block, so the flags and the legendItem
        // pointer carry over to the next window. Leaving the block closes the first one.
        Host h(node);
        QVERIFY(h.plot()->legend());
        QVERIFY(h.widget->legendAction()->isChecked());
        QTest::keyClick(h.widget.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!legend->visible);
        QVERIFY(!h.plot()->legend());
        QVERIFY(!h.widget->legendAction()->isChecked());
        // The shortcut is Ctrl+L exactly. With Shift added it must leave the legend hidden.
        QTest::keyClick(h.widget.get(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!legend->visible);
        QTest::keyClick(h.widget.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(legend->visible);
        QVERIFY(h.plot()->legend());
        // Inside legend, left as shown when the window closes.
        QTest::keyClick(h.widget.get(), Qt::Key_L, Qt::ControlModifier);
        // The place is changed while the legend is hidden, so the next switch builds it on the
        // canvas, where it is an item of the plot.
        legend->outside = false;
        QTest::keyClick(h.widget.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(legend->legendItem);
        legend->visible = false;     // closed with the item on the canvas, flag off
    }
    // The reopened window must not touch the item the closed window's plot
    // deleted.
    QVERIFY(!legend->legendItem);
    Host again(node);
    // The flag was left off, so one press switches it on. The window has to make a new item, since
    // the old one went with its plot.
    QTest::keyClick(again.widget.get(), Qt::Key_L, Qt::ControlModifier);
    QVERIFY(legend->visible);
    QVERIFY(legend->legendItem);
}

void TestQwtPlotEx::redrawAfterDeletion()
{
    SmallProject p(4, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    node->setAxisXKey(p.matrix->getXrowGUIDs().first());
    node->setAxisXNumeric(true);
    Host h(node);
    QCOMPARE(curves(h.plot()).size(), 4);
    // Deleting a row of the matrix redraws without it.
    QStandardItemModel table(4, 3);
    // The model only supplies the indexes that name row 1 in all three columns. The plot is not
    // asked to redraw; it has to follow the change in the matrix by itself.
    QVERIFY(p.matrix->cTableDelete({table.index(1, 0), table.index(1, 1), table.index(1, 2)}));
    QCOMPARE(curves(h.plot()).size(), 3);
    // Old row 2 has moved up to second place, and its first value is 10 * 2 + 1 = 21.
    QCOMPARE(curves(h.plot()).at(1)->sample(0).y(), 21.0);
    // Deleting the X row that serves as x axis: running numbers, plain scale.
    h.widget->slot_deletedFixRowGUIDs({node->getAxisXKey()});
    // The node itself must forget the deleted key, or the next drawing would look for a row that
    // is gone.
    QCOMPARE(node->getAxisXKey(), PlotInterface::numberFromOneKey());
    QCOMPARE(curves(h.plot()).first()->sample(2).x(), 3.0);
}

void TestQwtPlotEx::indexXYChangedReplotsClasses()
{
    SmallProject p(6, 3, col({2,1,2,3,1,2}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    node->setExteriorPlotType(1);
    node->setSymbolColumnKey(p.matrix->getYcolGUIDs().first());
    Host h(node);
    // This list is fetched once and used after both calls, so the slot has to give the existing
    // curves new samples and must not replace them.
    const auto cs = h.widget->internalScatterCurves();
    QCOMPARE(cs.size(), 3);
    // A negative index means no valid column and changes nothing: class 1 still starts with row 1
    // as (11, 12). The slot is invoked by name and, within one thread, has finished when the call
    // returns.
    QMetaObject::invokeMethod(h.widget.get(), "indexXYChangedSlot", Q_ARG(int, -1), Q_ARG(int, 2));
    QCOMPARE(points(cs[0]).first(), QPointF(11, 12));
    // x now comes from column 2 and y from column 0. Class 1 sits in rows 1 and 4, which gives
    // (13, 11) and (43, 41), so the points keep their classes while the axes change.
    QMetaObject::invokeMethod(h.widget.get(), "indexXYChangedSlot", Q_ARG(int, 2), Q_ARG(int, 0));
    QCOMPARE(points(cs[0]), QVector<QPointF>({QPointF(13, 11), QPointF(43, 41)}));
    QCOMPARE(points(cs[1]).size(), 3);
    QCOMPARE(points(cs[2]), QVector<QPointF>({QPointF(33, 31)}));
}

QTEST_MAIN(TestQwtPlotEx)
#include "test_qwtplotex.moc"
