// The overlay windows on filled combined-plot nodes: curves with the
// selected lines, selectors, the style switch of the external overlay with
// its grouped bar chart, picking an item near its points, the tree rows and
// style panels, the item tables, and the factory entries.
#include <QAction>
#include <QComboBox>
#include <QStandardItemModel>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_column_symbol.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_symbol.h>

#include <memory>

#include "support/TestFixtures.h"
#include "base/WindowFactory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotExternal.h"
#include "nodes/plot/SuperNodeMatrixSubSetPlotInternal.h"
#include "nodes/props/SuperProperty.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/PlotWindows.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/view/SuperExternalMdiPlotItem.h"
#include "plot2d/view/SuperInternalMdiPlotItem.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotExternal.h"
#include "plot2d/view/SuperMdiMatrixSubSetPlotInternal.h"
#include "plot2d/properties/SuperPropertyWidgetExternal.h"
#include "plot2d/properties/SuperPropertyWidgetInternal.h"
#include "plot2d/properties/AreaPropertyWidget.h"
#include "plot2d/properties/BarPropertyWidget.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/LinePropertyWidget.h"
#include "plot2d/properties/StickPropertyWidget.h"
#include "plot2d/properties/SymbolShapeBox.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/StickProperty.h"
#include <QPointer>
#include <QSpinBox>
#include "qwtext/TaggedBarChart.h"
#include "nodes/props/BarProperty.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

#include "PlotFixtures.h"

using namespace KVB::Interfaces;

namespace {
// A matrix without names: rows of n values, value (i, j) = base + 10 i + j.
NodeMatrix* plainMatrix(int rows, int n, double base)
{
    arma::mat data(rows, n);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < n; ++j)
            data(i, j) = base + 10.0 * i + j;
    auto* m = new NodeMatrix("plain");
    m->resetData("plain", data, {}, {}, {}, {}, {}, arma::mat(rows, 0), {}, arma::mat(), {}, nullptr, false);
    return m;
}

QVector<double> ys(const QwtPlotCurve* c)
{
    QVector<double> out;
    for (const QPointF& p : points(c))
        out << p.y();
    return out;
}

QVector<double> rowOf(const NodeMatrix* m, int row, int from, int count)
{
    QVector<double> out;
    for (int j = from; j < from + count; ++j)
        out << m->getMat(row, j);
    return out;
}

QStringList texts(const QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

QAction* actionNamed(Qtitan::RibbonGroup* group, const QString& text)
{
    for (QAction* a : group->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// An external overlay of gasoline's spectra ("A", a line), a 2 x 5 matrix
// ("B", bars) and a 2 x 3 matrix ("C", bars).
struct ExternalFixture
{
    NodeProject project;
    NodeMatrix* gasoline = nullptr;
    SuperNodeMatrixSubSetPlotExternal* node = nullptr;
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = nullptr;

    ExternalFixture()
    {
        gasoline = TestFixtures::loadGasoline(&project);
        node = new SuperNodeMatrixSubSetPlotExternal("overlay", project.GetSubNode(NodeType::FolderCustomPlots, true));
        node->setName("{a}", "A");
        node->setNodeMatrix("{a}", gasoline);     // the node keeps a copy
        node->setName("{b}", "B");
        node->setNodeMatrix("{b}", plainMatrix(2, 5, 1));
        node->superProperty("{b}")->setStyle(SuperProperty::Bar);
        node->setName("{c}", "C");
        node->setNodeMatrix("{c}", plainMatrix(2, 3, 100));
        node->superProperty("{c}")->setStyle(SuperProperty::Bar);
        page = bar.addPage("Plot");
    }
};
} // namespace

class TestOverlayWindows : public QObject
{
    Q_OBJECT
private slots:
    void externalDrawsLinesAndOneBarChart();
    void styleSwitchOfAllItems_data();
    void styleSwitchOfAllItems();
    void pickingTreeRowsAndPanels();
    void itemTableAndRibbonGroups();
    void internalPairsLinesOfTwoMatrices();
    void factoryOpensBothKinds();
    void axesFitTheLines();
    void externalPanelEmbedsTheStylePanelOfItsType();
    void barChartOutlivesRestylingAndGoesWithTheWindow();
    void internalPanelShowsScatterOnly();
};

void TestOverlayWindows::externalDrawsLinesAndOneBarChart()
{
    ExternalFixture f;
    QVERIFY(f.gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QwtPlot* plot = w->plotWidget()->getPlot();
    SuperExternalMdiPlotItem* a = w->item("{a}");
    SuperExternalMdiPlotItem* b = w->item("{b}");
    SuperExternalMdiPlotItem* c = w->item("{c}");
    QVERIFY(a && b && c);

    // A: spectrum 1 against its position; the selector lists sample names.
    QCOMPARE(a->curve()->plot(), plot);
    QCOMPARE(int(a->curve()->dataSize()), 401);
    QCOMPARE(ys(a->curve()).mid(0, 5), rowOf(f.gasoline, 0, 0, 5));
    QCOMPARE(a->curve()->sample(400).x(), 400.0);
    QCOMPARE(texts(a->selector()), f.gasoline->getRowNames().first());
    a->selector()->setCurrentIndex(7);
    QCOMPARE(ys(a->curve()).mid(0, 5), rowOf(f.gasoline, 7, 0, 5));

    // B and C: one chart of 5 groups of two bars; C's last two are 0.
    QCOMPARE(b->curve()->plot(), nullptr);
    QCOMPARE(c->curve()->plot(), nullptr);
    QwtPlotMultiBarChart* chart = w->barChart();
    QVERIFY(chart);
    QCOMPARE(chart->plot(), plot);
    QCOMPARE(int(chart->dataSize()), 5);
    QCOMPARE(chart->sample(0).set, QVector<double>({1, 100}));
    QCOMPARE(chart->sample(2).set, QVector<double>({3, 102}));
    QCOMPARE(chart->sample(3).set, QVector<double>({4, 0}));
    QCOMPARE(chart->sample(4).set, QVector<double>({5, 0}));
    QCOMPARE(chart->barTitles().size(), 2);
    QCOMPARE(chart->barTitles().at(1).text(), QStringLiteral("C"));
    QCOMPARE(b->barIndex(), 0);
    QCOMPARE(c->barIndex(), 1);
    auto* tagged = dynamic_cast<TaggedBarChart*>(chart);
    QVERIFY(tagged && tagged->columnSymbol(0) && tagged->columnSymbol(1));
    QCOMPARE(tagged->columnSymbol(1)->palette().color(QPalette::Window),
             f.node->superProperty("{c}")->barProperty()->barColor);
    QCOMPARE(texts(b->selector()), QStringList({"R 1", "R 2"}));     // no names

    // A bar item's selector rebuilds the chart with its other line.
    b->selector()->setCurrentIndex(1);
    chart = w->barChart();
    QCOMPARE(chart->sample(0).set, QVector<double>({11, 100}));
    QCOMPARE(chart->sample(4).set, QVector<double>({15, 0}));
    w->close();
}

void TestOverlayWindows::styleSwitchOfAllItems_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("curveStyle");
    QTest::addColumn<bool>("symbol");
    QTest::addColumn<bool>("filled");
    QTest::newRow("Line") << "Line" << 0 << int(QwtPlotCurve::Lines) << false << false;
    QTest::newRow("Scatter") << "Scatter" << 1 << int(QwtPlotCurve::Dots) << true << false;
    QTest::newRow("Stick") << "Stick" << 2 << int(QwtPlotCurve::Sticks) << false << false;
    QTest::newRow("Area") << "Area" << 3 << int(QwtPlotCurve::Lines) << false << true;
    QTest::newRow("Bar") << "Bar" << 4 << -1 << false << false;
}

void TestOverlayWindows::styleSwitchOfAllItems()
{
    QFETCH(QString, action);
    QFETCH(int, style);
    QFETCH(int, curveStyle);
    QFETCH(bool, symbol);
    QFETCH(bool, filled);
    ExternalFixture f;
    QVERIFY(f.gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QwtPlot* plot = w->plotWidget()->getPlot();
    // An open panel follows the switch.
    emit w->plotWidget()->getProperty()->propertyTree()->selectedIndex("{b}");
    auto* panel = qobject_cast<SuperPropertyWidgetExternal*>(w->item("{b}")->panel());
    QVERIFY(panel);
    QCOMPARE(panel->styleSelector()->currentIndex(), 4);

    QAction* a = actionNamed(w->plotGroup(), action);
    QVERIFY(a);
    a->trigger();
    QCOMPARE(panel->styleSelector()->currentIndex(), style);
    for (const QString& guid : QStringList{"{a}", "{b}", "{c}"}) {
        QCOMPARE(f.node->style(guid), style);
        QwtPlotCurve* curve = w->item(guid)->curve();
        if (style == 4) {
            QCOMPARE(curve->plot(), nullptr);
            continue;
        }
        QCOMPARE(curve->plot(), plot);
        QCOMPARE(int(curve->style()), curveStyle);
        QCOMPARE(curve->symbol() != nullptr, symbol);
        QCOMPARE(curve->brush().style() != Qt::NoBrush, filled);
    }
    // Bars: one chart of all three items, 401 groups (A's length).
    QwtPlotMultiBarChart* chart = w->barChart();
    QCOMPARE(chart->barTitles().size(), style == 4 ? 3 : 0);
    if (style == 4) {
        QCOMPARE(int(chart->dataSize()), 401);
        QCOMPARE(chart->sample(1).set,
                 QVector<double>({f.gasoline->getMat(0, 1), 2, 101}));
    }
    w->close();
}

void TestOverlayWindows::pickingTreeRowsAndPanels()
{
    ExternalFixture f;
    QVERIFY(f.gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, kPatientMs));
    QwtPlot* plot = w->plotWidget()->getPlot();
    plot->replot();
    Property* property = w->plotWidget()->getProperty();
    PropertyTreeView* tree = property->propertyTree();
    SuperExternalMdiPlotItem* a = w->item("{a}");

    // Each item has a tree row showing its name, keyed by its GUID.
    QStandardItemModel* rows = tree->itemModel();
    QStringList shown, keys;
    for (int r = 0; r < rows->rowCount(); ++r) {
        shown << rows->item(r)->text();
        keys << PropertyTreeView::keyOf(rows->index(r, 0));
    }
    QVERIFY(shown.contains("A") && shown.contains("B") && shown.contains("C"));
    QVERIFY(keys.contains("{a}") && keys.contains("{b}") && keys.contains("{c}"));

    // A press 9 pixels from a point of A picks A; 10 pixels does not.
    const QPointF point = property->plotToCanvas(a->curve()->sample(200));
    PlotPicker* picker = w->plotWidget()->getPlotPicker();
    emit picker->mousePressSignal(point + QPointF(0, 10));
    QCOMPARE(a->highlight()->plot(), nullptr);
    QVERIFY(!a->panel());
    emit picker->mousePressSignal(point + QPointF(9, 0));
    QCOMPARE(a->highlight()->plot(), plot);
    QCOMPARE(int(a->highlight()->dataSize()), 401);
    QVERIFY(a->panel());
    QCOMPARE(a->panel()->parentWidget(), property->widgetContainer());
    QCOMPARE(tree->currentText(), QStringLiteral("{a}"));

    // Choosing B in the tree moves the selection to B.
    emit tree->selectedIndex("{b}");
    QCOMPARE(a->highlight()->plot(), nullptr);
    QVERIFY(!a->panel());
    QVERIFY(w->item("{b}")->panel());

    // A panel's own style choice restyles its item.
    auto* panel = qobject_cast<SuperPropertyWidgetExternal*>(w->item("{b}")->panel());
    QVERIFY(panel);
    panel->styleSelector()->setCurrentIndex(1);
    emit panel->styleSelector()->activated(1);
    QCOMPARE(f.node->style("{b}"), 1);
    QCOMPARE(w->item("{b}")->curve()->plot(), plot);
    QCOMPARE(int(w->item("{b}")->curve()->style()), int(QwtPlotCurve::Dots));
    QCOMPARE(w->barChart()->barTitles().size(), 1);     // C alone
    w->close();
}

void TestOverlayWindows::itemTableAndRibbonGroups()
{
    ExternalFixture f;
    QVERIFY(f.gasoline);
    const int groupsBefore = f.page->groupCount();
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QVERIFY(w->plotGroup());
    QVERIFY(w->itemGroup());
    QCOMPARE(w->plotGroup()->title(), QStringLiteral("Plot"));
    QVERIFY(!w->plotWidget()->getSwitchToDataAction()->isEnabled());
    // One table action per item, named after it.
    QAction* showB = actionNamed(w->itemGroup(), "B");
    QVERIFY(showB && actionNamed(w->itemGroup(), "A") && actionNamed(w->itemGroup(), "C"));
    showB->trigger();
    QVERIFY(w->tableView()->isVisible());
    QVERIFY(!w->plotWidget()->isVisible());
    emit w->tableView()->showGraphicsSignal();
    QVERIFY(w->plotWidget()->isVisible());

    w->close();     // deletes the window and its groups
    QTRY_COMPARE(f.page->groupCount(), groupsBefore);
}

void TestOverlayWindows::internalPairsLinesOfTwoMatrices()
{
    NodeProject project;
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&project);
    QVERIFY(gasoline);
    auto* node = new SuperNodeMatrixSubSetPlotInternal("pairs", project.GetSubNode(NodeType::FolderCustomPlots, true));
    node->setName("{p}", "P");
    node->setNodeMatrixX("{p}", plainMatrix(3, 5, 0));
    node->setNodeMatrixY("{p}", gasoline);     // 401 values a row: the shorter X line rules
    node->setName("{q}", "Q");
    node->setIsPlotEachRow("{q}", false);
    node->setNodeMatrixX("{q}", plainMatrix(3, 4, 0));
    node->setNodeMatrixY("{q}", plainMatrix(3, 2, 50));
    node->superProperty("{q}")->setStyle(SuperProperty::Scatter);
    Qtitan::RibbonBar bar;
    Qtitan::RibbonPage* page = bar.addPage("Plot");

    auto* w = new SuperMdiMatrixSubSetPlotInternal(page, node);
    w->resize(900, 600);
    w->show();
    QwtPlot* plot = w->plotWidget()->getPlot();
    SuperInternalMdiPlotItem* p = w->item("{p}");
    SuperInternalMdiPlotItem* q = w->item("{q}");
    QVERIFY(p && q);
    QCOMPARE(p->curve()->plot(), plot);
    QCOMPARE(points(p->curve()), QVector<QPointF>({{0, gasoline->getMat(0, 0)},
                                                   {1, gasoline->getMat(0, 1)},
                                                   {2, gasoline->getMat(0, 2)},
                                                   {3, gasoline->getMat(0, 3)},
                                                   {4, gasoline->getMat(0, 4)}}));
    QCOMPARE(texts(p->xSelector()), QStringList({"R 1", "R 2", "R 3"}));
    QCOMPARE(texts(p->ySelector()), gasoline->getRowNames().first());
    p->xSelector()->setCurrentIndex(2);
    p->ySelector()->setCurrentIndex(5);
    QCOMPARE(p->curve()->sample(1), QPointF(21, gasoline->getMat(5, 1)));
    QCOMPARE(int(p->curve()->style()), int(QwtPlotCurve::Lines));

    // Q: columns, drawn as scatter.
    QCOMPARE(texts(q->xSelector()), QStringList({"C 1", "C 2", "C 3", "C 4"}));
    q->xSelector()->setCurrentIndex(3);
    q->ySelector()->setCurrentIndex(1);
    QCOMPARE(points(q->curve()), QVector<QPointF>({{3, 51}, {13, 61}, {23, 71}}));
    QCOMPARE(int(q->curve()->style()), int(QwtPlotCurve::Dots));
    QVERIFY(q->curve()->symbol());
    QVERIFY(q->xSelector()->minimumWidth() >= 70);

    // The item's table shows its two lines.
    QAction* showQ = actionNamed(w->itemGroup(), "Q");
    QVERIFY(showQ);
    showQ->trigger();
    QVERIFY(w->tableView()->isVisible());
    w->close();
}

void TestOverlayWindows::factoryOpensBothKinds()
{
    WindowFactory factory;
    registerPlotWindows(factory);
    QVERIFY(factory.has(NodeType::CombinedPlotExternal));
    QVERIFY(factory.has(NodeType::CombinedPlotInternal));
    ExternalFixture f;
    QVERIFY(f.gasoline);
    std::unique_ptr<MdiChild> w(factory.create(f.node));
    auto* external = qobject_cast<SuperMdiMatrixSubSetPlotExternal*>(w.get());
    QVERIFY(external);
    QVERIFY(!external->plotGroup());     // the main window gives the page later
    QCOMPARE(external->item("{a}")->curve()->plot(), external->plotWidget()->getPlot());
    external->createRibbonGroups(f.page);
    QVERIFY(external->plotGroup());
    QVERIFY(actionNamed(external->itemGroup(), "A"));

    SuperNodeMatrixSubSetPlotInternal internal("pairs");
    std::unique_ptr<MdiChild> v(factory.create(&internal));
    QVERIFY(qobject_cast<SuperMdiMatrixSubSetPlotInternal*>(v.get()));
}


namespace {
// Types a value into a spin box and confirms it.
void typeInto(QSpinBox* box, int value)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

// The style panels inside an item panel's container.
QList<QWidget*> stylePanels(QWidget* container)
{
    return container->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}
} // namespace

// The item panel of an external overlay holds the style panel of the item's
// plot type, built on the item's record of that type; choosing another type
// redraws the window and swaps the style panel.
void TestOverlayWindows::externalPanelEmbedsTheStylePanelOfItsType()
{
    ExternalFixture f;
    QVERIFY(f.gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QwtPlot* plot = w->plotWidget()->getPlot();
    SuperExternalMdiPlotItem* a = w->item("{a}");
    SuperProperty* style = f.node->superProperty("{a}");
    QwtPlotCurve* curve = a->curve();
    emit w->plotWidget()->getProperty()->propertyTree()->selectedIndex("{a}");
    auto* panel = qobject_cast<SuperPropertyWidgetExternal*>(a->panel());
    QVERIFY(panel);
    QCOMPARE(panel->styleSelector()->count(), 5);
    QCOMPARE(panel->styleSelector()->currentText(), QStringLiteral("Line"));

    // Line: the width reaches the curve and the item's line record.
    auto* line = qobject_cast<LinePropertyWidget*>(panel->stylePanel());
    QVERIFY(line);
    QCOMPARE(line->parentWidget(), panel->container());
    typeInto(line->widthBox(), 5);
    QCOMPARE(curve->pen().width(), 5);
    QCOMPARE(style->lineProperty()->lineWidth, 5);

    // Scatter: the symbol size.
    panel->styleSelector()->setCurrentIndex(SuperProperty::Scatter);
    QCOMPARE(style->style(), int(SuperProperty::Scatter));
    QCOMPARE(int(curve->style()), int(QwtPlotCurve::Dots));
    auto* dot = qobject_cast<DotPropertyWidget*>(panel->stylePanel());
    QVERIFY(dot);
    QCOMPARE(stylePanels(panel->container()).size(), 1);
    typeInto(dot->symbolSizeBox(), 12);
    QCOMPARE(curve->symbol()->size(), QSize(12, 12));
    QCOMPARE(style->dotProperty()->symbolSize, 12);
    dot->symbolFillButton()->setColor(Qt::darkRed);
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::darkRed));

    // Stick: a zero width.
    panel->styleSelector()->setCurrentIndex(SuperProperty::Stick);
    QCOMPARE(int(curve->style()), int(QwtPlotCurve::Sticks));
    auto* stick = qobject_cast<StickPropertyWidget*>(panel->stylePanel());
    QVERIFY(stick);
    typeInto(stick->widthBox(), 0);
    QCOMPARE(curve->pen().width(), 0);
    QCOMPARE(style->stickProperty()->lineWidth, 0);

    // Area: the fill takes the area's alpha.
    panel->styleSelector()->setCurrentIndex(SuperProperty::Area);
    auto* area = qobject_cast<AreaPropertyWidget*>(panel->stylePanel());
    QVERIFY(area);
    style->areaProperty()->brushAlpha = 80;
    area->areaFillButton()->setColor(Qt::yellow);
    QCOMPARE(curve->brush().color(), QColor(255, 255, 0, 80));
    QCOMPARE(style->areaProperty()->brushColor, QColor(255, 255, 0, 80));

    // Bar: the curve leaves the plot for the shared chart; the panel is the
    // bar panel of the item's bar in that chart.
    QwtPlotMultiBarChart* chart = w->barChart();
    panel->styleSelector()->setCurrentIndex(SuperProperty::Bar);
    QCOMPARE(curve->plot(), nullptr);
    auto* barPanel = qobject_cast<BarPropertyWidget*>(panel->stylePanel());
    QVERIFY(barPanel);
    QCOMPARE(stylePanels(panel->container()).size(), 1);
    barPanel->colorButton()->setColor(Qt::darkCyan);
    QCOMPARE(style->barProperty()->barColor, QColor(Qt::darkCyan));
    const QwtColumnSymbol* bar = static_cast<const QwtPlotMultiBarChart*>(chart)->symbol(a->barIndex());
    QVERIFY(bar);
    QCOMPARE(bar->palette().color(QPalette::Window).rgb(), QColor(Qt::darkCyan).rgb());
    QCOMPARE(w->barChart(), chart);
    QCOMPARE(a->barChart(), chart);
    QCOMPARE(chart->barTitles().size(), 3);

    // Back to Line: the kept line record, drawn and shown again.
    panel->styleSelector()->setCurrentIndex(SuperProperty::Line);
    QCOMPARE(curve->plot(), plot);
    QCOMPARE(int(curve->style()), int(QwtPlotCurve::Lines));
    line = qobject_cast<LinePropertyWidget*>(panel->stylePanel());
    QVERIFY(line);
    QCOMPARE(line->widthBox()->value(), 5);
    QCOMPARE(curve->pen().width(), 5);
    QCOMPARE(stylePanels(panel->container()).size(), 1);
    w->close();
}

// One bar chart for the window's life: restyling from the ribbon or from an
// item panel refills it, the items and an open panel keep a live pointer,
// and closing the window deletes it once.
void TestOverlayWindows::barChartOutlivesRestylingAndGoesWithTheWindow()
{
    ExternalFixture f;
    QVERIFY(f.gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(f.page, f.node);
    w->resize(900, 600);
    w->show();
    QPointer<QWidget> window(w);
    QwtPlotMultiBarChart* chart = w->barChart();
    QVERIFY(chart);
    emit w->plotWidget()->getProperty()->propertyTree()->selectedIndex("{b}");
    auto* panel = qobject_cast<SuperPropertyWidgetExternal*>(w->item("{b}")->panel());
    QVERIFY(panel);
    QCOMPARE(panel->styleSelector()->currentIndex(), int(SuperProperty::Bar));

    for (const char* action : {"Line", "Bar", "Area", "Bar"}) {
        actionNamed(w->plotGroup(), action)->trigger();
        QCOMPARE(w->barChart(), chart);
        for (const QString& guid : QStringList{"{a}", "{b}", "{c}"})
            QCOMPARE(w->item(guid)->barChart(), chart);
    }
    // All three are bars now; B is the second.
    QCOMPARE(chart->barTitles().size(), 3);
    QCOMPARE(w->item("{b}")->barIndex(), 1);
    QCOMPARE(panel->styleSelector()->currentIndex(), int(SuperProperty::Bar));
    // The open panel switched through every style and holds one panel at most.
    QVERIFY(stylePanels(panel->container()).size() <= 1);
    panel->styleSelector()->setCurrentIndex(SuperProperty::Stick);
    QCOMPARE(w->barChart(), chart);
    QCOMPARE(chart->barTitles().size(), 2);
    QCOMPARE(chart->plot(), w->plotWidget()->getPlot());
    w->close();     // items, panels and the chart go once (checked by the sanitizer)
    QTRY_VERIFY(!window);
}

// The internal overlay's item panel: the scatter panel for an item drawn as
// scatter, nothing for one drawn as lines.
void TestOverlayWindows::internalPanelShowsScatterOnly()
{
    NodeProject project;
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&project);
    QVERIFY(gasoline);
    auto* node = new SuperNodeMatrixSubSetPlotInternal("pairs", project.GetSubNode(NodeType::FolderCustomPlots, true));
    node->setName("{p}", "P");
    node->setNodeMatrixX("{p}", gasoline);
    node->setNodeMatrixY("{p}", gasoline);
    node->setName("{q}", "Q");
    node->setNodeMatrixX("{q}", gasoline);
    node->setNodeMatrixY("{q}", gasoline);
    node->superProperty("{q}")->setStyle(SuperProperty::Scatter);
    auto* w = new SuperMdiMatrixSubSetPlotInternal(nullptr, node);
    w->resize(900, 600);
    w->show();
    PropertyTreeView* tree = w->plotWidget()->getProperty()->propertyTree();

    emit tree->selectedIndex("{p}");
    auto* linePanel = qobject_cast<SuperPropertyWidgetInternal*>(w->item("{p}")->panel());
    QVERIFY(linePanel);
    QVERIFY(!linePanel->stylePanel());
    QVERIFY(stylePanels(linePanel->container()).isEmpty());

    emit tree->selectedIndex("{q}");
    QVERIFY(!w->item("{p}")->panel());
    auto* scatterPanel = qobject_cast<SuperPropertyWidgetInternal*>(w->item("{q}")->panel());
    QVERIFY(scatterPanel);
    auto* dot = qobject_cast<DotPropertyWidget*>(scatterPanel->stylePanel());
    QVERIFY(dot);
    QwtPlotCurve* curve = w->item("{q}")->curve();
    dot->shapeBox()->setFocus();
    QTest::keyClick(dot->shapeBox(), Qt::Key_End);
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Hexagon);
    QCOMPARE(node->superProperty("{q}")->dotProperty()->symbolStyle, 14);
    w->close();
}

// The axes take the range of what is drawn, as soon as the window shows; a
// missing value is left out rather than spoiling the range.
void TestOverlayWindows::axesFitTheLines()
{
    NodeProject project;
    NodeMatrix* gasoline = TestFixtures::loadGasoline(&project);
    QVERIFY(gasoline);
    // Below zero, as absorbance differences are, with a missing value.
    arma::mat values = -0.05 * *gasoline->getMat() - 0.02;
    values(0, 0) = arma::datum::nan;
    QVERIFY(gasoline->setMat(values));
    auto* node = new SuperNodeMatrixSubSetPlotExternal("one", project.GetSubNode(NodeType::FolderCustomPlots, true));
    node->setName("{a}", "A");
    node->setNodeMatrix("{a}", gasoline);
    auto* w = new SuperMdiMatrixSubSetPlotExternal(nullptr, node);
    w->resize(900, 600);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, kPatientMs));
    QwtPlot* plot = w->plotWidget()->getPlot();
    plot->replot();
    const QVector<double> y = rowOf(gasoline, 0, 1, 400);
    const double lo = *std::min_element(y.begin(), y.end()), hi = *std::max_element(y.begin(), y.end());
    const QwtScaleDiv yDiv = plot->axisScaleDiv(QwtPlot::yLeft);
    QVERIFY2(yDiv.lowerBound() <= lo && yDiv.upperBound() >= hi && yDiv.upperBound() - yDiv.lowerBound() < 10 * (hi - lo),
             qPrintable(QStringLiteral("y axis %1..%2 for data %3..%4")
                            .arg(yDiv.lowerBound()).arg(yDiv.upperBound()).arg(lo).arg(hi)));
    const QwtScaleDiv xDiv = plot->axisScaleDiv(QwtPlot::xBottom);
    QVERIFY(xDiv.lowerBound() <= 1 && xDiv.upperBound() >= 400 && xDiv.upperBound() < 1000);
    QCOMPARE(int(w->item("{a}")->curve()->dataSize()), 400);     // the missing value is no point
    w->close();
}
QTEST_MAIN(TestOverlayWindows)
#include "test_overlaywindows.moc"
