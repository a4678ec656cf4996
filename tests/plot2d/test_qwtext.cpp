// The Qwt additions layer: item GUIDs, drawn-object curves, the category
// scale draw, the zoomers' rules, and that program code creates its Qwt
// items only through the layer.
#include "qwtext/GuidTag.h"
#include "qwtext/PlotCurve.h"
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QRegularExpression>
#include <QtTest>
#include "qwtext/ScaleDraw.h"
#include "qwtext/ScaleWidgetFont.h"
#include "qwtext/Symbol.h"
#include "qwtext/TaggedBarChart.h"
#include "qwtext/TaggedCurve.h"
#include "qwtext/TaggedMarker.h"
#include "qwtext/TaggedSpectrogram.h"
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_renderer.h>
#include <qwt_scale_map.h>
#include <qwt_scale_widget.h>

#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/QwtPlotZoomerEx2.h"

// Exercises the layer's curve, marker, chart, scale and zoomer classes directly, without a project
// or a main window. Qt Test runs each private slot as a case of its own, and a slot ending in
// _data first fills the rows for the case it is named after. The class has no fields, so the cases
// pass nothing to one another. Drawing is judged by painting into a QImage and counting or
// comparing pixels, while protected zoomer methods are reached through small probe subclasses. One
// case reads the source tree instead, so the build has to define LUMETRIX_SOURCE_DIR.
class TestQwtExt : public QObject
{
    Q_OBJECT
private slots:
    void guidsLiveOnTheItem();
    void plotCurveDrawsEachStyle_data();
    void plotCurveDrawsEachStyle();
    void scaleDrawLabelsIntegerPositions();
    void scaleDrawLeavesOutOverlappingLabels();
    void setFont2ChangesOnlyTheTitleFont();
    void narrowRubberBandIsWidened();
    void zoomersReturnToBaseOnDoubleClick();
    void programCreatesQwtItemsThroughTheLayer();
    void wideLinesGoAsSegmentsOnlyWhereTheyLookTheSame_data();
    void wideLinesGoAsSegmentsOnlyWhereTheyLookTheSame();
    void segmentsCoverWhatThePolylineCovers();
};

// A plain Qwt curve cannot hold a GUID: the setter answers false and the getter gives an empty
// string, as it does for null. The layer's classes start empty and return what was set.
void TestQwtExt::guidsLiveOnTheItem()
{
    QwtPlotCurve plain;
    QCOMPARE(QwtExt::getGUID(&plain), QString());
    QVERIFY(!QwtExt::setGUID(&plain, "{x}"));
    QCOMPARE(QwtExt::getGUID(nullptr), QString());

    // The items are never attached to a plot, so this vector is their only owner and clear() below
    // frees them.
    std::vector<std::unique_ptr<QwtPlotItem>> items;
    items.emplace_back(new TaggedCurve);
    items.emplace_back(new TaggedMarker);
    items.emplace_back(new TaggedBarChart);
    items.emplace_back(new TaggedSpectrogram);
    items.emplace_back(new PlotCurve);
    for (auto& item : items) {
        QCOMPARE(QwtExt::getGUID(item.get()), QString());
        QVERIFY(QwtExt::setGUID(item.get(), "{a}"));
        QCOMPARE(QwtExt::getGUID(item.get()), QString("{a}"));
    }
    // A new item at the address of a freed one starts untagged.
    items.clear();
    // The allocator may hand out an address that was just freed. A GUID kept in a table by item
    // address, and not in the item, could then turn up here as {a}.
    auto* again = new TaggedCurve;
    QCOMPARE(QwtExt::getGUID(again), QString());
    delete again;
}

// The numbers go to setStyle() as they are, so they have to stay in step with the style values of
// PlotCurve.
void TestQwtExt::plotCurveDrawsEachStyle_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("line") << 0;
    QTest::newRow("rectangle") << 1;
    QTest::newRow("ellipse") << 2;
    QTest::newRow("arrow") << 3;
    QTest::newRow("text") << 4;
}

void TestQwtExt::plotCurveDrawsEachStyle()
{
    QFETCH(int, style);
    QwtPlot plot;
    plot.resize(300, 300);
    plot.setAxisScale(QwtPlot::xBottom, 0, 10);
    plot.setAxisScale(QwtPlot::yLeft, 0, 10);
    auto* object = new PlotCurve;
    object->setPen(Qt::black, 2, Qt::SolidLine);
    object->setStyle(style);
    object->setSamples({QPointF(2, 2), QPointF(8, 8)});
    object->setText("Hello\nworld");
    if (style == PlotCurve::Arrow) {
        // The arrow case also gets a symbol, built from the same two end points as the samples.
        object->setSymbol(new Symbol(&plot, QBrush(Qt::red), QPen(Qt::red), QSize(40, 40), QPointF(2, 2), QPointF(8, 8)));
        QVERIFY(object->symbol());
    }
    object->attach(&plot);
    QCOMPARE(int(object->style()), style);
    QVERIFY(!object->testItemAttribute(QwtPlotItem::Legend));
    // Without axes, no tick or label can add dark pixels, so what is counted below comes from the
    // object.
    plot.enableAxis(QwtPlot::xBottom, false);
    plot.enableAxis(QwtPlot::yLeft, false);
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::white);
    plot.replot();
    QwtPlotRenderer().renderTo(&plot, image);
    // Dark means a grey value under 128. Pure red counts as well, since qGray gives 255 * 11 / 32
    // = 87 for it.
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    // A floor of 20 among 90000 pixels tells a drawn object from a blank canvas without depending
    // on fonts or edge smoothing.
    QVERIFY2(dark > 20, qPrintable(QString("only %1 dark pixels").arg(dark)));
    object->setStyle(9);     // ignored
    QCOMPARE(int(object->style()), style);
}

// A label belongs to a whole position, and the tolerance is one-sided: 2.0000000001 still finds
// "b", but 1.9999999999 finds nothing. Positions outside the list, such as -1 and 3, give an empty
// text, and so does 1.5.
void TestQwtExt::scaleDrawLabelsIntegerPositions()
{
    ScaleDraw none{QStringList()};
    QCOMPARE(none.label(0).text(), QString());
    ScaleDraw draw({"", "a", "b"});
    QCOMPARE(draw.label(1).text(), QString("a"));
    QCOMPARE(draw.label(2.0000000001).text(), QString("b"));
    for (double v : {0.0, 3.0, 1.5, -1.0, 1.9999999999})
        QCOMPARE(draw.label(v).text(), QString());
    QCOMPARE(draw.tickLength(QwtScaleDiv::MajorTick), 0.0);
    QCOMPARE(draw.tickLength(QwtScaleDiv::MinorTick), 0.0);
    QVERIFY(draw.tickLength(QwtScaleDiv::MediumTick) > 0.0);
}

// Two long names one tick apart: on a short axis the second would cover the
// first and is left out (the picture equals the one with the first name
// alone); on a long axis both are drawn.
static QImage drawScale(const QStringList& labels, int length)
{
    ScaleDraw draw(labels);
    // The lists are minor, medium and major ticks in that order. Qwt labels the major ones, so 0
    // and 1 are the places of the two names.
    draw.setScaleDiv(QwtScaleDiv(0.0, 1.0, QList<double>(), QList<double>(), QList<double>{0.0, 1.0}));
    draw.move(10, 10);
    draw.setLength(length);
    // The last label is centred on the tick at 10 + length and would be cut off without the spare
    // width.
    QImage image(length + 200, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    draw.draw(&painter, QPalette());
    return image;
}

// At length 20 the ticks are 20 pixels apart, too little for seven characters. The check at length
// 300 makes sure that the second name is not simply left out at every length.
void TestQwtExt::scaleDrawLeavesOutOverlappingLabels()
{
    const QStringList both{QStringLiteral("1018 nm"), QStringLiteral("1038 nm")};
    const QStringList first{QStringLiteral("1018 nm"), QString()};
    QCOMPARE(drawScale(both, 20), drawScale(first, 20));
    QVERIFY(drawScale(both, 300) != drawScale(first, 300));
}

void TestQwtExt::setFont2ChangesOnlyTheTitleFont()
{
    QwtPlot plot;
    plot.setAxisTitle(QwtPlot::xBottom, "Wavelength");
    QFont f("Arial", 17);
    // A Qwt title is a QwtText that carries its own font, so a new font means setting the title
    // again, and the text must come through that unchanged.
    QwtExt::setFont2(plot.axisWidget(QwtPlot::xBottom), f);
    QCOMPARE(plot.axisWidget(QwtPlot::xBottom)->title().text(), QString("Wavelength"));
    QCOMPARE(plot.axisWidget(QwtPlot::xBottom)->title().font().pointSize(), 17);
    // A null widget must be tolerated. There is no result to compare, so only a crash would fail
    // this line.
    QwtExt::setFont2(nullptr, f);
}

// The hand-correction zoomer drops small drags and widens narrow bands.
class Zoomer2Probe : public QwtPlotZoomerEx2
{
public:
    using QwtPlotZoomerEx2::QwtPlotZoomerEx2;
    using QwtPlotZoomerEx2::accept;
};

void TestQwtExt::narrowRubberBandIsWidened()
{
    QwtPlot plot;
    Zoomer2Probe zoomer(plot.canvas());
    QPolygon small(QVector<QPoint>{QPoint(10, 10), QPoint(25, 25)});
    QVERIFY(!zoomer.accept(small));
    QPolygon band(QVector<QPoint>{QPoint(10, 10), QPoint(35, 15)});
    // accept() works on the polygon it is given, so band holds the widened corners from here on.
    QVERIFY(zoomer.accept(band));
    QCOMPARE(band.size(), 2);
    // A QRect made from two corners counts both of them, so 10 to 35 is 26 wide. The 5 pixels of
    // height grow to 10 around the middle: y runs from 7 to 17, which gives height 11 and centre
    // (7 + 17) / 2 = 12.
    const QRect r(band[0], band[1]);
    QCOMPARE(r.width(), 26);     // 25 pixels between the corners
    QCOMPARE(r.height(), 11);
    QCOMPARE(r.center(), QPoint(22, 12));
}

// Both zoomers share the look and the ways back to the zoom base: a left
// double click returns to it, a right one does not.
class Zoomer1Probe : public QwtPlotZoomerEx
{
public:
    using QwtPlotZoomerEx::QwtPlotZoomerEx;
    using QwtPlotZoomerEx::widgetMouseDoubleClickEvent;
};

// Makes the double click handler public, so the check can call it without sending events through
// the canvas.
class Zoomer2ClickProbe : public QwtPlotZoomerEx2
{
public:
    using QwtPlotZoomerEx2::QwtPlotZoomerEx2;
    using QwtPlotZoomerEx2::widgetMouseDoubleClickEvent;
};

template <class Probe>
static void checkDoubleClickReturn()
{
    QwtPlot plot;
    plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    plot.setAxisScale(QwtPlot::yLeft, 0, 100);
    plot.replot();
    Probe zoomer(plot.canvas());
    // The base becomes index 0 of the zoom stack, and the zoom() call below puts its rectangle at
    // index 1.
    zoomer.setZoomBase(QRectF(0, 0, 100, 100));
    QCOMPARE(zoomer.rubberBand(), QwtPicker::RectRubberBand);
    QCOMPARE(zoomer.trackerMode(), QwtPicker::AlwaysOff);
    QCOMPARE(zoomer.rubberBandPen().color(), QColor(Qt::black));
    // QwtPlotZoomer returns to the base on MouseSelect2. Binding that to Ctrl and the right button
    // keeps a plain right click free for other uses.
    const QVector<QwtEventPattern::MousePattern> mouse = zoomer.mousePattern();
    QCOMPARE(mouse[QwtEventPattern::MouseSelect2].button, Qt::RightButton);
    QCOMPARE(mouse[QwtEventPattern::MouseSelect2].modifiers, Qt::KeyboardModifiers(Qt::ControlModifier));

    zoomer.zoom(QRectF(10, 10, 20, 20));
    QCOMPARE(zoomer.zoomRectIndex(), 1u);
    QMouseEvent right(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    zoomer.widgetMouseDoubleClickEvent(&right);
    QCOMPARE(zoomer.zoomRectIndex(), 1u);
    QMouseEvent left(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    zoomer.widgetMouseDoubleClickEvent(&left);
    QCOMPARE(zoomer.zoomRectIndex(), 0u);
}

void TestQwtExt::zoomersReturnToBaseOnDoubleClick()
{
    checkDoubleClickReturn<Zoomer1Probe>();
    // A failed QCOMPARE returns only from the helper it stands in, so the caller has to ask before
    // it goes on.
    if (QTest::currentTestFailed())
        return;
    checkDoubleClickReturn<Zoomer2ClickProbe>();
}

// Program code creates Qwt items only through the layer, so that every item
// can carry a GUID.
void TestQwtExt::programCreatesQwtItemsThroughTheLayer()
{
    // The bracket or semicolon after the name keeps longer class names that merely begin alike
    // from matching. Since \s also takes line breaks, a statement split over two lines is found
    // too.
    const QRegularExpression direct(
        "new\\s+(QwtPlotCurve|QwtPlotMarker|QwtPlotMultiBarChart|QwtPlotSpectrogram)\\s*[\\(;]");
    QStringList offenders;
    for (const char* dir : {"app", "plot2d", "project", "workflow", "tables", "import", "libs"}) {
        // A folder that does not exist yields no files and no error, so a renamed folder has to be
        // renamed in this list as well.
        QDirIterator it(QString(LUMETRIX_SOURCE_DIR) + "/" + dir, {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/libs/qwtext/"))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // Paths are collected rather than failing at the first, so one run names every
            // offending file.
            if (direct.match(QString::fromUtf8(f.readAll())).hasMatch())
                offenders << path;
        }
    }
    QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(", ")));
}

// Each row after the first changes one property of the wide solid pen or curve: width, dash,
// alpha, caps or fill. A wrong answer therefore points at one condition.
void TestQwtExt::wideLinesGoAsSegmentsOnlyWhereTheyLookTheSame_data()
{
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<bool>("filled");
    QTest::addColumn<bool>("segments");
    QTest::newRow("wide solid") << QPen(Qt::blue, 3) << false << true;
    QTest::newRow("one pixel") << QPen(Qt::blue, 1) << false << false;
    QTest::newRow("dashed") << QPen(Qt::blue, 3, Qt::DashLine) << false << false;
    QTest::newRow("translucent") << QPen(QColor(0, 0, 255, 128), 3) << false << false;
    QTest::newRow("round caps") << QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap) << false << false;
    QTest::newRow("area") << QPen(Qt::blue, 3) << true << false;
}

// Only a wide, opaque, solid outline of an unfilled line curve is drawn as
// segments, and only on a raster device.
void TestQwtExt::wideLinesGoAsSegmentsOnlyWhereTheyLookTheSame()
{
    QFETCH(QPen, pen);
    QFETCH(bool, filled);
    QFETCH(bool, segments);
    TaggedCurve curve;
    curve.setPen(pen);
    if (filled)
        curve.setBrush(Qt::yellow);
    QImage image(10, 10, QImage::Format_ARGB32_Premultiplied);
    QPainter onImage(&image);
    QCOMPARE(curve.drawsSegments(&onImage), segments);
    // Sticks must be refused in every row, even for the pen that otherwise qualifies.
    curve.setStyle(QwtPlotCurve::Sticks);
    QVERIFY(!curve.drawsSegments(&onImage));
    curve.setStyle(QwtPlotCurve::Lines);
    // With the style back at Lines, the device alone is left to decide. A QPicture records paint
    // commands and has no pixels.
    QPicture picture;
    QPainter onPicture(&picture);
    QVERIFY(!curve.drawsSegments(&onPicture));
}

// A zigzag with sharp turns and points far off the canvas: the segments
// paint what Qwt's polyline paints, up to the joints, and nothing off it.
void TestQwtExt::segmentsCoverWhatThePolylineCovers()
{
    QVector<QPointF> points;
    for (int i = 0; i <= 40; ++i)
        points << QPointF(i, (i % 2 ? 8.0 : 2.0) + (i == 20 ? 1e6 : 0.0));
    QwtScaleMap xMap, yMap;
    // One x step is 380 / 40 = 9.5 pixels. The y interval is reversed because pixel rows grow
    // downwards: 2 lands on row 290 - 2 * 28 = 234 and 8 on row 66.
    xMap.setScaleInterval(0, 40);
    xMap.setPaintInterval(10, 390);
    yMap.setScaleInterval(0, 10);
    yMap.setPaintInterval(290, 10);
    const QRectF canvas(0, 0, 400, 300);
    auto paint = [&](QwtPlotCurve& curve) {
        curve.setPen(QPen(Qt::black, 4));
        // Point 20 maps to about 28 million pixels above the canvas, so the polyline is clipped
        // before it reaches the painter.
        curve.setPaintAttribute(QwtPlotCurve::ClipPolygons, true);
        curve.setSamples(points);
        QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        curve.draw(&painter, xMap, yMap, canvas);
        return image;
    };
    // The pen set in paint() is wide, solid and opaque and the device is an image, so TaggedCurve
    // takes its segment path while the plain curve draws Qwt's polyline.
    TaggedCurve fast;
    QwtPlotCurve plain;
    const QImage a = paint(fast), b = paint(plain);
    int inked = 0, differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inA = qGray(a.pixel(x, y)) < 128, inB = qGray(b.pixel(x, y)) < 128;
            inked += inB;
            differing += inA != inB;
        }
    // Two blank images would agree perfectly, so enough ink is required first. The limit is then a
    // twentieth of it: 8000 inked pixels allow 399 differing ones.
    QVERIFY(inked > 4000);
    QVERIFY2(differing < inked / 20, qPrintable(QString("%1 of %2 pixels differ").arg(differing).arg(inked)));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestQwtExt)
#include "test_qwtext.moc"
