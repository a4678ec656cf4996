// The two point sets of validation and prediction windows: curves and
// selectors built from the plot node, and marking with clicks, rectangles,
// "Mark Reverse" and "Unmark all" into the node's marked list, which both
// sets draw.
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/view/ExternalMdiPlotItem.h"
#include "plot2d/view/InternalMdiPlotItem.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/DotRootPropertyPredictionWidget.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/GuidTag.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "qwtext/ScaleDraw.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QSet>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include "PredictionFixtures.h"

using namespace KVB::Interfaces;

namespace {

// Order and duplicates are lost here, so a test that must rule out a GUID stored twice compares
// the list's size as well.
QSet<QString> asSet(const QStringList& l)
{
    return QSet<QString>(l.begin(), l.end());
}

// Points come back in the curve's own order, so comparing the result also checks the order in
// which marks are drawn.
QVector<QPointF> samples(const QwtPlotCurve* c)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < c->dataSize(); ++i)
        out << c->sample(i);
    return out;
}

// A window's worth: the plot, both sets wired to the node as the window
// wires them, the ribbon's marking actions and the sets' show actions.
struct Window
{
    // The project comes first because host is built from p.node. Members are destroyed in reverse
    // order, so the node outlives the plot widget that uses it.
    PredictionProject p;
    PlotHost host{p.node};
    QAction markRect{"Mark with Rectangle"};
    QAction unmarkRect{"Unmark with Rectangle"};
    QAction oneByOne{"Mark one by one"};
    QAction unmarkAll{"Unmark all"};
    QAction reverse{"Mark Reverse"};
    QAction show1{"Calibration Set"};
    QAction show2{"Validation Set"};
    std::unique_ptr<InternalMdiPlotItem> cal;
    std::unique_ptr<InternalMdiPlotItem> val;

    // calKind is the curve kind of the calibration set only: 0 gives a symbol curve, 1 a plain dot
    // curve. The validation set is built with 0 in either case.
    explicit Window(int calKind = 0)
    {
        // setChecked has no effect on an action that is not checkable, so the tests could not
        // switch a marking mode on without this.
        for (QAction* a : {&markRect, &unmarkRect, &oneByOne})
            a->setCheckable(true);
        cal.reset(new InternalMdiPlotItem("Calibration Set", 1, calKind, host.widget, p.node, nullptr));
        val.reset(new InternalMdiPlotItem("Validation Set", 2, 0, host.widget, p.node, nullptr));
        // Calibration is wired before validation. Qt calls slots in the order they were connected,
        // and the "Mark Reverse" test relies on calibration being reached first.
        for (auto* item : {cal.get(), val.get()}) {
            item->setMarkActions(&markRect, &unmarkRect, &oneByOne, &unmarkAll, &reverse);
            // A change travels in a loop: the item's signal is passed on as the node's signal, and
            // the node's markThisSignal comes back to both items. Direct connections run inside
            // the emit, so a test can compare the node's list and both mark curves right after a
            // gesture, without spinning the event loop.
            QObject::connect(item, &PredictionPlotItem::markedDataGUIDsChangedSignal, p.node,
                             &NodeMatrixSubSetPlot::markedDataGUIDsChangedSignal, Qt::DirectConnection);
            QObject::connect(p.node, &NodeMatrixSubSetPlot::markThisSignal, item, &PredictionPlotItem::markThisSlot,
                             Qt::DirectConnection);
        }
        cal->setShowAction(&show1);
        val->setShowAction(&show2);
        show1.setChecked(true);
        show2.setChecked(true);
        host.widget->getPlotPicker()->overlay()->setRectActions(&markRect, &unmarkRect);
        // Marking mode: the picker gets the canvas's presses.
        host.widget->getZoomer()->setEnabled(false);
        host.widget->getPlotPicker()->setEnabled(true);
        // The first index picks the x column and the second the y column, so calibration sample 0
        // lands on (1, 2). Validation is plotted last, which decides the node's current matrix.
        cal->plotLine(0, 1);
        val->plotLine(0, 1);
        // The axes must fit the new curves before click() and the drags turn plot coordinates into
        // canvas pixels.
        host.plot()->replot();
    }
    // The items go while the widget, the actions and the node they were given still exist.
    // Resetting by hand also takes calibration first, where plain member destruction would start
    // with validation.
    ~Window()
    {
        cal.reset();
        val.reset();
    }
    // Index i is the calibration point (i + 1, 2 * (i + 1)) in the initial plot, so rows[2] is the
    // sample drawn at (3, 6).
    QStringList calRows() const { return p.cal->getRowGUIDs(); }
    QStringList marked() const { return p.node->getMarkedGUIDs(); }
    void click(const QPointF& point) { QTest::mouseClick(host.canvas(), Qt::LeftButton, Qt::NoModifier, host.pixelOf(point)); }
};

} // namespace

// Each test builds its own project and plot, so no marks or action states carry over from one to
// the next.
class TestPredictionItems : public QObject
{
    Q_OBJECT
private slots:
    void internalItemBuildsItsSetFromTheNode();
    void differentShapesSplitTheSetByClass();
    void clicksToggleOnePoint();
    void rectanglesMarkInEitherDirection();
    void hiddenSetIgnoresGesturesButKeepsTheList();
    void reverseTogglesASharedSampleOnce();
    void marksOfTheOtherKindAreIgnored();
    void unmarkAllAndRemoval();
    void externalItemPlotsAlongPositions();
    void labelsFollowTheLabelPanel();
};

void TestPredictionItems::internalItemBuildsItsSetFromTheNode()
{
    Window w;
    QCOMPARE(w.p.node->isMarkedRows(), true);
    QVERIFY(!w.cal->pointsAreColumns());
    QCOMPARE(w.cal->xSelector()->count(), 2);
    QCOMPARE(w.cal->xSelector()->itemText(1), QStringLiteral("PC 2"));
    SymbolCurve* sc = w.cal->symbolCurve();
    QVERIFY(sc);
    QCOMPARE(sc->curve()->title().text(), QStringLiteral("Calibration Set"));
    QCOMPARE(QwtExt::getGUID(sc->curve()), w.p.node->getCurveGUID1());
    QCOMPARE(w.host.widget->getProperty()->m_symbolCurves.value(w.p.node->getCurveGUID1()), sc);
    QCOMPARE(w.p.node->getGuid1Proprty().size(), 5);     // one class GUID per sample
    QCOMPARE(samples(sc->curve()), (QVector<QPointF>{{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}}));
    QCOMPARE(sc->curve()->plot(), w.host.plot());
    QCOMPARE(w.p.node->getCurrentPlotNodeMatrix(), w.p.val);     // the last set plotted

    // Out of range: nothing changes.
    w.cal->plotLine(2, 0);
    // The set has two columns, 0 and 1, so 2 is the first index past the end and -1 the first
    // before the start.
    w.cal->plotLine(-1, 0);
    QCOMPARE(sc->curve()->dataSize(), size_t(5));
    // Swapping the column indices swaps the coordinates: sample 0 moves from (1, 2) to (2, 1).
    w.cal->plotLine(1, 0);
    QCOMPARE(sc->curve()->sample(0), QPointF(2, 1));

    // Curve kind 1: a plain dot curve styled from the node.
    Window plain(1);
    QVERIFY(!plain.cal->symbolCurve());
    QwtPlotCurve* c = plain.cal->plainCurve();
    QVERIFY(c);
    QCOMPARE(c->style(), QwtPlotCurve::Dots);
    QVERIFY(c->symbol());
    QCOMPARE(QwtExt::getGUID(c), plain.p.node->getCurveGUID1());
    QCOMPARE(c->dataSize(), size_t(5));
}

void TestPredictionItems::differentShapesSplitTheSetByClass()
{
    PredictionProject p;
    // The class settings are put into the node before any item is built or plotted, so both steps
    // see them.
    p.node->getProperty1()->differentShape = true;
    p.node->getProperty1()->classColumn = 0;
    p.node->getProperty2()->differentShape = true;
    p.node->getProperty2()->classColumn = 4;     // no such Y column
    PlotHost host(p.node);
    QAction show("Calibration Set");
    InternalMdiPlotItem cal("Calibration Set", 1, 0, host.widget, p.node, nullptr);
    InternalMdiPlotItem val("Validation Set", 2, 0, host.widget, p.node, nullptr);
    cal.setShowAction(&show);
    show.setChecked(true);
    cal.plotLine(0, 1);
    val.plotLine(0, 1);
    QStringList titles;
    for (QwtPlotCurve* c : cal.symbolCurve()->classCurves())
        titles << c->title().text();
    // Five samples fall into three classes, one curve each. A title is the set's name, two spaces
    // and the class value.
    QCOMPARE(titles, (QStringList{"Calibration Set  1", "Calibration Set  2", "Calibration Set  3"}));
    // The GUID list has one entry per sample, five here, against three class curves, so the two
    // lists do not run in parallel. The first curve carries the GUID of sample 0.
    QCOMPARE(QwtExt::getGUID(cal.symbolCurve()->classCurves()[0]), p.node->getGuid1Proprty()[0]);
    // With a class column that does not exist the set is still drawn, as a single class titled
    // NaN.
    QCOMPARE(val.symbolCurve()->classCurves().size(), 1);
    QCOMPARE(val.symbolCurve()->classCurves()[0]->title().text(), QStringLiteral("Validation Set  NaN "));

    // A hidden set keeps its mode without class curves.
    show.setChecked(false);
    cal.plotLine(0, 1);
    QVERIFY(cal.symbolCurve()->isDifference());
    QVERIFY(cal.symbolCurve()->classCurves().isEmpty());
}

void TestPredictionItems::clicksToggleOnePoint()
{
    Window w;
    const QStringList rows = w.calRows();
    w.oneByOne.setChecked(true);
    int changed = 0;
    // This counts the calibration item's signal only. The far click at the end therefore compares
    // the node's list too, where a change made by the validation set would show.
    QObject::connect(w.cal.get(), &PredictionPlotItem::markedDataGUIDsChangedSignal, [&changed] { ++changed; });

    w.click({3, 6});
    QCOMPARE(w.marked(), QStringList{rows[2]});
    QCOMPARE(changed, 1);
    QCOMPARE(samples(w.cal->marksCurve()), (QVector<QPointF>{{3, 6}}));
    // Sample 2 belongs to the calibration set alone, so the validation set has no point to draw
    // for its GUID.
    QVERIFY(w.val->marksCurve()->dataSize() == 0);
    QVERIFY(w.cal->marksCurve()->symbol());
    QCOMPARE(w.cal->marksCurve()->symbol()->style(), QwtSymbol::Ellipse);
    QCOMPARE(w.cal->marksCurve()->symbol()->pen().color(), QColor(Qt::red));

    w.click({3, 6});     // a click on a marked point unmarks it
    QVERIFY(w.marked().isEmpty());
    QCOMPARE(w.cal->marksCurve()->dataSize(), size_t(0));

    // A sample of both sets, clicked in the second: both draw its mark.
    w.click({10, 5});
    // Both sets know this sample by the same GUID, so the list gets one entry, and each set draws
    // it at its own coordinates: (1, 2) and (10, 5).
    QCOMPARE(w.marked(), QStringList{rows[0]});
    QCOMPARE(samples(w.cal->marksCurve()), (QVector<QPointF>{{1, 2}}));
    QCOMPARE(samples(w.val->marksCurve()), (QVector<QPointF>{{10, 5}}));

    // Far from every point: nothing changes, nothing is sent.
    changed = 0;
    // x = 6.5 lies in the gap between the calibration points, which end at 5, and the validation
    // points, which start at 10.
    const QPoint far = w.host.pixelOf({6.5, 0});
    QTest::mouseClick(w.host.canvas(), Qt::LeftButton, Qt::NoModifier, far);
    QCOMPARE(changed, 0);
    QCOMPARE(w.marked(), QStringList{rows[0]});
}

void TestPredictionItems::rectanglesMarkInEitherDirection()
{
    QSet<int> first;
    for (bool backwards : {false, true}) {
        Window w;
        const QStringList rows = w.calRows();
        // Sample 1 is marked beforehand and also lies inside the rectangle, so marking must not
        // add it again. It stays at the head of the list, which is why the validation set draws
        // (11, 6) before (10, 5).
        QStringList start{rows[1]};
        w.p.node->markThisSlot(start, true);
        w.markRect.setChecked(true);
        // Around calibration points 1..3 (and no validation point).
        QPoint a = w.host.pixelOf({0.5, 1});
        QPoint b = w.host.pixelOf({3.5, 7});
        // Swapping the corners drags from the far corner back to the near one. The rectangle is
        // the same, so the marks must be too.
        if (backwards)
            std::swap(a, b);
        dragOnCanvas(w.host.canvas(), a, b);
        QCOMPARE(w.marked().size(), 3);     // no GUID twice
        QCOMPARE(asSet(w.marked()), (QSet<QString>{rows[0], rows[1], rows[2]}));
        QCOMPARE(w.cal->marksCurve()->dataSize(), size_t(3));
        // Drawn in the order of the marked list.
        QCOMPARE(samples(w.val->marksCurve()), (QVector<QPointF>{{11, 6}, {10, 5}}));
        QSet<int> marked;     // as row numbers: each pass has a project of its own
        for (const QString& g : w.marked())
            marked.insert(rows.indexOf(g));
        if (!backwards)
            first = marked;
        else
            QCOMPARE(marked, first);

        // Nothing here makes the two rectangle actions exclusive, so the marking one is switched
        // off by hand before the unmarking one goes on.
        w.markRect.setChecked(false);
        w.unmarkRect.setChecked(true);
        // The box from (1.5, 3) to (2.5, 5) holds only the point (2, 4), which is rows[1].
        dragOnCanvas(w.host.canvas(), w.host.pixelOf({1.5, 3}), w.host.pixelOf({2.5, 5}));
        QCOMPARE(asSet(w.marked()), (QSet<QString>{rows[0], rows[2]}));
    }
}

// With its set hidden an item ignores clicks and rectangles; what the node
// sends is stored but not drawn.
void TestPredictionItems::hiddenSetIgnoresGesturesButKeepsTheList()
{
    Window w;
    const QStringList rows = w.calRows();
    w.show1.setChecked(false);
    w.oneByOne.setChecked(true);
    w.click({4, 8});
    QVERIFY(w.marked().isEmpty());
    w.oneByOne.setChecked(false);
    w.markRect.setChecked(true);
    // The box spans all five calibration points, so an empty list means the gesture was ignored,
    // not that it missed.
    dragOnCanvas(w.host.canvas(), w.host.pixelOf({0.5, 1}), w.host.pixelOf({5.5, 11}));
    QVERIFY(w.marked().isEmpty());

    QStringList list{rows[3], rows[0]};
    // The slot is called on the item, yet the list ends up in the node, in the order given. Being
    // hidden only stops the drawing.
    w.cal->markThisSlot(list, true);
    QCOMPARE(w.marked(), list);
    QCOMPARE(w.cal->marksCurve()->dataSize(), size_t(0));
}

// "Mark Reverse" reaches the calibration set first; a sample of both sets
// is toggled there and left alone by the second set.
void TestPredictionItems::reverseTogglesASharedSampleOnce()
{
    Window w;
    const QStringList rows = w.calRows();
    // The third validation sample is the one that the calibration set does not have.
    const QString onlyVal = w.p.val->getRowGUIDs()[2];
    QStringList start{rows[0]};
    w.p.node->markThisSlot(start, true);
    w.reverse.trigger();
    // Calibration turns {0} into {1, 2, 3, 4}. Validation then holds samples 0 and 1, both already
    // toggled, and its own third sample, so it adds only that one. Toggling all three again would
    // bring 0 back and drop 1.
    QCOMPARE(w.marked(), (QStringList{rows[1], rows[2], rows[3], rows[4], onlyVal}));
    // The list alone cannot tell the second set whether sample 0 was just unmarked or never
    // marked; this dynamic property of the node keeps the removed GUIDs.
    QCOMPARE(w.p.node->property("OnPredictedMark_Removed").toStringList(), QStringList{rows[0]});
    QCOMPARE(w.cal->marksCurve()->dataSize(), size_t(4));
    QCOMPARE(samples(w.val->marksCurve()), (QVector<QPointF>{{11, 6}, {12, 7}}));
}

void TestPredictionItems::marksOfTheOtherKindAreIgnored()
{
    Window w;
    const QStringList rows = w.calRows();
    QStringList start{rows[2]};
    w.p.node->markThisSlot(start, true);
    QStringList columns = w.p.cal->getColGUIDs();
    // The points of this window are rows, so a list flagged as columns is dropped whole: the
    // node's list and the drawn mark both stay.
    w.cal->markThisSlot(columns, false);
    QCOMPARE(w.marked(), start);
    QCOMPARE(samples(w.cal->marksCurve()), (QVector<QPointF>{{3, 6}}));
}

void TestPredictionItems::unmarkAllAndRemoval()
{
    Window w;
    const QStringList rows = w.calRows();
    QStringList start{rows[0], rows[4]};
    w.p.node->markThisSlot(start, true);
    w.unmarkAll.trigger();
    QVERIFY(w.marked().isEmpty());
    QCOMPARE(w.cal->marksCurve()->dataSize(), size_t(0));

    // Removed from the plot: its curve goes, and its old points can no
    // longer be clicked.
    Property* property = w.host.widget->getProperty();
    // The pointer is kept because the curve object outlives its removal: it is only detached, and
    // the later plotLine attaches the same object again.
    QwtPlotCurve* curve = w.cal->symbolCurve()->curve();
    w.cal->removeFromPlot();
    QVERIFY(!curve->plot());
    QVERIFY(!property->m_series.value(PlotState::KindDot).values().contains(curve));
    w.oneByOne.setChecked(true);
    w.click({2, 4});
    QVERIFY(w.marked().isEmpty());
    w.cal->plotLine(0, 1);
    QCOMPARE(curve->plot(), w.host.plot());

    // An external set's "Unmark all" leaves the marks alone.
    PredictionProject p(1, 0);
    PlotHost host(p.node);
    QAction unmark("Unmark all");
    ExternalMdiPlotItem ext("Calibration Set", 1, host.widget, p.node, nullptr);
    // A set may be given only some of the marking actions; the others are passed as null.
    ext.setMarkActions(nullptr, nullptr, nullptr, &unmark, nullptr);
    int changed = 0;
    QObject::connect(&ext, &PredictionPlotItem::markedDataGUIDsChangedSignal, [&changed] { ++changed; });
    unmark.trigger();
    QCOMPARE(changed, 0);
}

void TestPredictionItems::externalItemPlotsAlongPositions()
{
    {
        // A line plot of samples: a plain line against positions, the
        // bottom axis naming the samples.
        PredictionProject p(1, 0);
        PlotHost host(p.node);
        ExternalMdiPlotItem ext("Calibration Set", 1, host.widget, p.node, nullptr);
        QVERIFY(!ext.symbolCurve());
        QCOMPARE(ext.selector()->count(), 2);
        ext.plotLine(1);
        QwtPlotCurve* c = ext.plainCurve();
        QCOMPARE(c->style(), QwtPlotCurve::Lines);
        // x is the sample's position counted from 0, and y its value in column 1.
        QCOMPARE(samples(c), (QVector<QPointF>{{0, 2}, {1, 4}, {2, 6}, {3, 8}, {4, 10}}));
        // The sample names come from the project's own ScaleDraw, so the cast fails if the axis
        // still has Qwt's default one. Positions start at 0, so label 3 is the fourth sample, s4.
        const auto* axis = dynamic_cast<const ScaleDraw*>(host.plot()->axisScaleDraw(QwtPlot::xBottom));
        QVERIFY(axis);
        QCOMPARE(axis->label(3).text(), QStringLiteral("s4"));
        ext.plotLine(2);     // no such column
        QCOMPARE(c->sample(0), QPointF(0, 2));
        QCOMPARE(p.node->isMarkedRows(), true);     // left as it was
    }
    {
        // A scatter of samples is a symbol curve.
        PredictionProject p(1, 1);
        PlotHost host(p.node);
        ExternalMdiPlotItem ext("Calibration Set", 1, host.widget, p.node, nullptr);
        QVERIFY(ext.symbolCurve());
        ext.plotLine(0);
        QCOMPARE(ext.symbolCurve()->curve()->dataSize(), size_t(5));
    }
    {
        // Points are columns: a row along the column positions; marks are
        // column GUIDs.
        PredictionProject p(0, 1);
        PlotHost host(p.node);
        ExternalMdiPlotItem ext("Calibration Set", 1, host.widget, p.node, nullptr);
        QVERIFY(ext.pointsAreColumns());
        QVERIFY(ext.plainCurve());
        // The selector offers what is plotted against the positions. With columns as points these
        // are the samples, so index 4 is s5.
        QCOMPARE(ext.selector()->itemText(4), QStringLiteral("s5"));
        ext.plotLine(4);
        // Sample s5 has the values 5 and 10 in the two columns, drawn at positions 0 and 1.
        QCOMPARE(samples(ext.plainCurve()), (QVector<QPointF>{{0, 5}, {1, 10}}));
        QStringList cols{p.cal->getColGUIDs()[1]};
        // The flag is false because the marks are columns, which matches this item's kind. Column
        // 1 is then marked at (1, 10).
        ext.markThisSlot(cols, false);
        QCOMPARE(samples(ext.marksCurve()), (QVector<QPointF>{{1, 10}}));
    }
}

void TestPredictionItems::labelsFollowTheLabelPanel()
{
    Window w;
    Property* prop = w.host.widget->getProperty();
    auto* panel = new DotRootPropertyPredictionWidget(w.p.node, {"name"}, {"name"},
                                                      "Calibration Set", "Prediction Set", prop->widgetContainer());
    prop->m_labelPanel = panel;
    connect(panel, &DotRootPropertyPredictionWidget::signal_labelChanged, w.cal.get(), &PredictionPlotItem::slot_labelChanged);
    connect(panel, &DotRootPropertyPredictionWidget::signal_labelChanged, w.val.get(), &PredictionPlotItem::slot_labelChanged);
    panel->labelCheckBox()->setChecked(true);
    // After switching the labels on, the test plots both sets again before counting them.
    // Switching them off needs no new plot: the connected slot clears them.
    w.cal->plotLine(0, 1);
    w.val->plotLine(0, 1);
    QCOMPARE(w.cal->symbolCurve()->labels().size(), 5);
    QCOMPARE(w.val->symbolCurve()->labels().size(), 3);
    // The leading spaces are part of the label's text, so the comparison includes them.
    QCOMPARE(w.val->symbolCurve()->labels()[2]->label().text(), QStringLiteral("       v3"));
    panel->labelCheckBox()->setChecked(false);
    QVERIFY(w.cal->symbolCurve()->labels().isEmpty());
    QVERIFY(w.val->symbolCurve()->labels().isEmpty());
    // The editor's pointer is cleared before the panel is deleted, so the editor is not left with
    // a dangling pointer while the window is torn down.
    prop->m_labelPanel = nullptr;
    delete panel;
}

// The macro supplies a main with the application object that widgets need. The moc file is
// included below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestPredictionItems)
#include "test_predictionitems.moc"
