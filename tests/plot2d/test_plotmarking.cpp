// Marking samples and variables on a plot window with the mouse: marker
// curves over marked curves or points for every series kind, the picker and
// its rectangle overlay, the plot menu, and sets made from the marks.
#include "tables/CreateRangeWidget.h"
#include "plot2d/view/DeceiveWidget.h"
#include "tables/FreezeSubTabeView.h"
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"
#include "app/MainWindowNew.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/properties/Property.h"
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QItemSelectionModel>
#include <QSet>
#include <QTableView>
#include <QSignalSpy>
#include <QtTest>
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/QwtPlotZoomerEx.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonPage.h"
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_scale_map.h>
#include <qwt_symbol.h>

#include "plot2d/view/NearestPoint.h"
#include "nodes/props/MarkOneByOneProperty.h"
#include "PlotFixtures.h"
#include "PlotWindowProbe.h"

using namespace KVB::Interfaces;

namespace {
QwtPlotCurve* seriesCurve(QwtPlot* plot, const QString& guid)
{
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (QwtExt::getGUID(item) == guid)
            return static_cast<QwtPlotCurve*>(item);
    return nullptr;
}

QPoint pixelOf(QwtPlot* plot, const QPointF& p)
{
    return QPoint(qRound(plot->canvasMap(QwtPlot::xBottom).transform(p.x())),
                  qRound(plot->canvasMap(QwtPlot::yLeft).transform(p.y())));
}

// A left-button drag on the canvas, as the user does it.
void drag(QWidget* canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

int redPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++n;
        }
    return n;
}

struct Opened
{
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");
    PlotWindowProbe* window = nullptr;
    explicit Opened(NodeMatrixSubSetPlot* node)
    {
        window = new PlotWindowProbe(node);
        window->resize(900, 600);
        window->createRibbonGroups(page);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, kPatientMs));
        plot()->replot();
    }
    ~Opened() { window->close(); }
    QwtPlot* plot() const { return window->plotWidget()->getPlot(); }
    QAction* markRect() const { return window->markRect(); }
    QAction* unmarkRect() const { return window->unmarkRect(); }
    QAction* oneByOne() const { return window->oneByOne(); }
    QAction* reverse() const { return window->reverse(); }
    QComboBox* markKind() const { return window->markKind(); }
    QWidget* canvas() const { return plot()->canvas(); }
    Property* property() const { return window->plotWidget()->getProperty(); }
    QSet<QString> marks() const
    {
        const QStringList keys = property()->m_markSymbols.keys();
        return QSet<QString>(keys.begin(), keys.end());
    }
};
} // namespace

class TestPlotMarking : public QObject
{
    Q_OBJECT
private slots:
    void markedCurvesAreDrawnOnEveryKind_data();
    void markedCurvesAreDrawnOnEveryKind();
    void lineMarksShowOnScreen();
    void rectangleMarksAndUnmarksCurves();
    void rectangleMarksVariablesAcrossAllCurves();
    void oneByOneTogglesTheCurveUnderTheMouse();
    void internalScatterMarksPoints();
    void overlayAndPickerSignals();
    void plotMenuAndDrawModes();
    void rangeFromMarks();
    void mainWindowOpensRangeDialogForResults();
    void nearestPointRules();
    void oneByOneMarksSavedAndRestoredOnce();
};

void TestPlotMarking::markedCurvesAreDrawnOnEveryKind_data()
{
    QTest::addColumn<int>("curveType");
    QTest::newRow("line") << int(PlotLine);
    QTest::newRow("scatter") << int(PlotScatter);
    QTest::newRow("area") << int(PlotArea);
    QTest::newRow("stick") << int(PlotStick);
}

// Marking rows 1 and 3 of a row-wise plot puts a marker curve over exactly
// those curves: every point of the curve, drawn with the mark symbol; the
// node's marked list follows.
void TestPlotMarking::markedCurvesAreDrawnOnEveryKind()
{
    QFETCH(int, curveType);
    SmallProject p(4, 5);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, curveType);
    QwtPlotEx widget(node, nullptr);
    QwtPlot* plot = widget.getPlot();
    const QStringList rows = node->getRowGUIDs();
    QStringList marked{rows[0], rows[2]};
    widget.getProperty()->markThis(marked, true);

    const auto& marks = widget.getProperty()->m_markSymbols;
    QCOMPARE(marks.size(), 2);
    for (const QString& guid : marked) {
        QwtPlotCurve* marker = marks.value(guid);
        QVERIFY(marker);
        QCOMPARE(marker->plot(), plot);
        QVERIFY(marker->symbol());
        QCOMPARE(marker->symbol()->style(), QwtSymbol::Ellipse);
        QCOMPARE(marker->symbol()->pen().color(), QColor(Qt::red));
        QCOMPARE(marker->style(), QwtPlotCurve::Dots);
        QCOMPARE(points(marker), points(seriesCurve(plot, guid)));
        QVERIFY(QwtExt::getGUID(marker).isEmpty());     // never taken for a series
    }
    QCOMPARE(node->getMarkedGUIDs(), marked);
    QVERIFY(node->isMarkedRows());
    // Column marks on the same plot are single points, one per curve.
    QStringList cols{node->getColGUIDs()[3]};
    widget.getProperty()->markThis(cols, false);
    QCOMPARE(marks.size(), 1);
    QSet<double> ys;
    for (const QPointF& q : points(marks.first()))
        ys.insert(q.y());
    QCOMPARE(ys, QSet<double>({4, 14, 24, 34}));
    QVERIFY(!node->isMarkedRows());
}

// The user's view: in a grabbed line plot the places of the points of the
// marked curves change (mark circles appear), those of the others do not.
void TestPlotMarking::lineMarksShowOnScreen()
{
    SmallProject p(4, 5);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    QwtPlotEx* widget = o.window->plotWidget();
    const QImage before = widget->grab().toImage();
    const QStringList rows = o.window->plotNode()->getRowGUIDs();
    QStringList marked{rows[1], rows[3]};
    o.property()->markThis(marked, true);
    const QImage after = widget->grab().toImage();
    after.save(QDir::temp().filePath(QStringLiteral("lumetrix_marked_lines.png")));
    const QPoint offset = o.canvas()->mapTo(widget, QPoint(0, 0));
    auto changedAround = [&](const QPointF& point) {
        const QPoint c = pixelOf(o.plot(), point) + offset;
        int changed = 0;
        for (int y = c.y() - 6; y <= c.y() + 6; ++y)
            for (int x = c.x() - 6; x <= c.x() + 6; ++x)
                if (before.pixel(x, y) != after.pixel(x, y))
                    ++changed;
        return changed;
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 1; j < 4; ++j) {
            const int changed = changedAround(QPointF(j + 1, 10 * i + j + 1));
            if (i == 1 || i == 3)
                QVERIFY2(changed > 10, qPrintable(QStringLiteral("row %1 point %2").arg(i).arg(j)));
            else
                QVERIFY2(changed == 0, qPrintable(QStringLiteral("row %1 point %2").arg(i).arg(j)));
        }
    QVERIFY(redPixels(after) > redPixels(before) + 100);
}

// "Mark with Rectangle" over part of a curve marks that whole curve; the
// rubber rectangle is drawn while dragging; "Unmark with Rectangle" over the
// same area takes the mark away again.
void TestPlotMarking::rectangleMarksAndUnmarksCurves()
{
    SmallProject p(4, 6);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    const QStringList rows = o.window->plotNode()->getRowGUIDs();
    o.markRect()->trigger();
    QVERIFY(o.markRect()->isChecked());
    QVERIFY(!o.window->plotWidget()->getZoomer()->isEnabled());
    QVERIFY(o.window->plotWidget()->getPlotPicker()->isEnabled());

    // Around points 2 and 3 of curve 2 (values 22, 23) only.
    const QRect around =
        QRect(pixelOf(o.plot(), QPointF(2, 22)), pixelOf(o.plot(), QPointF(3, 23))).normalized().adjusted(-3, -3, 3, 3);
    const QPoint a = around.topLeft(), b = around.bottomRight();
    DeceiveWidget* overlay = o.window->plotWidget()->getPlotPicker()->overlay();
    QTest::mousePress(o.canvas(), Qt::LeftButton, Qt::NoModifier, a);
    QMouseEvent move(QEvent::MouseMove, b, o.canvas()->mapToGlobal(b), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(o.canvas(), &move);
    QVERIFY(overlay->isDragging());
    QCOMPARE(overlay->geometry(), o.canvas()->rect());
    // The rubber rectangle is on screen while dragging.
    const QImage dragging = o.canvas()->grab().toImage();
    dragging.save(QDir::temp().filePath(QStringLiteral("lumetrix_mark_rectangle.png")));
    const QColor inside = dragging.pixelColor(QRect(a, b).center());
    QVERIFY2(inside.blue() > inside.red(), qPrintable(inside.name()));     // the dark blue veil
    QTest::mouseRelease(o.canvas(), Qt::LeftButton, Qt::NoModifier, b);
    QCOMPARE(o.marks(), QSet<QString>({rows[2]}));
    QCOMPARE(o.window->plotNode()->getMarkedGUIDs(), QStringList({rows[2]}));

    // Reverse, then the table shows the same rows.
    o.reverse()->trigger();
    QCOMPARE(o.marks(), QSet<QString>({rows[0], rows[1], rows[3]}));
    QCOMPARE(o.window->plotNode()->getMarkedGUIDs(), QStringList({rows[0], rows[1], rows[3]}));

    o.unmarkRect()->trigger();
    QVERIFY(!o.markRect()->isChecked());
    const QPoint c = pixelOf(o.plot(), QPointF(1, 11)) + QPoint(-3, -3);
    drag(o.canvas(), c, c + QPoint(6, 6));
    QCOMPARE(o.marks(), QSet<QString>({rows[0], rows[3]}));
}

// Variables on a spectra plot: the rectangle's x span decides, whatever
// its height; each marked column shows a marker on every curve.
void TestPlotMarking::rectangleMarksVariablesAcrossAllCurves()
{
    SmallProject p(3, 8);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    o.markKind()->setCurrentIndex(1);     // "Mark Variables": switches to rectangle marking
    QVERIFY(o.markRect()->isChecked());
    const QStringList cols = o.window->plotNode()->getColGUIDs();
    const int x4 = pixelOf(o.plot(), QPointF(4, 0)).x(), x5 = pixelOf(o.plot(), QPointF(5, 0)).x();
    const int top = pixelOf(o.plot(), QPointF(1, 1)).y() - 2;     // below every point but row 0's
    drag(o.canvas(), QPoint(x5 + 2, top), QPoint(x4 - 2, top + 1));
    QCOMPARE(o.marks(), QSet<QString>({cols[3], cols[4]}));
    QCOMPARE(int(o.property()->m_markSymbols.value(cols[3])->dataSize()), 3);
    QVERIFY(!o.window->plotNode()->isMarkedRows());

    // The table half selects the same columns, and a table selection comes
    // back to the plot as marks.
    o.window->plotWidget()->emitShowDataSignal();
    QSet<int> selected;
    QTableView* table = o.window->tableView()->centreTable();
    for (const QModelIndex& i : table->selectionModel()->selectedIndexes())
        selected.insert(i.column());
    QCOMPARE(selected, QSet<int>({3, 4}));
    table->selectionModel()->select(table->model()->index(0, 6),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Columns);
    emit o.window->tableView()->showGraphicsSignal();
    QCOMPARE(o.marks(), QSet<QString>({cols[6]}));
    QCOMPARE(o.window->plotNode()->getMarkedGUIDs(), QStringList({cols[6]}));
}

// "Mark one by one": a click near a point of a curve marks that curve; a
// click on its marker (no series of its own) toggles the curve again.
void TestPlotMarking::oneByOneTogglesTheCurveUnderTheMouse()
{
    SmallProject p(3, 5);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    const QStringList rows = o.window->plotNode()->getRowGUIDs();
    o.oneByOne()->trigger();
    QVERIFY(o.oneByOne()->isChecked());
    const QPoint at = pixelOf(o.plot(), QPointF(3, 13)) + QPoint(4, 3);     // 5 px from (3, 13)
    QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(o.marks(), QSet<QString>({rows[1]}));
    QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(o.marks().isEmpty());
    // Farther than 10 pixels from every point: nothing.
    QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, pixelOf(o.plot(), QPointF(3, 13)) + QPoint(0, 20));
    QVERIFY(o.marks().isEmpty());
}

// An internal scatter of samples marks single points, at the point's place
// in its class curve.
void TestPlotMarking::internalScatterMarksPoints()
{
    SmallProject p(5, 3, col({2, 1, 2, 1, 3}));
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    node->setExteriorPlotType(1);
    node->setSymbolColumnKey(p.matrix->getYcolGUIDs().first());
    Opened o(node);
    const QStringList rows = node->getRowGUIDs();
    o.markRect()->trigger();
    // Row 2 is the second point of the class-2 curve.
    QwtPlotCurve* cls = o.property()->m_pointCurve.value(2);
    QCOMPARE(o.property()->m_pointPosition.value(2), 1);
    const QPointF at = cls->sample(1);
    const QPoint c = pixelOf(o.plot(), at);
    drag(o.canvas(), c - QPoint(3, 3), c + QPoint(3, 3));
    QCOMPARE(o.marks(), QSet<QString>({rows[2]}));
    QCOMPARE(points(o.property()->m_markSymbols.value(rows[2])), QVector<QPointF>({at}));
    o.reverse()->trigger();
    QCOMPARE(o.marks().size(), 4);
    QVERIFY(!o.marks().contains(rows[2]));
}

void TestPlotMarking::overlayAndPickerSignals()
{
    SmallProject p(3, 5);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    PlotPicker* picker = o.window->plotWidget()->getPlotPicker();
    DeceiveWidget* overlay = picker->overlay();
    QSignalSpy presses(picker, &PlotPicker::mousePressSignal);
    QSignalSpy rects(overlay, &DeceiveWidget::mousePressedSignal);
    o.oneByOne()->trigger();
    QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 30));
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses.first().first().toPointF(), QPointF(40, 30));
    // Neither rectangle action checked: a drag reports nothing.
    drag(o.canvas(), QPoint(100, 100), QPoint(50, 40));
    QCOMPARE(rects.count(), 0);
    // A click without movement reports nothing either; a drag reports its
    // ends in drag order.
    o.markRect()->trigger();
    QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 60));
    QCOMPARE(rects.count(), 0);
    drag(o.canvas(), QPoint(100, 100), QPoint(50, 40));
    QCOMPARE(rects.count(), 1);
    QCOMPARE(rects.first().at(0).toPointF(), QPointF(100, 100));
    QCOMPARE(rects.first().at(1).toPointF(), QPointF(50, 40));
    // The overlay follows the canvas size.
    o.window->resize(1200, 800);
    QApplication::processEvents();
    QCOMPARE(overlay->size(), o.canvas()->size());
}

// The plot's context menu, and the object modes it switches.
void TestPlotMarking::plotMenuAndDrawModes()
{
    SmallProject p(3, 5);
    Opened o(p.plot(PlotRowFirst, PlotLine));
    QMenu* menu = o.window->plotWidget()->menu2D();
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    QCOMPARE(texts, QStringList({"Switch to Data", "Select", "Legend", "Zoom Range", "|", "Save as a File", "Draw",
                                 "Property"}));
    QMenu* draw = menu->actions().at(6)->menu();
    QVERIFY(draw);
    QStringList shapes;
    for (QAction* a : draw->actions())
        shapes << a->text();
    QCOMPARE(shapes, QStringList({"Line", "Arrow", "Rectangle", "Elipse", "Text"}));

    o.window->pan()->trigger();
    QVERIFY(o.window->hasPanner());
    draw->actions().first()->trigger();     // "Line"
    QVERIFY(!o.window->pan()->isChecked());     // every mode leaves Pan
    QVERIFY(!o.window->hasPanner());
    o.markRect()->trigger();
    draw->actions().first()->trigger();
    PlotPicker* picker = o.window->plotWidget()->getPlotPicker();
    QCOMPARE(picker->mode(), PlotPicker::LineMode);
    QVERIFY(draw->actions().first()->isChecked());
    QVERIFY(picker->isEnabled());
    QVERIFY(!o.window->plotWidget()->getZoomer()->isEnabled());
    QVERIFY(!o.markRect()->isChecked());     // marking left
    menu->actions().at(1)->trigger();     // "Select"
    QCOMPARE(picker->mode(), PlotPicker::SelectMode);
    QVERIFY(!draw->actions().first()->isChecked());
    // "Switch to Data" from the menu shows the table.
    menu->actions().first()->trigger();
    QVERIFY(o.window->tableView()->isVisible());
}

// Three marked samples of a row-wise plot become one row set, in matrix
// order, in the matrix's row-set folder; a result plot asks the main window.
void TestPlotMarking::rangeFromMarks()
{
    SmallProject p(5, 3);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    QwtPlotEx widget(node, nullptr);
    const QStringList rows = node->getRowGUIDs();
    QStringList marked{rows[4], rows[0], rows[2]};
    widget.getProperty()->markThis(marked, true);
    QSignalSpy created(&widget, &QwtPlotEx::updata_project);
    QList<NodeMatrixSubSetPlot*> asked;
    connect(&widget, &QwtPlotEx::createRangeActionSignal, [&asked](NodeMatrixSubSetPlot* n) { asked << n; });
    QVERIFY(QMetaObject::invokeMethod(&widget, "createRangeAction"));
    QCOMPARE(created.count(), 1);
    QCOMPARE(asked.count(), 0);
    NodeBase* folder = p.matrix->GetSubNode(NodeType::FolderRowSets, false);
    QVERIFY(folder);
    auto* set = qobject_cast<NodeMatrixRowSet*>(folder->GetChildren().value(folder->GetChildren().size() - 1));
    QVERIFY(set);
    QCOMPARE(set->GetGUID(), created.first().first().toString());
    QCOMPARE(set->getRowGUIDs(), QStringList({rows[0], rows[2], rows[4]}));

    // Nothing marked: no set.
    QStringList none;
    widget.getProperty()->markThis(none, true);
    QVERIFY(QMetaObject::invokeMethod(&widget, "createRangeAction"));
    QCOMPARE(created.count(), 1);

    node->setResultPlot(true);
    QVERIFY(QMetaObject::invokeMethod(&widget, "createRangeAction"));
    QCOMPARE(asked.count(), 1);
    QCOMPARE(asked.first(), node);
    QCOMPARE(created.count(), 1);
}

// The main window opens the range dialog modally for the plot node a plot
// window asks about, and hears of the sets it makes.
void TestPlotMarking::mainWindowOpensRangeDialogForResults()
{
    MainWindowNew w;
    NodeProject* project = w.project();
    arma::mat data(4, 3, arma::fill::randu);
    auto* matrix = new NodeMatrix(QStringLiteral("m"), data, true, true, project);
    auto* node = new NodeMatrixSubSetPlot(QStringLiteral("scores"), PlotRowFirst, PlotLine, matrix,
                                          matrix->getRowGUIDs(), matrix->getColGUIDs(), matrix);
    node->setAxisXKey(PlotInterface::numberFromOneKey());
    node->setResultPlot(true);
    node->setMarkedGUIDs({matrix->getRowGUIDs()[1]});
    node->setMarkedRows(true);
    MdiChild* child = w.createMdiChild(node);
    auto* window = qobject_cast<MdiChildMatrixPlot*>(child);
    QVERIFY(window && window->plotWidget());

    QString title;
    bool wasModal = false;
    QTimer::singleShot(100, [&] {
        auto* dialog = qobject_cast<CreateRangeWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        wasModal = dialog->isModal();
        title = dialog->windowTitle();
        dialog->reject();
    });
    QVERIFY(QMetaObject::invokeMethod(window->plotWidget(), "createRangeAction"));
    QVERIFY(wasModal);
    QCOMPARE(title, QStringLiteral("Create New Subsets using Marked Samples"));
    delete child;
}

// The hit rules every marking click relies on, in canvas pixels.
void TestPlotMarking::nearestPointRules()
{
    QwtPlot plot;
    plot.setAxisScale(QwtPlot::xBottom, 0, 100);
    plot.setAxisScale(QwtPlot::yLeft, 0, 100);
    plot.resize(600, 400);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot, kPatientMs));
    plot.replot();
    const auto toPlot = [&](double px, double py) {
        return QPointF(plot.canvasMap(QwtPlot::xBottom).invTransform(px),
                       plot.canvasMap(QwtPlot::yLeft).invTransform(py));
    };
    // Points at pixels (100, 100) and (120, 100).
    const QPointF p0 = toPlot(100, 100), p1 = toPlot(120, 100);
    const arma::vec x{p0.x(), p1.x()}, y{p0.y(), p1.y()};
    int index = -7;
    QVERIFY(!PlotSearch::findNearestSampleIndex(&plot, x, y, 100, 130.01, &index));
    QCOMPARE(index, -7);     // untouched when nothing is hit
    QVERIFY(PlotSearch::findNearestSampleIndex(&plot, x, y, 100, 110, &index));     // exactly 10 px
    QCOMPARE(index, 0);
    QVERIFY(!PlotSearch::findNearestSampleIndex(&plot, x, y, 100, 110.01, &index));
    QVERIFY(PlotSearch::findNearestSampleIndex(&plot, x, y, 110, 100, &index));     // a tie: the later wins
    QCOMPARE(index, 1);
    int byPoint = -7;     // the form with the mouse as one point
    QVERIFY(PlotSearch::findNearestSampleIndex(&plot, x, y, QPointF(101, 100), byPoint));
    QCOMPARE(byPoint, 0);
    QVERIFY(!PlotSearch::findNearestSampleIndex(&plot, x, y, QPointF(100, 130.01), byPoint));
    QCOMPARE(byPoint, 0);
    QVERIFY(!PlotSearch::findNearestSampleIndex(&plot, arma::vec(), arma::vec(), 100, 100, &index));
    QVERIFY(!PlotSearch::findNearestSampleIndex(nullptr, x, y, 100, 100, &index));

    // Curve searches: dots and lines, and the style filter.
    auto* line = new TaggedCurve(QStringLiteral("line"));
    line->setStyle(QwtPlotCurve::Lines);
    line->setSamples(QVector<QPointF>{toPlot(0, 100), toPlot(200, 100)});
    line->attach(&plot);
    auto* dots = new TaggedCurve(QStringLiteral("dots"));
    dots->setStyle(QwtPlotCurve::Dots);
    dots->setSamples(QVector<QPointF>{toPlot(200, 104)});
    dots->attach(&plot);
    QwtPlotCurve* hit = nullptr;
    QVERIFY(PlotSearch::findNearestCurvePoint(&plot, 200, 102, 2, &hit, &index));
    QCOMPARE(hit, dots);     // 2 px from both: the later curve
    QVERIFY(PlotSearch::findNearestCurvePoint(&plot, 200, 102, 1, &hit, &index));     // lines skipped
    QCOMPARE(hit, dots);
    QVERIFY(PlotSearch::findNearestCurvePoint(&plot, 200, 102, 0, &hit, &index));     // dots skipped
    QCOMPARE(hit, line);
    QCOMPARE(index, 1);
    QVERIFY(!PlotSearch::findNearestCurvePoint(&plot, 200, 102, 2, &hit, &index,
                                               [](const QwtPlotCurve*) { return false; }));

    // Segments: horizontal from (0, 100) to (200, 100); vertical from
    // (50, 0) to (50, 100). The extent tests are strict.
    auto* vertical = new TaggedCurve(QStringLiteral("v"));
    vertical->setSamples(QVector<QPointF>{toPlot(50, 0), toPlot(50, 100)});
    vertical->attach(&plot);
    QList<QwtPlotCurve*> segments{line};
    hit = nullptr;
    QVERIFY(PlotSearch::findCurveNearSegment(segments, 100, 108, &hit));
    QCOMPARE(hit, line);
    hit = nullptr;
    QVERIFY(!PlotSearch::findCurveNearSegment(segments, 200, 100, &hit));
    QVERIFY(!hit);
    QVERIFY(PlotSearch::findCurveNearSegment({vertical}, 55, 50, &hit));
    QCOMPARE(hit, vertical);
    hit = nullptr;
    QVERIFY(!PlotSearch::findCurveNearSegment({vertical}, 55, 100, &hit));
    QVERIFY(!PlotSearch::findCurveNearSegment({}, 55, 50, &hit));
}

// A mark is kept twice in the node, in its marked list and as a point list;
// a reopened window draws each mark once, and a point list that the marked
// list does not name still comes back.
void TestPlotMarking::oneByOneMarksSavedAndRestoredOnce()
{
    SmallProject p(3, 5);
    NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
    const QStringList rows = node->getRowGUIDs();
    QVector<QPointF> curve1;
    {
        Opened o(node);
        o.oneByOne()->trigger();
        QTest::mouseClick(o.canvas(), Qt::LeftButton, Qt::NoModifier, pixelOf(o.plot(), QPointF(3, 13)));
        QCOMPARE(o.marks(), QSet<QString>({rows[1]}));
        curve1 = points(seriesCurve(o.plot(), rows[1]));
    }
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[1]}));
    QCOMPARE(node->savedMarkOneByOneProperty().keys(), QStringList({rows[1]}));
    QCOMPARE(node->savedMarkOneByOneProperty().value(rows[1])->points, curve1);

    // A point list of its own for row 2, which the marked list lacks.
    auto* extra = new MarkOneByOneProperty;
    extra->points = {QPointF(2, 21), QPointF(3, 22)};
    node->savedMarkOneByOneProperty().insert(rows[2], extra);
    {
        Opened o(node);
        QCOMPARE(o.marks(), QSet<QString>({rows[1], rows[2]}));
        int markers = 0;
        for (QwtPlotItem* item : o.plot()->itemList(QwtPlotItem::Rtti_PlotCurve))
            if (QwtExt::getGUID(item).isEmpty() && static_cast<QwtPlotCurve*>(item)->symbol())
                ++markers;
        QCOMPARE(markers, 2);
        // The window redraws its marks over the curves once it is set up.
        QCOMPARE(points(o.property()->m_markSymbols.value(rows[2])), points(seriesCurve(o.plot(), rows[2])));
        QCOMPARE(points(o.property()->m_markSymbols.value(rows[1])), curve1);
        QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[1], rows[2]}));
        // Unmarking writes both lists.
        o.reverse()->trigger();
    }
    QCOMPARE(node->getMarkedGUIDs(), QStringList({rows[0]}));
    QCOMPARE(node->savedMarkOneByOneProperty().keys(), QStringList({rows[0]}));
}

QTEST_MAIN(TestPlotMarking)
#include "test_plotmarking.moc"
