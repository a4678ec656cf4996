// The canvas and legend panels of the property editor on a gasoline line
// plot: colours, grid lines, antialiasing, the legend's visibility and
// place, each reaching the live plot and the node's records, and the records
// going with the project file.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_legend.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_legenditem.h>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/LegendProperty.h"
#include "plot2d/properties/CanvasPropertyWidget.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/colours/ColorPickerItem.h"
#include "plot2d/colours/ColorPickerPopup.h"
#include "plot2d/properties/LegendPropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"

using namespace KVB::Interfaces;

namespace {

// Chooses a colour of the button's grid as a user does.
void pickColor(ColorButton* button, const QString& name)
{
    // A failed check here ends only this helper, not the calling test, which runs on to its own
    // comparisons. The popup has to be visible first, since the cells are clicked as widgets
    // inside it.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->popup()->isVisible());
    for (ColorPickerItem* item : button->popup()->items())
        if (item->text() == name) {
            // Names are compared exactly, so "Yellow" does not match "Light Yellow". The return
            // after the click keeps the loop from going on over the cells once the popup has taken
            // the choice.
            QTest::mouseClick(item, Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no colour ") + name));
}

// Chooses an entry of a combo box through its list, as a user does.
void choose(QComboBox* box, int index)
{
    // The list opens with the current entry highlighted, so the number of key presses is the
    // distance from there. From 0 to 5 this sends five Downs and no Up, from 3 to 0 three Ups, and
    // for the current entry only Return.
    box->showPopup();
    QAbstractItemView* view = box->view();
    QVERIFY(view->isVisible());
    view->setFocus();
    const int from = box->currentIndex();
    for (int i = from; i < index; ++i)
        QTest::keyClick(view, Qt::Key_Down);
    for (int i = index; i < from; ++i)
        QTest::keyClick(view, Qt::Key_Up);
    // The arrow keys only move the highlight in the open list; Return is what makes the entry
    // current, so nothing reaches the panel before this line. An index beyond the list stops at
    // its end and fails the comparison below.
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(box->currentIndex(), index);
}

QwtPlotGrid* gridOf(QwtPlot* plot)
{
    // The loop is a short way to take the first entry or fall through to null. The cast holds
    // because itemList() filters by the grid's rtti value.
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotGrid))
        return static_cast<QwtPlotGrid*>(item);
    return nullptr;
}

int legendItemsOn(QwtPlot* plot)
{
    // Counts legends drawn inside the canvas as plot items. A legend outside the canvas is a
    // widget reached through plot->legend() and does not count here, so the tests check the two
    // separately.
    return plot->itemList(QwtPlotItem::Rtti_PlotLegend).size();
}

template <class W>
W* child(QWidget* panel, const char* name)
{
    // Finds a descendant at any depth by object name and type. It gives null when either does not
    // match, and the callers use the result unchecked, so renaming a control in a panel means
    // renaming it here too.
    return panel->findChild<W*>(QString::fromLatin1(name));
}

} // namespace

// Each test gets a new project, plot node and shown plot widget from init(), so a change to a
// record never carries over to the next test. Most tests build a panel themselves on the live
// plot, work it with mouse and keys, compare the plot with the node's record, and delete the panel
// before cleanup() takes the plot away.
class TestCanvasLegendPanels : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // No user colours of this machine in the colour buttons.
        QVERIFY(m_settingsDir.isValid());
        // Set once before the first init(), because a QSettings path only affects objects created
        // afterwards.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void init()
    {
        m_project.reset(new NodeProject);
        NodeMatrix* gasoline = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(gasoline);
        // The first twelve rows are drawn as lines, one curve per row; the antialiasing test
        // counts on at least twelve curves.
        m_node = new NodeMatrixSubSetPlot(QStringLiteral("plot"), PlotRowFirst, PlotLine, gasoline,
                                          gasoline->getRowGUIDs().mid(0, 12), gasoline->getColGUIDs(), gasoline);
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        CanvasProperty* c = m_node->getCanvasProperty();
        // The two grid colours differ, so a panel that mixed up the major and minor level would
        // fail. Minor lines are switched on for X only, which gives the tests one checked and one
        // unchecked minor box. All this is set before the plot widget is built, so that the plot
        // starts from these records.
        c->majorGridColor = QColor("#102030");
        c->minorGridColor = QColor("#405060");
        c->minorGridXEnabled = true;
        m_widget.reset(new QwtPlotEx(m_node, nullptr));
        m_widget->resize(900, 600);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get(), kPatientMs));
        m_plot = m_widget->getPlot();
        m_grid = gridOf(m_plot);
        // A failure in init() skips the test function, so the tests can use m_grid without
        // checking it again.
        QVERIFY(m_grid);
        // The dialog's own container for panels is handed to the panels the tests build, so they
        // get the same size as in the editor.
        m_area = m_widget->getProperty()->widgetContainer();
        m_widget->getProperty()->show();
    }

    void cleanup()
    {
        // The widget was built on m_node, which lives in the project, so it has to go first.
        // m_node, m_plot, m_grid and m_area are left dangling until the next init() sets them.
        m_widget.reset();
        m_project.reset();
    }

    // The dialog's first panel (the canvas, built before the dialog was laid
    // out) fills the panel area once shown, so its grid groups show their
    // boxes; a resized dialog takes its panel along.
    void panelsFillThePanelArea()
    {
        Property* dialog = m_widget->getProperty();
        // Sizes are only meaningful once the dialog has been shown and laid out.
        QVERIFY(QTest::qWaitForWindowExposed(dialog, kPatientMs));
        QWidget* panel = dialog->currentPanel();
        QVERIFY(qobject_cast<CanvasPropertyWidget*>(panel));
        QCOMPARE(panel->size(), m_area->size());
        const QList<QGroupBox*> groups = panel->findChildren<QGroupBox*>();
        for (QGroupBox* g : groups)
            QVERIFY2(g->height() >= g->minimumSizeHint().height(), qPrintable(QStringLiteral("%1: %2 < %3").arg(g->title()).arg(g->height()).arg(g->minimumSizeHint().height())));
        dialog->resize(dialog->width() + 120, dialog->height() + 80);
        // The new size travels through resize events, so the comparison is retried while the event
        // loop runs.
        QTRY_COMPARE(panel->size(), m_area->size());
        // Every row's panel fits the area of the dialog's first size.
        dialog->resize(600, 460);
        QStandardItemModel* model = dialog->propertyTree()->itemModel();
        // Starting at the first row, the wildcard with no limit on hits (-1) and the recursive
        // flag collects the rows of all levels, not just the top one.
        const QModelIndexList rows = model->match(model->index(0, 0), Qt::DisplayRole, QStringLiteral("*"), -1,
                                                  Qt::MatchWildcard | Qt::MatchRecursive);
        // Guards the loop below, which would pass without checking anything if the match came back
        // empty.
        QVERIFY(rows.size() > 6);
        for (const QModelIndex& row : rows) {
            dialog->propertyTree()->setCurrentIndex(row);
            QWidget* shown = dialog->currentPanel();
            // A row may have no panel of its own; there is nothing to measure then.
            if (!shown)
                continue;
            QTRY_COMPARE(shown->size(), m_area->size());
            QVERIFY2(shown->minimumSizeHint().height() <= m_area->height(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(row.data().toString())
                                    .arg(shown->minimumSizeHint().height()).arg(m_area->height())));
        }
    }

    // Building the panel changes and emits nothing; it shows the record.
    void canvasPanelShowsTheRecord()
    {
        // A copy, not a pointer: the record is live, and a pointer to it would compare the record
        // with itself after the panel is built.
        const CanvasProperty before = *m_node->getCanvasProperty();
        const QPen majorPen = m_grid->majorPen();
        auto* panel = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        // Compared at once and without retries, since the panel must take the area's size while it
        // is being built.
        QCOMPARE(panel->size(), m_area->size());
        QVERIFY(panel->isEnabled());
        const CanvasProperty* c = m_node->getCanvasProperty();
        QCOMPARE(child<ColorButton>(panel, "majorColor")->color(), QColor("#102030"));
        QCOMPARE(child<ColorButton>(panel, "minorColor")->color(), QColor("#405060"));
        QCOMPARE(child<ColorButton>(panel, "borderColor")->color(), before.borderColor);
        QCOMPARE(child<ColorButton>(panel, "backgroundColor")->color(), before.backgroundColor);
        QCOMPARE(child<QComboBox>(panel, "majorStyle")->currentIndex(), before.majorGridStyle);
        QCOMPARE(child<QSpinBox>(panel, "minorWidth")->value(), before.minorGridWidth);
        QVERIFY(child<QCheckBox>(panel, "minorX")->isChecked());
        QVERIFY(!child<QCheckBox>(panel, "minorY")->isChecked());
        QCOMPARE(c->majorGridColor, before.majorGridColor);
        QCOMPARE(c->minorGridColor, before.minorGridColor);
        QCOMPARE(c->majorGridStyle, before.majorGridStyle);
        QCOMPARE(c->antialiased, before.antialiased);
        // Filling the controls from the record could fire their change handlers; the unchanged pen
        // shows that none of this reached the grid.
        QCOMPARE(m_grid->majorPen(), majorPen);
        delete panel;
    }

    // The four colours: chosen in their grids, applied and stored.
    void canvasColours()
    {
        auto* panel = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        const CanvasProperty* c = m_node->getCanvasProperty();
        pickColor(child<ColorButton>(panel, "backgroundColor"), "Light Yellow");
        QCOMPARE(m_plot->canvasBackground().color(), QColor("#FFFF80"));
        QCOMPARE(c->backgroundColor, QColor("#FFFF80"));
        pickColor(child<ColorButton>(panel, "borderColor"), "Navy");
        // The border colour is held in the Window role of the plot's palette, not in the canvas
        // background.
        QCOMPARE(m_plot->palette().color(QPalette::Window), QColor(Qt::darkBlue));
        QCOMPARE(c->borderColor, QColor(Qt::darkBlue));
        pickColor(child<ColorButton>(panel, "majorColor"), "Red");
        QCOMPARE(m_grid->majorPen().color(), QColor(Qt::red));
        QCOMPARE(c->majorGridColor, QColor(Qt::red));
        // The minor pen still has the colour from init(), so setting the major colour touched one
        // level only. The check after the minor colour is chosen covers the other direction.
        QCOMPARE(m_grid->minorPen().color(), QColor("#405060"));
        pickColor(child<ColorButton>(panel, "minorColor"), "Green");
        QCOMPARE(m_grid->minorPen().color(), QColor(Qt::green));
        QCOMPARE(c->minorGridColor, QColor(Qt::green));
        QCOMPARE(c->majorGridColor, QColor(Qt::red));
        delete panel;
    }

    // Style and width of both grid levels; style index 5 is custom dash.
    void gridStyleAndWidth_data()
    {
        QTest::addColumn<bool>("major");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("penStyle");
        // In these rows the pen style is the combo index plus one, as Qt numbers its styles from
        // SolidLine = 1: index 0 gives 1, index 3 gives DashDotLine = 4 and index 5 gives
        // CustomDashLine = 6.
        QTest::newRow("major custom dash") << true << 5 << int(Qt::CustomDashLine);
        QTest::newRow("major solid") << true << 0 << int(Qt::SolidLine);
        QTest::newRow("minor dash dot") << false << 3 << int(Qt::DashDotLine);
    }

    void gridStyleAndWidth()
    {
        QFETCH(bool, major);
        QFETCH(int, style);
        QFETCH(int, penStyle);
        auto* panel = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        const CanvasProperty* c = m_node->getCanvasProperty();
        // Asks the grid anew on each call. A pen stored once would be a copy and would not show
        // later changes.
        auto pen = [&] { return major ? m_grid->majorPen() : m_grid->minorPen(); };
        // Taken before any change, to show at the end that neither style nor width replaced the
        // colour.
        const QColor colour = pen().color();
        choose(child<QComboBox>(panel, major ? "majorStyle" : "minorStyle"), style);
        QCOMPARE(int(pen().style()), penStyle);
        QCOMPARE(major ? c->majorGridStyle : c->minorGridStyle, style);
        QSpinBox* width = child<QSpinBox>(panel, major ? "majorWidth" : "minorWidth");
        width->setFocus();
        // Six single steps from 0 or higher would go past 5, so ending at 5 also shows that the
        // box stops there.
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(width, Qt::Key_Up);
        QCOMPARE(width->value(), 5);
        QCOMPARE(pen().widthF(), 5.0);
        // Style, width and colour share one pen, so a new width must leave the style chosen before
        // in place.
        QCOMPARE(int(pen().style()), penStyle);
        QCOMPARE(pen().color(), colour);
        QCOMPARE(major ? c->majorGridWidth : c->minorGridWidth, 5);
        delete panel;
    }

    // Switching a major direction off hides its lines and disables the minor
    // box of that direction, whose state and record stay.
    void gridDirections()
    {
        auto* panel = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        const CanvasProperty* c = m_node->getCanvasProperty();
        auto* majorX = child<QCheckBox>(panel, "majorX");
        auto* minorX = child<QCheckBox>(panel, "minorX");
        auto* minorY = child<QCheckBox>(panel, "minorY");
        // The starting state the key presses rely on: Space toggles, so a box that began unchecked
        // would turn every expectation below round.
        QVERIFY(m_grid->xEnabled());
        QVERIFY(m_grid->xMinEnabled());
        QTest::keyClick(majorX, Qt::Key_Space);
        QVERIFY(!m_grid->xEnabled());
        QVERIFY(!c->majorGridXEnabled);
        QVERIFY(!minorX->isEnabled());
        // The minor box is disabled but keeps its check mark, so switching the major lines on
        // again brings back the former choice.
        QVERIFY(minorX->isChecked());
        QVERIFY(c->minorGridXEnabled);
        QVERIFY(m_grid->yEnabled());
        QVERIFY(minorY->isEnabled());
        QTest::keyClick(majorX, Qt::Key_Space);
        QVERIFY(m_grid->xEnabled());
        QVERIFY(minorX->isEnabled());
        // Y starts with its minor lines off and X with them on, so these two presses cover
        // switching on and switching off.
        QTest::keyClick(minorY, Qt::Key_Space);
        QVERIFY(m_grid->yMinEnabled());
        QVERIFY(c->minorGridYEnabled);
        QTest::keyClick(minorX, Qt::Key_Space);
        QVERIFY(!m_grid->xMinEnabled());
        QVERIFY(!c->minorGridXEnabled);
        delete panel;
    }

    // Antialiasing reaches every series item, whatever its kind, and the
    // record always follows the box, also with nobody listening.
    void antialiasing()
    {
        Property* dialog = m_widget->getProperty();
        auto* panel = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        // The panel only announces the new state; the dialog's slot passes it to the curves. A
        // panel built by hand has no such connection, so the test makes it.
        connect(panel, &CanvasPropertyWidget::renderAntialiasedSignals, dialog, &Property::renderAntialiasedSlot);
        QSignalSpy forwarded(panel, &CanvasPropertyWidget::renderAntialiasedSignals);
        auto* box = child<QCheckBox>(panel, "antialiased");
        // The series the plot drew (not the picker's handle curve).
        const QList<QwtPlotCurve*> curves = dialog->seriesList(PlotState::KindLine);
        QVERIFY(curves.size() >= 12);
        QTest::keyClick(box, Qt::Key_Space);
        QCOMPARE(forwarded.count(), 1);
        // The signal carries the check state as an int, so a checked box sends 2 rather than 1.
        QCOMPARE(forwarded.first().first().toInt(), int(Qt::Checked));
        QVERIFY(m_node->getCanvasProperty()->antialiased);
        for (QwtPlotItem* item : curves)
            QVERIFY(item->testRenderHint(QwtPlotItem::RenderAntialiased));
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!m_node->getCanvasProperty()->antialiased);
        for (QwtPlotItem* item : curves)
            QVERIFY(!item->testRenderHint(QwtPlotItem::RenderAntialiased));
        delete panel;

        // This panel has no connection. The record was left false by the second key press above,
        // so true here can only have been written by the panel itself.
        auto* alone = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        QTest::keyClick(child<QCheckBox>(alone, "antialiased"), Qt::Key_Space);
        QVERIFY(m_node->getCanvasProperty()->antialiased);
        delete alone;
    }

    // Hiding the legend deletes it, empties both pointers and unchecks the
    // plot widget's action; showing it builds it again.
    void legendVisibility()
    {
        LegendProperty* l = m_node->getLegendProperty();
        QVERIFY(l->visible && l->outside);
        QVERIFY(m_plot->legend());
        auto* panel = new LegendPropertyWidget(m_node, m_plot, m_widget->getProperty(), m_area);
        // Gives the panel the action it has to keep in step; the checks on legendAction() below
        // depend on this call.
        panel->setLegendAction(m_widget->legendAction());
        auto* visible = child<QGroupBox>(panel, "visible");
        QVERIFY(visible->isChecked());
        QCOMPARE(child<QComboBox>(panel, "location")->currentIndex(), 0);
        QCOMPARE(child<QComboBox>(panel, "direction")->currentIndex(), l->position);

        QTest::keyClick(visible, Qt::Key_Space);
        QVERIFY(!visible->isChecked());
        QVERIFY(!l->visible);
        // One of the two pointers is set while a legend is shown, depending on its place. Both
        // must be null once it is gone, or later code would reach a deleted legend.
        QVERIFY(!l->legendWidget && !l->legendItem);
        QVERIFY(!m_plot->legend());
        QCOMPARE(legendItemsOn(m_plot), 0);
        QVERIFY(!m_widget->legendAction()->isChecked());
        // An unchecked checkable group box disables its children, so no place can be chosen for a
        // hidden legend.
        QVERIFY(!child<QComboBox>(panel, "direction")->isEnabled());

        QTest::keyClick(visible, Qt::Key_Space);
        QVERIFY(l->visible);
        QVERIFY(l->legendWidget);
        QCOMPARE(m_plot->legend(), static_cast<QwtAbstractLegend*>(l->legendWidget));
        QVERIFY(m_widget->legendAction()->isChecked());
        delete panel;
        QVERIFY(m_plot->legend());     // the legend outlives the panel
    }

    // Inside the canvas: an edge, then the other axis makes a corner; back
    // outside a checkable legend at the chosen side.
    void legendPlaces()
    {
        LegendProperty* l = m_node->getLegendProperty();
        auto* panel = new LegendPropertyWidget(m_node, m_plot, m_widget->getProperty(), m_area);
        auto* location = child<QComboBox>(panel, "location");
        auto* direction = child<QComboBox>(panel, "direction");

        // Location 1 is inside the canvas, 0 outside. Moving inside replaces the legend widget by
        // a plot item, so legendWidget becomes null and legendItem is set.
        choose(location, 1);
        QVERIFY(!l->outside);
        QVERIFY(!l->legendWidget);
        QVERIFY(!m_plot->legend());
        QVERIFY(l->legendItem);
        QCOMPARE(legendItemsOn(m_plot), 1);
        QCOMPARE(l->legendItem->borderPen().color(), QColor(Qt::gray));

        const struct
        {
            int direction;
            // Directions are 0 left, 1 right, 2 bottom and 3 top. Each choice sets one axis and
            // keeps the other, so the order of the steps matters: top with the right side from
            // before, then left keeps top, bottom keeps left, and right keeps bottom.
            Qt::Alignment alignment;
        } steps[] = {{3, Qt::AlignTop | Qt::AlignRight},
                     {0, Qt::AlignTop | Qt::AlignLeft},
                     {2, Qt::AlignBottom | Qt::AlignLeft},
                     {1, Qt::AlignBottom | Qt::AlignRight}};
        for (const auto& s : steps) {
            choose(direction, s.direction);
            QVERIFY(l->legendItem);
            QCOMPARE(l->legendItem->alignment(), s.alignment);
            QCOMPARE(l->legendItem->plot(), m_plot);
            // Still exactly one item after each move, so no former legend stays behind on the
            // canvas.
            QCOMPARE(legendItemsOn(m_plot), 1);
            QCOMPARE(l->position, s.direction);
        }
        // The last vertical choice was bottom (2) and the last horizontal one right (1); the
        // record keeps both, while position holds only the latest choice.
        QCOMPARE(l->verticalCorner, 2);
        QCOMPARE(l->horizontalCorner, 1);

        // Chosen while still inside, so that the move outside has to take its side from the
        // direction: 2 becomes BottomLegend.
        choose(direction, 2);
        choose(location, 0);
        QVERIFY(l->outside);
        QVERIFY(!l->legendItem);
        QCOMPARE(legendItemsOn(m_plot), 0);
        auto* legend = qobject_cast<QwtLegend*>(m_plot->legend());
        QVERIFY(legend);
        QCOMPARE(static_cast<QwtLegend*>(l->legendWidget), legend);
        QCOMPARE(m_plot->plotLayout()->legendPosition(), QwtPlot::BottomLegend);
        // The legend was built anew on the way out, so its checkable mode has to be set again for
        // it.
        QCOMPARE(legend->defaultItemMode(), QwtLegendData::Checkable);
        delete panel;
    }

    // The plot widget's legend switch keeps the shown panel in step, and the
    // legend comes back as the panel places it.
    void legendSwitchOfThePlot()
    {
        LegendProperty* l = m_node->getLegendProperty();
        // The panel as the editor shows it for the "Legend" row.
        m_widget->getProperty()->showSelectedWidget(QStringLiteral("Legend"));
        // This panel belongs to the dialog, which is why the test does not delete it.
        auto* panel = qobject_cast<LegendPropertyWidget*>(m_widget->getProperty()->legendPanel());
        QVERIFY(panel);
        choose(child<QComboBox>(panel, "location"), 1);
        // Two choices are needed for a known corner: 3 sets the top, then 0 sets the left and
        // keeps the top. The legend must return to this corner after being switched off and on.
        choose(child<QComboBox>(panel, "direction"), 3);
        choose(child<QComboBox>(panel, "direction"), 0);

        m_widget->legendAction()->trigger();
        QVERIFY(!child<QGroupBox>(panel, "visible")->isChecked());
        QVERIFY(!l->visible);
        QVERIFY(!l->legendItem && !l->legendWidget);
        QCOMPARE(legendItemsOn(m_plot), 0);
        QVERIFY(!m_widget->legendAction()->isChecked());

        m_widget->legendAction()->trigger();
        QVERIFY(child<QGroupBox>(panel, "visible")->isChecked());
        QVERIFY(l->visible);
        // It comes back as a plot item inside the canvas, not as the widget the plot started with.
        QVERIFY(l->legendItem);
        QCOMPARE(legendItemsOn(m_plot), 1);
        QCOMPARE(l->legendItem->alignment(), Qt::AlignTop | Qt::AlignLeft);
        QVERIFY(m_widget->legendAction()->isChecked());
    }

    // Without a plot node (so without records) both panels are disabled and
    // leave the plot alone.
    void withoutRecords()
    {
        const QPen majorPen = m_grid->majorPen();
        auto* canvas = new CanvasPropertyWidget(nullptr, m_plot, m_grid, m_area);
        auto* legend = new LegendPropertyWidget(nullptr, m_plot, nullptr, m_area);
        QVERIFY(!canvas->isEnabled());
        QVERIFY(!legend->isEnabled());
        // A disabled panel takes no user input, so the slot is called directly to show that it
        // also leaves the legend alone when there is no record.
        legend->visibleChanged(false);
        QVERIFY(m_plot->legend());
        QCOMPARE(m_grid->majorPen(), majorPen);
        delete canvas;
        delete legend;
    }

    // The records go with the project file.
    void recordsGoWithTheProjectFile()
    {
        auto* canvas = new CanvasPropertyWidget(m_node, m_plot, m_grid, m_area);
        pickColor(child<ColorButton>(canvas, "backgroundColor"), "Light Cyan");
        pickColor(child<ColorButton>(canvas, "majorColor"), "Orange");
        choose(child<QComboBox>(canvas, "minorStyle"), 4);
        // Both boxes start opposite to what is expected after reading: majorY goes from on to off,
        // antialiased from off to on. Values left at their defaults would not show that they were
        // saved.
        QTest::keyClick(child<QCheckBox>(canvas, "majorY"), Qt::Key_Space);
        QTest::keyClick(child<QCheckBox>(canvas, "antialiased"), Qt::Key_Space);
        auto* legend = new LegendPropertyWidget(m_node, m_plot, m_widget->getProperty(), m_area);
        choose(child<QComboBox>(legend, "location"), 1);
        choose(child<QComboBox>(legend, "direction"), 2);
        delete canvas;
        delete legend;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("panels.nzk"));
        QVERIFY(ProjectFile::save(m_project.get(), path).ok());
        // Closes the first plot before the file is read, so what follows rests on the file alone.
        // The reset in cleanup() then finds an empty pointer and does nothing.
        m_widget.reset();
        ProjectFile::Result result;
        std::unique_ptr<NodeProject> reopened = ProjectFile::read(path, &result);
        QVERIFY(reopened);
        NodeMatrixSubSetPlot* node = nullptr;
        // A failed cast sets node back to null, so after a loop without a hit the check below
        // fails instead of using a wrong node.
        for (NodeBase* n : reopened->GetChildrenAll())
            if ((node = qobject_cast<NodeMatrixSubSetPlot*>(n)))
                break;
        QVERIFY(node);
        const CanvasProperty* c = node->getCanvasProperty();
        QCOMPARE(c->backgroundColor, QColor("#80FFFF"));
        QCOMPARE(c->majorGridColor, QColor("#FF8000"));
        QCOMPARE(c->minorGridStyle, 4);
        QVERIFY(!c->majorGridYEnabled);
        QVERIFY(c->antialiased);
        const LegendProperty* l = node->getLegendProperty();
        QVERIFY(!l->outside);
        QVERIFY(l->visible);
        QCOMPARE(l->position, 2);
        QCOMPARE(l->verticalCorner, 2);

        // Declared after the reopened project and therefore destroyed before it, so the plot never
        // outlives its node.
        QwtPlotEx again(node, nullptr);
        again.resize(900, 600);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again, kPatientMs));
        QCOMPARE(again.getPlot()->canvasBackground().color(), QColor("#80FFFF"));
        QwtPlotGrid* grid = gridOf(again.getPlot());
        QVERIFY(grid);
        QCOMPARE(grid->majorPen().color(), QColor("#FF8000"));
        QVERIFY(!grid->yEnabled());
        // One item on the canvas shows that the new plot built the legend inside, as the record
        // says.
        QCOMPARE(legendItemsOn(again.getPlot()), 1);
    }

private:
    QTemporaryDir m_settingsDir;
    // Members are destroyed in reverse order, so m_widget, declared later, goes before the project
    // here as well.
    std::unique_ptr<NodeProject> m_project;
    NodeMatrixSubSetPlot* m_node = nullptr;
    std::unique_ptr<QwtPlotEx> m_widget;
    QwtPlot* m_plot = nullptr;
    QwtPlotGrid* m_grid = nullptr;
    QWidget* m_area = nullptr;
};

// The generated .moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestCanvasLegendPanels)
#include "test_canvaslegendpanels.moc"
