// The property dialog of a 2-D plot: its tree of plot parts and their keys,
// the series highlight, selecting a series by clicking the plot or its
// legend, and the drawn objects listed, deleted, saved and restored with the
// one-by-one marks.
#include <QApplication>
#include <QSignalSpy>
#include <QSplitter>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_legend.h>
#include <qwt_legend_label.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include "PlotFixtures.h"
#include "support/TestFixtures.h"
#include "nodes/io/ProjectFile.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/StandardItem.h"
#include "qwtext/GuidTag.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// Plays a whole left-button drag on the canvas: press, two moves, release. A drag from (100,100)
// to (200,200) moves through (150,150) first, so a tool that follows the pointer sees a point in
// between as well as the end.
void drag(QWidget* canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint& p : {(from + to) / 2, to}) {
        // The event names no button as its cause but lists the left one as held, which is how Qt
        // describes a move during a drag. Without the held button it would look like plain
        // hovering.
        QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

// Builds and shows the plot widget for a node; the caller owns the result. It is null if the
// window is not exposed within kPatientMs, so callers check it before use.
std::unique_ptr<QwtPlotEx> shownPlot(NodeMatrixSubSetPlot* node)
{
    std::unique_ptr<QwtPlotEx> w(new QwtPlotEx(node, nullptr));
    w->resize(800, 600);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get(), kPatientMs))
        return nullptr;
    // Pending show and resize events run first, then the layout and the replot. Tests turn samples
    // into canvas pixels, and those positions hold only once the canvas has its final geometry and
    // scales.
    QCoreApplication::processEvents();
    w->getPlot()->updateLayout();
    w->getPlot()->replot();
    return w;
}

// Row labels of a group, in tree order. A null row gives an empty list, so a missing group fails a
// comparison instead of crashing the test.
QStringList childTexts(const QStandardItem* row)
{
    QStringList out;
    for (int r = 0; row && r < row->rowCount(); ++r)
        out << row->child(r)->text();
    return out;
}

// Same walk as childTexts, but over the key kept under Qt::UserRole, which is what the tree
// announces on selection and on Delete.
QStringList childKeys(const QStandardItem* row)
{
    QStringList out;
    for (int r = 0; row && r < row->rowCount(); ++r)
        out << row->child(r)->data(Qt::UserRole).toString();
    return out;
}

// Top-level rows are children of the model's invisible root, so the same helper can read them.
QStringList topTexts(PropertyTreeView* tree)
{
    return childTexts(tree->itemModel()->invisibleRootItem());
}

// The x values of a curve in sample order; a null curve gives an empty list.
QList<double> xs(const QwtPlotCurve* c)
{
    QList<double> out;
    for (size_t i = 0; c && i < c->dataSize(); ++i)
        out << c->sample(i).x();
    return out;
}

// False means either an unchecked label or no such label or legend at all. A test that expects
// false should first make sure that the legend is a QwtLegend.
bool legendChecked(QwtPlot* plot, QwtPlotItem* item)
{
    auto* legend = qobject_cast<QwtLegend*>(plot->legend());
    auto* label = legend ? qobject_cast<QwtLegendLabel*>(legend->legendWidget(plot->itemToInfo(item))) : nullptr;
    return label && label->isChecked();
}

} // namespace

// Each test builds its own project and plot, so the tests share no state and can run in any order.
// Within a test the project is declared before the widget: locals are destroyed in reverse, so the
// widget goes while its node still exists.
class TestPropertyDialog : public QObject
{
    Q_OBJECT

private slots:
    // A 3-row gasoline line plot: the dialog frame and its tree.
    void treeOfALinePlot()
    {
        NodeProject project;
        NodeMatrix* m = TestFixtures::loadGasoline(&project);
        QVERIFY(m);
        const QStringList rows = m->getRowGUIDs().mid(0, 3);
        auto* node =
            new NodeMatrixSubSetPlot(QStringLiteral("p"), PlotRowFirst, PlotLine, m, rows, m->getColGUIDs(), m);
        auto w = shownPlot(node);
        QVERIFY(w);
        Property* prop = w->getProperty();
        PropertyTreeView* tree = prop->propertyTree();
        QCOMPARE(prop->windowTitle(), QStringLiteral("Properties"));
        // Masking with the hint leaves the other window flags out of the comparison.
        QCOMPARE(prop->windowFlags() & Qt::WindowStaysOnTopHint, Qt::WindowStaysOnTopHint);
        QCOMPARE(prop->size(), QSize(600, 460));
        QVERIFY(tree->isHeaderHidden());

        QCOMPARE(topTexts(tree), (QStringList{"Canvas", "Legend", "x-axis", "y-axis", "Title", "Line"}));
        // Keys differ from the labels: the row "x-axis" has the key "axisX" and "Title" has
        // "Tittle". Code that selects or compares rows must use the key exactly as spelled here.
        QCOMPARE(childKeys(tree->itemModel()->invisibleRootItem()),
                 (QStringList{"Canvas", "Legend", "axisX", "axisY", "Tittle", "Line"}));
        QCOMPARE(tree->m_lineRoot->rowCount(), 3);
        // With PlotRowFirst each chosen matrix row becomes one line, and its row GUID is the key
        // of the tree row, in the order the GUIDs were given.
        QCOMPARE(childKeys(tree->m_lineRoot), rows);
        QVERIFY(dynamic_cast<StandardItem*>(tree->m_lineRoot->child(0)));
        QVERIFY(!tree->m_lineRoot->child(0)->isEditable());

        // The same curve announced twice keeps one row.
        QwtPlotCurve* first = prop->seriesList(PlotState::KindLine).value(0);
        // value(0) returns null for an empty list, so a plot without lines fails here rather than
        // inside the signal below.
        QVERIFY(first);
        emit w->addLineSignal(first);
        QCOMPARE(tree->m_lineRoot->rowCount(), 3);

        // Selecting a row announces its key; so do Up and Down. Letters do
        // nothing; Delete announces the current key.
        QSignalSpy selected(tree, &PropertyTreeView::selectedIndex);
        QSignalSpy deleted(tree, &PropertyTreeView::deleteKeyPressSignal);
        tree->setCurrentIndex(tree->m_tittleItem->index());
        // takeLast also removes the entry. The isEmpty check further down therefore proves two
        // things: the letter and Home announced nothing, and each of the two selections before
        // them was announced exactly once.
        QCOMPARE(selected.takeLast().value(0).toString(), QStringLiteral("Tittle"));
        QTest::keyClick(tree, Qt::Key_Up);
        QCOMPARE(selected.takeLast().value(0).toString(), QStringLiteral("axisY"));
        QTest::keyClick(tree, Qt::Key_C);
        QTest::keyClick(tree, Qt::Key_Home);
        QVERIFY(selected.isEmpty());
        QCOMPARE(tree->currentText(), QStringLiteral("axisY"));
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(deleted.takeLast().value(0).toString(), QStringLiteral("axisY"));
        // Return toggles a group row.
        tree->setCurrentIndex(tree->m_lineRoot->index());
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(tree->isExpanded(tree->m_lineRoot->index()));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(!tree->isExpanded(tree->m_lineRoot->index()));

        // The plot widget's "Property" command shows this very dialog.
        QVERIFY(prop->isHidden());
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);     // the "Property" command
        QVERIFY(prop->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(prop, kPatientMs));
        // Read only after the window is exposed, since a splitter shares out its width when it is
        // laid out.
        QCOMPARE(prop->splitter()->sizes().value(0), 180);
        prop->close();
        // Closing only hides the dialog; the plot widget goes on handing out the same object.
        QVERIFY(prop->isHidden());
        QCOMPARE(w->getProperty(), prop);
    }

    // A line series is highlighted at every step-th point; selecting
    // another row removes the squares.
    void lineHighlight_data()
    {
        // The rows sit on both sides of a change of step: 9 points are all marked, 10 points get
        // every second one. With 150 points a step of 3 leaves 50 squares.
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("step");
        QTest::newRow("9 points") << 9 << 1;
        QTest::newRow("10 points") << 10 << 2;
        QTest::newRow("99 points") << 99 << 2;
        QTest::newRow("100 points") << 100 << 2;
        QTest::newRow("150 points") << 150 << 3;
    }

    void lineHighlight()
    {
        QFETCH(int, n);
        QFETCH(int, step);
        // One matrix row of n columns, plotted by row, gives a single line with n points.
        SmallProject p(1, n);
        auto w = shownPlot(p.plot(PlotRowFirst, PlotLine));
        QVERIFY(w);
        Property* prop = w->getProperty();
        QwtPlotCurve* curve = prop->seriesList(PlotState::KindLine).value(0);
        QVERIFY(curve && int(curve->dataSize()) == n);
        // The signal is emitted by hand, so the tree's current row does not move; the dialog works
        // from the key in the argument alone.
        emit prop->propertyTree()->selectedIndex(QwtExt::getGUID(curve));
        QwtPlotCurve* h = prop->seriesHighlight();
        QVERIFY(h);
        QCOMPARE(h->plot(), w->getPlot());
        QList<double> expected;
        // Counting starts at the first point and may miss the last: 10 points with step 2 give
        // indices 0, 2, 4, 6 and 8, so point 9 has no square.
        for (int i = 0; i < n; i += step)
            expected << curve->sample(size_t(i)).x();
        QCOMPARE(xs(h), expected);
        if (n == 150)
            QCOMPARE(h->dataSize(), size_t(50));
        QCOMPARE(h->symbol()->style(), QwtSymbol::Rect);
        // An unfilled square leaves the point inside it visible.
        QCOMPARE(h->symbol()->brush().style(), Qt::NoBrush);
        // A symbol size of 6 gives squares of 9 by 9, larger than the symbol they surround.
        prop->symbolSizeChangeSlot(6);
        QCOMPARE(h->symbol()->size(), QSize(9, 9));
        // A key that names no series must clear the highlight.
        emit prop->propertyTree()->selectedIndex(QStringLiteral("Canvas"));
        QVERIFY(!prop->seriesHighlight());
    }

    // With select on, a press near a scatter point selects its series, its
    // row and its legend label; a press on empty canvas drops the
    // highlight. The legend's boxes select and unselect the same way.
    void clickAndLegendSelection()
    {
        SmallProject p(5, 3);
        auto w = shownPlot(p.plot(PlotColFirst, PlotScatter));
        QVERIFY(w);
        Property* prop = w->getProperty();
        PropertyTreeView* tree = prop->propertyTree();
        QwtPlot* plot = w->getPlot();
        const QList<QwtPlotCurve*> dots = prop->seriesList(PlotState::KindDot);
        QVERIFY(dots.size() >= 2);
        QwtPlotCurve* target = dots.at(1);
        // The sample's position in canvas pixels, the same coordinates the picker's press signal
        // carries. The presses below land 4 pixels to its right, near the point but not on it.
        const QPointF pixel = prop->plotToCanvas(target->sample(2));
        PlotPicker* picker = w->getPlotPicker();

        // Select off: nothing is selected.
        emit picker->mousePressSignal(pixel + QPointF(4, 0));
        QVERIFY(!prop->seriesHighlight());

        picker->setEnabled(true);
        picker->selectSh();
        emit picker->mousePressSignal(pixel + QPointF(4, 0));
        QCOMPARE(tree->currentText(), QwtExt::getGUID(target));
        QVERIFY(prop->seriesHighlight());
        QCOMPARE(prop->seriesHighlight()->dataSize(), target->dataSize());
        // legendChecked returns false for a missing label too, so both checks mean something only
        // with a QwtLegend.
        if (qobject_cast<QwtLegend*>(plot->legend())) {
            QVERIFY(legendChecked(plot, target));
            QVERIFY(!legendChecked(plot, dots.at(0)));
        }
        // 11 pixels off every point: the highlight goes, the row stays.
        emit picker->mousePressSignal(QPointF(2, 2));
        QVERIFY(!prop->seriesHighlight());
        QCOMPARE(tree->currentText(), QwtExt::getGUID(target));

        // Legend: checking selects the curve, unchecking drops the squares.
        prop->slot_legendChecked(plot->itemToInfo(dots.at(0)), true, 0);
        QCOMPARE(tree->currentText(), QwtExt::getGUID(dots.at(0)));
        QVERIFY(prop->seriesHighlight());
        prop->slot_legendChecked(plot->itemToInfo(dots.at(0)), false, 0);
        QVERIFY(!prop->seriesHighlight());
        QCOMPARE(tree->currentText(), QwtExt::getGUID(dots.at(0)));
    }

    // A press on a line that an area covers too selects the area.
    void areaOverLine()
    {
        SmallProject p(2, 20);
        auto w = shownPlot(p.plot(PlotRowFirst, PlotLine));
        QVERIFY(w);
        Property* prop = w->getProperty();
        QwtPlotCurve* line = prop->seriesList(PlotState::KindLine).value(0);
        QVERIFY(line);
        auto* area = new TaggedCurve(QStringLiteral("area"));
        area->setGuid(QStringLiteral("{area}"));
        // The area takes the line's own samples, so both curves are equally close to any press and
        // only their kind can decide which one is selected.
        area->setSamples(points(line));
        area->attach(w->getPlot());
        emit w->addAreaSignal(area);
        QVERIFY(prop->propertyTree()->m_areaRoot);
        // The new curve may change the scales, so the plot is redrawn before any pixel position is
        // worked out.
        w->getPlot()->replot();
        // Halfway between samples 5 and 6, so the press falls on the segment and not on a point.
        const QPointF mid = (prop->plotToCanvas(line->sample(5)) + prop->plotToCanvas(line->sample(6))) / 2;
        w->getPlotPicker()->setEnabled(true);
        w->getPlotPicker()->selectSh();
        emit w->getPlotPicker()->mousePressSignal(mid);
        QCOMPARE(prop->propertyTree()->currentText(), QStringLiteral("{area}"));
        // All 20 points of the area get a square, whereas a line of 10 points is already thinned
        // to every second one.
        QCOMPARE(prop->seriesHighlight()->dataSize(), size_t(20));
    }

    // Drawn rectangles are numbered by a counter that never goes back;
    // Delete on their rows deletes them; a save writes them and the marks
    // into the node, and a reopened plot shows them renumbered from 1 with
    // the marks at the same places, each once.
    void drawnObjectsAndMarks()
    {
        SmallProject p(5, 3);
        NodeMatrixSubSetPlot* node = p.plot(PlotRowFirst, PlotLine);
        auto w = shownPlot(node);
        QVERIFY(w);
        Property* prop = w->getProperty();
        PropertyTreeView* tree = prop->propertyTree();
        PlotPicker* picker = w->getPlotPicker();
        QWidget* canvas = w->getPlot()->canvas();
        picker->setEnabled(true);
        // The tool is chosen again before every drag.
        picker->drawRect();
        drag(canvas, QPoint(100, 100), QPoint(200, 200));
        picker->drawRect();
        drag(canvas, QPoint(300, 100), QPoint(400, 220));
        QVERIFY(tree->m_objectsRoot);
        QCOMPARE(tree->m_objectsRoot->text(), QStringLiteral("Comments"));
        QCOMPARE(tree->m_objectsRoot->data(Qt::UserRole).toString(), QStringLiteral("Objects"));
        QCOMPARE(tree->m_objRectRoot->text(), QStringLiteral("Rectangle"));
        QCOMPARE(childTexts(tree->m_objRectRoot), (QStringList{"1", "2"}));
        // The visible number and the key come from the same counter: the second rectangle has the
        // text "2" and the key "rect2".
        QCOMPARE(childKeys(tree->m_objRectRoot), (QStringList{"rect1", "rect2"}));

        // Its row shows four handles at the corners.
        PlotCurve* second = prop->drawnObjects(PlotCurve::Rectangle).value("rect2");
        tree->setCurrentIndex(tree->m_objRectRoot->child(1)->index());
        QVERIFY(prop->m_handleCurve);
        QCOMPARE(prop->m_handleCurve->dataSize(), size_t(4));
        QCOMPARE(prop->m_handleCurve->sample(0), second->sample(0));

        // Delete on "1" deletes the first; the next one drawn is "3".
        tree->setCurrentIndex(tree->m_objRectRoot->child(0)->index());
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(prop->drawnObjects(PlotCurve::Rectangle).keys(), QStringList{"rect2"});
        // The picker keeps its own list of drawn objects, which must shrink together with the
        // dialog's map and the tree.
        QCOMPARE(picker->objects().size(), 1);
        QCOMPARE(childTexts(tree->m_objRectRoot), QStringList{"2"});
        picker->drawRect();
        drag(canvas, QPoint(150, 300), QPoint(250, 400));
        QCOMPARE(childTexts(tree->m_objRectRoot), (QStringList{"2", "3"}));
        // Delete on a row that names no object deletes nothing.
        tree->setCurrentIndex(tree->m_canvasItem->index());
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(prop->drawnObjects(PlotCurve::Rectangle).size(), 2);

        // An ellipse, deleted through its group row: the group goes.
        picker->drawOval();
        drag(canvas, QPoint(500, 300), QPoint(560, 360));
        QVERIFY(tree->m_objEllipseRoot);
        tree->setCurrentIndex(tree->m_objEllipseRoot->index());
        QTest::keyClick(tree, Qt::Key_Delete);
        // The group pointer becomes null along with its row, so it has to be read afresh after a
        // deletion.
        QVERIFY(!tree->m_objEllipseRoot);
        QVERIFY(prop->drawnObjects(PlotCurve::Ellipse).isEmpty());

        // Copied as plot coordinates, because the rectangles themselves disappear with the widget
        // before the comparison.
        const QPointF kept2 = prop->drawnObjects(PlotCurve::Rectangle).value("rect2")->sample(0);
        const QPointF kept3 = prop->drawnObjects(PlotCurve::Rectangle).value("rect3")->sample(0);

        // Two marks.
        QStringList marked{p.matrix->getRowGUIDs().at(1), p.matrix->getRowGUIDs().at(3)};
        prop->markThis(marked, true);
        QCOMPARE(prop->m_markSymbols.size(), 2);
        // The mark positions are copied by value for the same reason, under the keys the reopened
        // plot is compared with.
        QMap<QString, QVector<QPointF>> markPoints;
        for (auto it = prop->m_markSymbols.constBegin(); it != prop->m_markSymbols.constEnd(); ++it)
            markPoints.insert(it.key(), points(it.value()));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("objects.nzk"));
        // Saving has to come before the widget is destroyed: it takes the objects and marks from
        // the open plot into the node, as the next two checks show.
        QVERIFY(ProjectFile::save(&p.project, path).ok());
        // The saved keys keep the gap left by the deleted "rect1". Renumbering happens on
        // reopening, where "rect2" becomes "rect1" and "rect3" becomes "rect2".
        QCOMPARE(node->savedLineObjProperty().keys(), (QStringList{"rect2", "rect3"}));
        QCOMPARE(node->savedMarkOneByOneProperty().size(), 2);
        w.reset();

        ProjectFile::Result result;
        std::unique_ptr<NodeProject> reopened = ProjectFile::read(path, &result);
        QVERIFY(reopened);
        NodeMatrixSubSetPlot* back = nullptr;
        // The cast result is null for other node types, so the loop stops at the first plot, and
        // back stays null if there is none.
        for (NodeBase* n : reopened->GetChildrenAll())
            if ((back = qobject_cast<NodeMatrixSubSetPlot*>(n)))
                break;
        QVERIFY(back);
        auto again = shownPlot(back);
        QVERIFY(again);
        Property* prop2 = again->getProperty();
        QCOMPARE(prop2->drawnObjects(PlotCurve::Rectangle).keys(), (QStringList{"rect1", "rect2"}));
        QCOMPARE(childTexts(prop2->propertyTree()->m_objRectRoot), (QStringList{"1", "2"}));
        QCOMPARE(prop2->drawnObjects(PlotCurve::Rectangle).value("rect1")->sample(0), kept2);
        QCOMPARE(prop2->drawnObjects(PlotCurve::Rectangle).value("rect2")->sample(0), kept3);
        QCOMPARE(again->getPlotPicker()->objects().size(), 2);
        QCOMPARE(prop2->m_markSymbols.keys(), markPoints.keys());
        for (auto it = prop2->m_markSymbols.constBegin(); it != prop2->m_markSymbols.constEnd(); ++it)
            QCOMPARE(points(it.value()), markPoints.value(it.key()));
        // Each mark is drawn once.
        int markers = 0;
        for (QwtPlotItem* item : again->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve)) {
            // The list is already filtered to curves by its type id, which makes the static cast
            // valid.
            auto* c = static_cast<QwtPlotCurve*>(item);
            // Marks are recognised by their diagonal brush. A curve may have no symbol, so that is
            // tested first.
            if (c->symbol() && c->symbol()->brush().style() == Qt::BDiagPattern)
                ++markers;
        }
        // Two rows were marked; a restore that added its marks twice would give 4 here, even
        // though the map of marks still held 2.
        QCOMPARE(markers, 2);

        // Delete on "Comments" deletes every object and the row.
        prop2->propertyTree()->setCurrentIndex(prop2->propertyTree()->m_objectsRoot->index());
        QTest::keyClick(prop2->propertyTree(), Qt::Key_Delete);
        QVERIFY(!prop2->propertyTree()->m_objectsRoot);
        // Both rectangles must leave the picker as well, not just their rows in the tree.
        QVERIFY(again->getPlotPicker()->objects().isEmpty());
    }
};

// Supplies the application object that widgets need and runs the slots in turn, lineHighlight once
// for each of its five data rows.
QTEST_MAIN(TestPropertyDialog)
#include "test_propertydialog.moc"
