// The group panels of the plot property editor (lines, areas, sticks, bars)
// on gasoline plots of a few spectra, driven through their controls: what
// the live curves and the plot node's records hold afterwards.
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_text.h>

#include "PlotFixtures.h"
#include "support/TestFixtures.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/AreaRootProperty.h"
#include "nodes/props/BarRootProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/LineRootProperty.h"
#include "nodes/props/StickRootProperty.h"
#include "plot2d/properties/AreaRootPropertyWidget.h"
#include "plot2d/properties/BarRootPropertyWidget.h"
#include "plot2d/properties/LineRootPropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/StickRootPropertyWidget.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

namespace {

// Gasoline with a plot of its first `curves` spectra as `type`, drawn in a
// shown plot widget.
struct GasolinePlot
{
    // Members are destroyed in reverse order, so the declaration order matters: the widget drawing
    // the node goes first and the project, into which gasoline was loaded, goes last.
    NodeProject project;
    NodeMatrix* gasoline = nullptr;
    NodeMatrixSubSetPlot* node = nullptr;
    std::unique_ptr<QwtPlotEx> widget;

    // If gasoline cannot be loaded, the constructor returns early and leaves node and widget null.
    // A constructor cannot fail the test itself, so each test checks p.node before it uses
    // dialog() or curves(), which dereference these pointers.
    GasolinePlot(int type, int curves)
    {
        gasoline = TestFixtures::loadGasoline(&project);
        if (!gasoline)
            return;
        // The plot takes the first `curves` row GUIDs but every column GUID, so each spectrum is
        // drawn at its full length.
        node = new NodeMatrixSubSetPlot("plot", PlotRowFirst, type, gasoline,
                                        gasoline->getRowGUIDs().mid(0, curves), gasoline->getColGUIDs(), gasoline);
        node->setAxisXKey(PlotInterface::numberFromOneKey());
        widget.reset(new QwtPlotEx(node, nullptr));
        widget->resize(800, 500);
        widget->show();
        QTest::qWaitForWindowExposed(widget.get(), kPatientMs);
        // The property command shows the editor; panels live in its area.
        widget->getProperty()->show();
        QTest::qWaitForWindowExposed(widget->getProperty(), kPatientMs);
    }
    Property* dialog() const { return widget->getProperty(); }
    // The curves of a kind in the order of the node's curves.
    QList<QwtPlotCurve*> curves(int kind) const
    {
        // Walks the node's GUIDs instead of the map, because a QMap iterates in key order and
        // would hand out the curves sorted by GUID. A GUID without an item yields a null pointer,
        // which the cast passes on and the test skips, so the result can be shorter than the GUID
        // list.
        QList<QwtPlotCurve*> out;
        const QMap<QString, QwtPlotItem*> series = dialog()->m_series.value(kind);
        for (const QString& guid : node->getGUIDs())
            if (auto* c = dynamic_cast<QwtPlotCurve*>(series.value(guid)))
                out << c;
        return out;
    }
    // Row-name titles followed by the Y titles, as the editor hands them.
    QVector<QString> titles() const { return gasoline->getRowNamesTitles() + gasoline->getY_Title(); }
    // The sample names expected from gasoline's first n rows, numbered from 1: n = 3 gives G1, G2,
    // G3.
    QStringList sampleNames(int n) const
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << QStringLiteral("G%1").arg(i + 1);
        return out;
    }
    // Text of the editor's tree row keyed by the curve's GUID.
    QString rowText(const QwtPlotCurve* curve) const
    {
        // Searches recursively, since a curve's row may sit below a parent row, and stops at the
        // first hit. A missing row yields a readable marker, so the comparison fails with a
        // message where first() on an empty list would assert.
        QStandardItemModel* model = dialog()->propertyTree()->itemModel();
        const QModelIndexList hits = model->match(model->index(0, 0), Qt::UserRole, QwtExt::getGUID(curve), 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        return hits.isEmpty() ? QStringLiteral("<no row>") : hits.first().data().toString();
    }
};

QStringList curveTitles(const QList<QwtPlotCurve*>& curves)
{
    QStringList out;
    for (const QwtPlotCurve* c : curves)
        out << c->title().text();
    return out;
}

// Types a value into a spin box as a user does: select all, type, Enter.
void typeInto(QSpinBox* box, int value)
{
    // selectAll makes the typed digits replace the old value instead of joining it. Unless a box
    // turns keyboard tracking off, it reports each intermediate number: typing 10 gives 1 first
    // and then 10, so a slot behind it must cope with being called several times.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

// Chooses an entry of a combo box with the keyboard.
void choose(QComboBox* box, int index)
{
    // Each key press moves one entry, so going from 0 to 2 also selects 1 on the way and the panel
    // applies that choice too. The index must exist in the box: Down on the last entry changes
    // nothing and the loop would not end. Choosing the current entry sends no key at all.
    box->setFocus();
    while (box->currentIndex() < index)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > index)
        QTest::keyClick(box, Qt::Key_Up);
}

} // namespace

// QtTest runs each private slot as a test of its own, and each one builds a fresh GasolinePlot, so
// no record or curve carries over from one test to the next. The slot ending in _data is not a
// test but supplies the rows for its namesake.
class TestGroupPanels : public QObject
{
    Q_OBJECT
private slots:
    void lineOffsetsMoveTheCurvesAndAreStored();
    void lineOppositeNegatesTheSecondOfTwoCurves();
    void lineNamesAndWidthReachCurvesTreeAndRecords();
    void lineReopenedShowsTheRecord();
    void lineOffsetsSkipEmptyCurvesAndBoundLongOnes();
    void lineOffsetsOverAMissingValueOfTheFirstCurve();
    void areaTransparencyAndNames();
    void stickNames();
    void barNamesAppliedAtOnceAndDistanceKeptAcrossRedraws();
    void antialiasingReachesEverySeriesAndIsStored_data();
    void antialiasingReachesEverySeriesAndIsStored();
    void withoutNodeThePanelsAreDisabled();
};

void TestGroupPanels::lineOffsetsMoveTheCurvesAndAreStored()
{
    GasolinePlot p(PlotLine, 3);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    QCOMPARE(curves.size(), 3);
    // Copies of the samples taken before a panel exists; every expected position below is computed
    // from them, because the panel rewrites the samples of the live curves.
    const QVector<QPointF> base0 = points(curves[0]), base1 = points(curves[1]), base2 = points(curves[2]);
    LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
    panel.show();
    panel.setPropertyDialog(p.dialog());
    LineRootProperty* rec = p.node->getLineRootProperty();
    QVERIFY(panel.isEnabled());
    QVERIFY(!panel.oppositeBox()->isEnabled());     // three curves

    // x: typed into the box, the slider follows; curve i takes the first
    // curve's x plus 10 % of its x span times i.
    typeInto(panel.xBox(), 10);
    QCOMPARE(panel.xSlider()->value(), 10);
    // The x span is last minus first, which equals the extent as long as x rises along the curve.
    // The y extent further down needs a scan for minimum and maximum instead.
    const double xSpan = base0.last().x() - base0.first().x();
    QCOMPARE(rec->xPercent, 10);
    QCOMPARE(rec->lastXPercent, 10);
    QCOMPARE(rec->xSpan, xSpan);
    QCOMPARE(points(curves[0]), base0);
    // At 10 % curve 1 moves by 0.1 and curve 2 by 0.2 of the span. The indices reach 400, so the
    // spectra must have at least 401 points. The y check shows that an x offset leaves the heights
    // alone.
    for (int j : {0, 200, 400}) {
        QCOMPARE(curves[1]->sample(j).x(), base0[j].x() + 10 * xSpan * 0.01 * 1);
        QCOMPARE(curves[2]->sample(j).x(), base0[j].x() + 10 * xSpan * 0.01 * 2);
        QCOMPARE(curves[2]->sample(j).y(), base2[j].y());
    }

    // y: the slider from 0 to 20 to 50 moves by the difference; back to 0
    // returns the curves to where they were.
    double lo = base0[0].y(), hi = lo;
    for (const QPointF& q : base0) {
        lo = std::min(lo, q.y());
        hi = std::max(hi, q.y());
    }
    // Two steps without a return to 0 in between, so that an offset added on top of the previous
    // one would show up in the heights checked below.
    panel.ySlider()->setValue(20);
    panel.ySlider()->setValue(50);
    QCOMPARE(panel.yBox()->value(), 50);
    QCOMPARE(rec->yPercent, 50);
    QCOMPARE(rec->lastYPercent, 50);
    QCOMPARE(rec->ySpan, hi - lo);
    // 50 % times index 1 is 0.5 of the extent, times index 2 it is 1.0. Had 20 and 50 been added
    // up, curve 1 would stand at 0.7. The tolerance allows for the rounding of a height reached in
    // several moves.
    QVERIFY(qAbs(curves[1]->sample(100).y() - (base1[100].y() + 0.5 * (hi - lo))) < 1e-12);
    QVERIFY(qAbs(curves[2]->sample(100).y() - (base2[100].y() + 1.0 * (hi - lo))) < 1e-12);
    // The axes fit the moved curves.
    const QwtInterval shown = p.widget->getPlot()->axisInterval(QwtPlot::yLeft);
    // In Qwt's bounding rectangle top() is the smallest y and bottom() the largest, so with both
    // inside the axis interval the whole height of the curve is visible.
    for (QwtPlotCurve* c : curves)
        QVERIFY2(shown.contains(c->boundingRect().top()) && shown.contains(c->boundingRect().bottom()),
                 qPrintable(QStringLiteral("%1..%2 outside %3..%4")
                                .arg(c->boundingRect().top()).arg(c->boundingRect().bottom())
                                .arg(shown.minValue()).arg(shown.maxValue())));
    panel.ySlider()->setValue(0);
    typeInto(panel.xBox(), 0);
    // With both offsets back at 0 every point must have returned, not just a few samples; curve 1
    // is checked for y and curve 2 for x.
    for (int j = 0; j < base1.size(); ++j) {
        QVERIFY(qAbs(curves[1]->sample(j).y() - base1[j].y()) < 1e-12);
        QVERIFY(qAbs(curves[2]->sample(j).x() - base2[j].x()) < 1e-12);
    }
    QCOMPARE(rec->xPercent, 0);
    QCOMPARE(rec->yPercent, 0);
}

void TestGroupPanels::lineOppositeNegatesTheSecondOfTwoCurves()
{
    // Two curves are needed here: the box is enabled for a pair, while the test above finds it
    // disabled for three.
    GasolinePlot p(PlotLine, 2);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    const QVector<QPointF> base0 = points(curves[0]), base1 = points(curves[1]);
    LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
    panel.show();
    panel.setPropertyDialog(p.dialog());
    QVERIFY(panel.oppositeBox()->isEnabled());
    QTest::mouseClick(panel.oppositeBox(), Qt::LeftButton);
    QVERIFY(p.node->getLineRootProperty()->opposite);
    QCOMPARE(points(curves[0]), base0);
    // Only the sign of y changes: a point (7, 0.3) becomes (7, -0.3). Changing a sign loses no
    // digits, so the second click below can be compared with the original samples without a
    // tolerance.
    for (int j = 0; j < base1.size(); ++j)
        QCOMPARE(curves[1]->sample(j), QPointF(base1[j].x(), -base1[j].y()));
    QTest::mouseClick(panel.oppositeBox(), Qt::LeftButton);
    QVERIFY(!p.node->getLineRootProperty()->opposite);
    QCOMPARE(points(curves[1]), base1);
}

void TestGroupPanels::lineNamesAndWidthReachCurvesTreeAndRecords()
{
    GasolinePlot p(PlotLine, 3);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
    panel.show();
    panel.setPropertyDialog(p.dialog());
    // "No.", the sample-name title, "octane".
    QCOMPARE(panel.nameBox()->count(), 3);
    QCOMPARE(panel.nameBox()->itemText(2), QStringLiteral("octane"));

    // The entry's index picks the source of the titles: 1 takes the sample names, 2 the octane
    // values and 0 the running number from 1. The same index is stored as titleSource.
    choose(panel.nameBox(), 1);
    QCOMPARE(curveTitles(curves), p.sampleNames(3));
    QCOMPARE(p.rowText(curves[1]), QStringLiteral("G2"));
    QCOMPARE(p.node->getLineRootProperty()->titleSource, 1);
    choose(panel.nameBox(), 2);
    // The octane numbers appear without padding to a common number of decimals, so 85.3 stands
    // beside 85.25.
    QCOMPARE(curveTitles(curves), (QStringList{"85.3", "85.25", "88.45"}));
    choose(panel.nameBox(), 0);
    QCOMPARE(curveTitles(curves), (QStringList{"1", "2", "3"}));
    QCOMPARE(p.rowText(curves[2]), QStringLiteral("3"));

    // Each curve's stored colour with the new width, solid.
    const QColor colours[] = {Qt::red, Qt::darkGreen, Qt::magenta};
    // The colours go into the records and not onto the curves, so a pen that shows them later must
    // have been built from the record. findProperty is dereferenced at once, so each curve needs a
    // LineProperty under its GUID.
    for (int i = 0; i < 3; ++i)
        p.node->findProperty<LineProperty>(QwtExt::getGUID(curves[i]))->lineColor = colours[i];
    // A black dashed pen on one curve makes the check stricter: a panel that changed just the
    // width of the existing pen would leave it black and dashed.
    curves[1]->setPen(QPen(Qt::black, 1, Qt::DashLine));
    typeInto(panel.widthBox(), 4);
    QCOMPARE(p.node->getLineRootProperty()->lineWidth, 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(curves[i]->pen().color(), colours[i]);
        QCOMPARE(curves[i]->pen().widthF(), 4.0);
        QCOMPARE(curves[i]->pen().style(), Qt::SolidLine);
        // The width is kept twice, once for the group in the root record and once for each curve
        // in its own record; both must follow the box.
        QCOMPARE(p.node->findProperty<LineProperty>(QwtExt::getGUID(curves[i]))->lineWidth, 4);
    }
}

void TestGroupPanels::lineReopenedShowsTheRecord()
{
    GasolinePlot p(PlotLine, 3);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    const QVector<QPointF> base1 = points(curves[1]);
    {
        // This panel is destroyed at the end of the block, so the second one has nothing but the
        // node's record and the moved curves to start from.
        LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
        panel.show();
        panel.setPropertyDialog(p.dialog());
        panel.xSlider()->setValue(30);
        panel.ySlider()->setValue(20);
        choose(panel.nameBox(), 1);
        typeInto(panel.widthBox(), 3);
    }
    LineRootPropertyWidget again(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
    again.show();
    again.setPropertyDialog(p.dialog());
    QCOMPARE(again.xBox()->value(), 30);
    QCOMPARE(again.xSlider()->value(), 30);
    QCOMPARE(again.ySlider()->value(), 20);
    QCOMPARE(again.nameBox()->currentIndex(), 1);
    QCOMPARE(again.widthBox()->value(), 3);
    QCOMPARE(curveTitles(curves), p.sampleNames(3));     // building changed nothing
    // y continues from where the first panel left the curves.
    again.ySlider()->setValue(0);
    for (int j = 0; j < base1.size(); ++j)
        QVERIFY(qAbs(curves[1]->sample(j).y() - base1[j].y()) < 1e-12);
}

// An empty curve no longer stops the offsets half-way: the others move and
// the record is written. A curve longer than the first reads nothing beyond
// the first curve; its extra points keep their own x, moved by the offset.
// A label source shorter than the group renames only what it covers.
void TestGroupPanels::lineOffsetsSkipEmptyCurvesAndBoundLongOnes()
{
    GasolinePlot p(PlotLine, 3);
    QVERIFY(p.node);
    QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    const QVector<QPointF> base0 = points(curves[0]);
    // The empty curve stands in the middle of the group, so the curves after it show whether the
    // loop went on past it.
    curves[1]->setSamples(QVector<QPointF>());
    QVector<QPointF> longer = points(curves[2]);
    longer << QPointF(5000, 1.0) << QPointF(5001, 2.0);
    curves[2]->setSamples(longer);
    // This fourth curve is not one of the node's curves, so no sample name belongs to it, and with
    // two points it is also shorter than the first. Once attached, it is deleted by the plot, as
    // Qwt does by default with its items.
    auto* extra = new QwtPlotCurve(QStringLiteral("extra"));
    extra->setSamples(QVector<QPointF>{{1, 1}, {2, 2}});
    extra->attach(p.widget->getPlot());
    curves << extra;

    LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());

    panel.show();
    panel.setPropertyDialog(p.dialog());
    LineRootProperty* rec = p.node->getLineRootProperty();
    const double xSpan = base0.last().x() - base0.first().x();

    panel.xSlider()->setValue(10);
    QCOMPARE(curves[1]->dataSize(), size_t(0));
    QCOMPARE(curves[2]->dataSize(), size_t(base0.size() + 2));
    // Curve 2 moves by 2 * 10 % = 0.2 of the span. Sample 7 lies within the first curve and starts
    // from that curve's x; the sample at base0.size() is the first one beyond it and starts from
    // its own 5000.
    QCOMPARE(curves[2]->sample(7).x(), base0[7].x() + 0.2 * xSpan);
    QCOMPARE(curves[2]->sample(base0.size()).x(), 5000 + 0.2 * xSpan);
    // The extra curve had x = 1 at its first point, but like the others it takes the x of the
    // first curve, here plus 3 * 10 % of the span.
    QCOMPARE(curves[3]->sample(0).x(), base0[0].x() + 0.3 * xSpan);
    QCOMPARE(rec->lastXPercent, 10);
    panel.xSlider()->setValue(20);     // the earlier offset is replaced, not added to
    // 2 * 20 % gives 0.4 of the span. This point has no partner in the first curve, so the earlier
    // 0.2 must be taken off its own x; if it stayed, the result would be 0.6.
    QCOMPARE(curves[2]->sample(base0.size() + 1).x(), 5001 + 0.4 * xSpan);

    panel.ySlider()->setValue(40);
    QCOMPARE(rec->lastYPercent, 40);
    // At 40 % the curve with index 3 rises by 3 * 0.4 = 1.2 extents, so its first y of 1 must have
    // grown.
    QVERIFY(curves[3]->sample(0).y() > 1.0);

    choose(panel.nameBox(), 1);     // three sample names, four curves
    // The curve without samples is renamed like the others, while the fourth, for which there is
    // no name, keeps its title.
    QCOMPARE(curveTitles(curves), (QStringList{"G1", "G2", "G3", "extra"}));
}

// A missing value (NaN) in the first curve does not make the y extent
// NaN: the other curves move by the extent of the measured values, and
// their own missing values stay missing.
void TestGroupPanels::lineOffsetsOverAMissingValueOfTheFirstCurve()
{
    GasolinePlot p(PlotLine, 2);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    QVector<QPointF> first = points(curves[0]);
    // The gap is put at sample 0 on purpose: a minimum or maximum seeded from it stays NaN,
    // because every comparison with NaN is false. For the same reason the expected extent below is
    // seeded from sample 1.
    first[0].setY(std::numeric_limits<double>::quiet_NaN());
    curves[0]->setSamples(first);
    QVector<QPointF> second = points(curves[1]);
    second[5].setY(std::numeric_limits<double>::quiet_NaN());
    curves[1]->setSamples(second);
    double lo = first[1].y(), hi = lo;
    for (int j = 1; j < first.size(); ++j) {
        lo = std::min(lo, first[j].y());
        hi = std::max(hi, first[j].y());
    }
    LineRootPropertyWidget panel(p.node, p.widget->getPlot(), curves, p.titles(), p.dialog()->widgetContainer());
    panel.setPropertyDialog(p.dialog());
    panel.ySlider()->setValue(10);
    QCOMPARE(p.node->getLineRootProperty()->ySpan, hi - lo);
    QVERIFY(qAbs(curves[1]->sample(0).y() - (second[0].y() + 0.1 * (hi - lo))) < 1e-12);
    // NaN is unequal even to itself, so this needs isnan instead of a comparison of values.
    QVERIFY(std::isnan(curves[1]->sample(5).y()));
    panel.ySlider()->setValue(0);
    QVERIFY(qAbs(curves[1]->sample(0).y() - second[0].y()) < 1e-12);
}

void TestGroupPanels::areaTransparencyAndNames()
{
    GasolinePlot p(PlotArea, 4);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindArea);
    QCOMPARE(curves.size(), 4);
    const QStringList before = curveTitles(curves);
    AreaRootPropertyWidget panel(p.node, curves, p.titles(), p.dialog()->widgetContainer());
    panel.show();
    panel.setPropertyDialog(p.dialog());
    QCOMPARE(curveTitles(curves), before);     // opening changes nothing
    QCOMPARE(panel.alphaSlider()->value(), p.node->getAreaRootProperty()->brushAlpha);

    panel.alphaSlider()->setValue(128);
    QCOMPARE(panel.alphaBox()->value(), 128);
    QCOMPARE(p.node->getAreaRootProperty()->brushAlpha, 128);
    for (QwtPlotCurve* c : curves) {
        const AreaProperty* style = p.node->findProperty<AreaProperty>(QwtExt::getGUID(c));
        QCOMPARE(style->brushAlpha, 128);
        // The alpha is stored twice, as a number and within the brush colour. The two must agree,
        // since the curve is painted with the colour.
        QCOMPARE(style->brushColor.alpha(), 128);
        QCOMPARE(c->brush().color(), style->brushColor);
        QCOMPARE(c->brush().style(), Qt::SolidPattern);
    }
    // The opposite direction, from the box to the slider, at the fully opaque end of the range.
    typeInto(panel.alphaBox(), 255);
    QCOMPARE(panel.alphaSlider()->value(), 255);
    QCOMPARE(curves[3]->brush().color().alpha(), 255);

    choose(panel.nameBox(), 1);
    QCOMPARE(curveTitles(curves), p.sampleNames(4));
    QCOMPARE(p.rowText(curves[0]), QStringLiteral("G1"));
    QCOMPARE(p.node->getAreaRootProperty()->titleSource, 1);
    choose(panel.nameBox(), 0);
    QCOMPARE(curveTitles(curves), (QStringList{"1", "2", "3", "4"}));
}

void TestGroupPanels::stickNames()
{
    GasolinePlot p(PlotStick, 3);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindStick);
    QCOMPARE(curves.size(), 3);
    StickRootPropertyWidget panel(p.node, curves, p.titles(), p.dialog()->widgetContainer());
    panel.show();
    panel.setPropertyDialog(p.dialog());
    // Reaching entry 2 from the first one passes entry 1, so the octane titles must replace sample
    // names that were just applied.
    choose(panel.nameBox(), 2);
    QCOMPARE(curveTitles(curves), (QStringList{"85.3", "85.25", "88.45"}));
    QCOMPARE(p.rowText(curves[2]), QStringLiteral("88.45"));
    QCOMPARE(p.node->getStickRootProperty()->titleSource, 2);
    choose(panel.nameBox(), 0);
    QCOMPARE(curveTitles(curves), (QStringList{"1", "2", "3"}));
}

void TestGroupPanels::barNamesAppliedAtOnceAndDistanceKeptAcrossRedraws()
{
    GasolinePlot p(PlotBar, 3);
    QVERIFY(p.node);
    // All bars belong to a single chart item, so the names are read from its bar titles and there
    // is no list of curves to hand to the panel.
    QwtPlotMultiBarChart* chart = p.widget->getBarChart();
    QVERIFY(chart);
    QCOMPARE(chart->spacing(), p.node->getBarRootProperty()->groupDistance);
    auto titlesOf = [](const QwtPlotMultiBarChart* c) {
        QStringList out;
        for (const QwtText& t : c->barTitles())
            out << t.text();
        return out;
    };
    QCOMPARE(titlesOf(chart), (QStringList{"1", "2", "3"}));

    // The record is changed directly, before the panel is built, so that the panel has a stored
    // choice to find when it opens.
    p.node->getBarRootProperty()->titleSource = 1;
    BarRootPropertyWidget panel(p.node, p.titles(), p.dialog(), p.dialog()->widgetContainer());
    panel.show();
    QCOMPARE(panel.nameBox()->currentIndex(), 1);
    QCOMPARE(titlesOf(chart), p.sampleNames(3));     // applied on opening
    QCOMPARE(panel.distanceBox()->maximum(), 99);
    QCOMPARE(panel.distanceSlider()->maximum(), 99);
    QCOMPARE(panel.distanceBox()->minimum(), 0);

    typeInto(panel.distanceBox(), 40);
    QCOMPARE(panel.distanceSlider()->value(), 40);
    QCOMPARE(chart->spacing(), 40);
    QCOMPARE(p.node->getBarRootProperty()->groupDistance, 40);
    panel.distanceSlider()->setValue(0);
    QCOMPARE(chart->spacing(), 0);
    // 25 differs from the 40 and the 0 tried before, so the new window below can show it only by
    // reading the last stored distance.
    panel.distanceSlider()->setValue(25);

    choose(panel.nameBox(), 2);
    QCOMPARE(titlesOf(chart), (QStringList{"85.3", "85.25", "88.45"}));
    QCOMPARE(p.node->getBarRootProperty()->titleSource, 2);

    // Drawn again (a new window on the node): the stored distance and names.
    QwtPlotEx again(p.node, nullptr);
    // The second widget builds its own chart from the same node while the first is still open, so
    // its spacing and titles come from the record and not from the panel.
    QVERIFY(again.getBarChart());
    QCOMPARE(again.getBarChart()->spacing(), 25);
    QCOMPARE(titlesOf(again.getBarChart()), (QStringList{"85.3", "85.25", "88.45"}));
}

void TestGroupPanels::antialiasingReachesEverySeriesAndIsStored_data()
{
    // The column's name and type must match the QFETCH in the test, which is why the plot types
    // are cast to int.
    QTest::addColumn<int>("type");
    QTest::newRow("line") << int(PlotLine);
    QTest::newRow("area") << int(PlotArea);
    QTest::newRow("stick") << int(PlotStick);
    QTest::newRow("bar") << int(PlotBar);
}

void TestGroupPanels::antialiasingReachesEverySeriesAndIsStored()
{
    QFETCH(int, type);
    GasolinePlot p(type, 3);
    QVERIFY(p.node);
    // On, off and on again covers both directions whatever state the plot starts in.
    for (int state : {Qt::Checked, Qt::Unchecked, Qt::Checked}) {
        p.dialog()->renderAntialiasedSlot(state);
        QCOMPARE(p.node->getCanvasProperty()->antialiased, state == Qt::Checked);
        // Every series the dialog keeps (the picker's handle curve is not one).
        int series = 0;
        for (const QMap<QString, QwtPlotItem*>& kind : p.dialog()->m_series)
            for (QwtPlotItem* item : kind) {
                ++series;
                QCOMPARE(item->testRenderHint(QwtPlotItem::RenderAntialiased), state == Qt::Checked);
            }
        // The bar chart is kept apart from the m_series maps, so it is checked and counted
        // separately.
        if (QwtPlotMultiBarChart* bars = p.dialog()->m_barChart) {
            ++series;
            QCOMPARE(bars->testRenderHint(QwtPlotItem::RenderAntialiased), state == Qt::Checked);
        }
        // Without this count the test would pass for a plot whose maps are empty, because the
        // loops would then compare nothing.
        QVERIFY(series >= 1);
    }
}

// A panel without its record stays disabled and its slots write nothing.
void TestGroupPanels::withoutNodeThePanelsAreDisabled()
{
    GasolinePlot p(PlotLine, 3);
    QVERIFY(p.node);
    const QList<QwtPlotCurve*> curves = p.curves(PlotState::KindLine);
    const QVector<QPointF> base1 = points(curves[1]);
    // The container is declared before the panels and so outlives them. A parent widget deletes
    // the children it still has, which must not happen to panels living on the stack.
    QWidget area;
    LineRootPropertyWidget line(nullptr, p.widget->getPlot(), curves, p.titles(), &area);
    QVERIFY(!line.isEnabled());
    // Disabling a widget blocks user input but not setValue, which still emits valueChanged. The
    // slots behind these controls therefore do run and have to cope with the null node.
    line.xSlider()->setValue(50);
    line.widthBox()->setValue(5);
    QCOMPARE(points(curves[1]), base1);
    AreaRootPropertyWidget areas(nullptr, curves, p.titles(), &area);
    QVERIFY(!areas.isEnabled());
    areas.alphaSlider()->setValue(10);
    StickRootPropertyWidget sticks(nullptr, curves, p.titles(), &area);
    QVERIFY(!sticks.isEnabled());
    BarRootPropertyWidget bars(nullptr, p.titles(), nullptr, &area);
    QVERIFY(!bars.isEnabled());
    bars.distanceSlider()->setValue(3);
    // The area panel gives its curves a solid brush when the alpha changes, as the area test
    // shows; here the curve must still have none.
    QCOMPARE(curves[1]->brush().style(), Qt::NoBrush);
}

// Creates the application object that widgets need and runs the slots. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestGroupPanels)
#include "test_grouppanels.moc"
