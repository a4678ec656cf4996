// The style panels of one curve (line, area, stick, scatter) on gasoline
// plots: built from the curve's record, driven like a user drives them,
// each change reaching the live curve, its symbol and the record; the
// shape box and its icons; colour synchronisation; a curve without record;
// a line record kept through saving and reopening the project.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include <memory>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/StickProperty.h"
#include "plot2d/properties/AreaPropertyWidget.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/LinePropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/StickPropertyWidget.h"
#include "plot2d/properties/SymbolShapeBox.h"
#include "qwtext/GuidTag.h"

using namespace KVB::Interfaces;

namespace {

// Curve types of the plot node.
enum { Line = 0, Scatter = 1, Area = 3, Stick = 4 };

// A gasoline plot of its first three spectra, drawn in a shown widget.
struct GasolinePlot
{
    // Destruction runs in reverse order of declaration: the widget goes first, while the project
    // and the node it was built on still exist. Keep the project declared before the widget.
    std::unique_ptr<NodeProject> project;
    // Stays null when the gasoline data cannot be loaded. The widget is null then as well, so a
    // test checks the node before it calls curve(), area() or property(), which go through the
    // widget.
    NodeMatrixSubSetPlot* node = nullptr;
    std::unique_ptr<QwtPlotEx> widget;

    GasolinePlot(int curveType) : project(new NodeProject)
    {
        NodeMatrix* gasoline = TestFixtures::loadGasoline(project.get());
        if (!gasoline)
            return;
        // mid(0, 3) takes the first three row GUIDs and all columns, so the curve indexes 0 to 2
        // are usable in the tests.
        node = new NodeMatrixSubSetPlot(QStringLiteral("plot"), 0, curveType, gasoline,
                                        gasoline->getRowGUIDs().mid(0, 3), gasoline->getColGUIDs(), gasoline);
        show();
    }
    // A plot of a node that already exists (a reopened one).
    GasolinePlot(std::unique_ptr<NodeProject> p, NodeMatrixSubSetPlot* n) : project(std::move(p)), node(n) { show(); }

    // Builds the widget from the node and waits until the window is exposed, because the panels
    // are later placed inside it and need focus, key presses and mouse clicks to arrive.
    void show()
    {
        widget.reset(new QwtPlotEx(node, nullptr));
        widget->resize(800, 500);
        widget->show();
        QTest::qWaitForWindowExposed(widget.get(), kPatientMs);
    }
    Property* property() const { return widget->getProperty(); }
    QWidget* area() const { return property()->widgetContainer(); }
    // Finds the curve in two steps: the i-th GUID of the node, then the series of that kind under
    // this GUID. value() answers a missing index or key with a default, so the result is null
    // rather than a crash; the cast also gives null for a plot item that is no curve.
    QwtPlotCurve* curve(int kind, int i = 0) const
    {
        const QString guid = node->getGUIDs().value(i);
        return dynamic_cast<QwtPlotCurve*>(property()->m_series.value(kind).value(guid));
    }
};

// Types a value into a spin box and confirms it.
void typeInto(QSpinBox* box, int value)
{
    box->setFocus();
    // Selecting the old text makes the digits replace it. Without that, typing 4 into a box
    // showing 1 could give 14 or 41. Enter then commits the text as a user would.
    box->selectAll();
    QTest::keyClicks(box, QString::number(value));
    QTest::keyClick(box, Qt::Key_Enter);
}

void click(QCheckBox* box)
{
    // A check box reacts only on its indicator and label, not on empty space to the right. The
    // default click position is the centre, which misses when the box is stretched wide, so the
    // click goes 6 pixels from the left edge at half height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
}

QColor pixelOf(const QIcon& icon, int x, int y)
{
    // Coordinates refer to a 16 by 16 image: (8, 8) lies in the middle of the shape, (0, 0) is the
    // corner outside it.
    return icon.pixmap(16, 16).toImage().pixelColor(x, y);
}

} // namespace

class TestCurvePanels : public QObject
{
    Q_OBJECT
private slots:
    void shapeBoxListsTheQwtStyles();
    void linePanelStylesCurveAndRecord();
    void lineSymbolSurvivesSaveAndReopen();
    void lineSymbolOffGreysTheGroup();
    void areaColourSynchronisation();
    // QtTest pairs the _data slot with the slot of the same name and runs the test once for each
    // row. Renaming one means renaming the other.
    void stickAcceptsZeroAndRangesStopAtTheirEnds_data();
    void stickAcceptsZeroAndRangesStopAtTheirEnds();
    void scatterPanelRecoloursOnlyItsLabels();
    void curveWithoutRecordGivesAnEmptyPanel();
};

// The index in the box doubles as the QwtSymbol style number, which the panels also write into the
// record. The order of entries is therefore part of the stored data, not just a matter of display.
void TestCurvePanels::shapeBoxListsTheQwtStyles()
{
    SymbolShapeBox box;
    QCOMPARE(box.count(), 15);
    QCOMPARE(box.itemText(0), QStringLiteral("Ellipse"));
    QCOMPARE(box.itemText(3), QStringLiteral("Triangle"));
    QCOMPARE(box.itemText(12), QStringLiteral("Star(Style 1)"));
    QCOMPARE(box.itemText(14), QStringLiteral("Hexagon"));
    // Pins the Qwt numbers themselves: a record holding 14 must still mean Hexagon and 3 must
    // still mean Triangle.
    QCOMPARE(int(QwtSymbol::Hexagon), 14);
    QCOMPARE(int(QwtSymbol::Triangle), 3);
    // Every entry has its image (the resource is there).
    for (int i = 0; i < box.count(); ++i)
        QVERIFY2(!box.itemData(i).value<QPixmap>().isNull(), qPrintable(box.itemText(i)));

    // Recolouring paints the shape and keeps the white background clear.
    box.recolour(Qt::red);
    const QColor centre = pixelOf(box.itemIcon(1), 8, 8);     // rectangle
    QCOMPARE(centre, QColor(Qt::red));
    QCOMPARE(pixelOf(box.itemIcon(1), 0, 0).alpha(), 0);
    // The uncoloured image is kept for the next colour.
    box.recolour(Qt::green);
    // Green is checked on another entry than red was, the last one, so a recolouring that reached
    // only some entries would show.
    QCOMPARE(pixelOf(box.itemIcon(14), 8, 8), QColor(Qt::green));
}

// Walks one line panel through width, colour, symbol, size and synchronisation. The steps build on
// each other: the red fill set in the record at the start is what the synchronisation copies
// later, so their order matters.
void TestCurvePanels::linePanelStylesCurveAndRecord()
{
    GasolinePlot p(Line);
    QVERIFY(p.node);
    QwtPlotCurve* curve = p.curve(PlotState::KindLine, 1);
    QVERIFY(curve);
    // The curve carries a GUID tag, and the same GUID leads to its record in the node. The panels
    // are given only the node and the curve, so this tag is the link between the two.
    auto* record = p.node->findProperty<LineProperty>(QwtExt::getGUID(curve));
    QVERIFY(record);
    // Fixed values are written before the panel is built, since it takes its starting state from
    // the record. The later checks for red and black then don't depend on any defaults.
    record->symbolEnabled = false;
    record->symbolColorSync = false;
    record->symbolBrushColor = Qt::red;
    record->symbolPenColor = Qt::black;

    // The panel is a stack object with a parent widget. Being declared after p, it is destroyed
    // first and leaves its parent; in the other order the parent would delete an object it must
    // not delete.
    LinePropertyWidget panel(p.node, curve, p.widget->getPlot(), p.area());
    QVERIFY(panel.hasRecord());
    QCOMPARE(panel.size(), p.area()->size());
    QCOMPARE(panel.widthBox()->maximum(), 10);
    QCOMPARE(panel.widthBox()->minimum(), 1);
    panel.show();

    // Line width and colour.
    typeInto(panel.widthBox(), 4);
    // Setting the colour on the button is enough to trigger the panel's change handling, so no
    // colour dialog has to be driven.
    panel.lineColorButton()->setColor(QColor(0, 128, 0));
    QCOMPARE(curve->pen().width(), 4);
    QCOMPARE(curve->pen().color(), QColor(0, 128, 0));
    QCOMPARE(curve->pen().style(), Qt::SolidLine);
    QCOMPARE(record->lineWidth, 4);
    QCOMPARE(record->lineColor, QColor(0, 128, 0));

    // Enable Symbol, then the last shape, Hexagon.
    QVERIFY(!panel.symbolGroup()->isEnabled());
    click(panel.enableSymbolBox());
    QVERIFY(record->symbolEnabled);
    QVERIFY(panel.symbolGroup()->isEnabled());
    QVERIFY(curve->symbol());
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::red));
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::black));
    QCOMPARE(curve->symbol()->pen().widthF(), 2.0);
    panel.shapeBox()->setFocus();
    // End jumps to the last entry, index 14, without opening the list.
    QTest::keyClick(panel.shapeBox(), Qt::Key_End);
    QCOMPARE(panel.shapeBox()->currentText(), QStringLiteral("Hexagon"));
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Hexagon);
    QCOMPARE(record->symbolStyle, 14);

    // Size: the signal once with the new size, the symbol and the record.
    QSignalSpy sized(&panel, &LinePropertyWidget::symbolSizeChangeSignal);
    panel.symbolSizeBox()->setFocus();
    QTest::keyClick(panel.symbolSizeBox(), Qt::Key_Up);
    // The new size is read back instead of being written as a fixed number, because the starting
    // size comes from the record: a start of 7 would give 8.
    const int size = panel.symbolSizeBox()->value();
    QCOMPARE(sized.count(), 1);
    QCOMPARE(sized.at(0).at(0).toInt(), size);
    QCOMPARE(curve->symbol()->size(), QSize(size, size));
    QCOMPARE(record->symbolSize, size);

    // Synchronisation on makes the outline the fill colour; a blue fill then
    // turns the outline blue too.
    click(panel.symbolSyncBox());
    // The fill wins when synchronisation is switched on: red fill and black outline become red and
    // red, not black and black.
    QVERIFY(record->symbolColorSync);
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::red));
    QCOMPARE(record->symbolPenColor, QColor(Qt::red));
    panel.symbolFillButton()->setColor(Qt::blue);
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::blue));
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::blue));
    QCOMPARE(panel.symbolPenButton()->color(), QColor(Qt::blue));
    QCOMPARE(record->symbolBrushColor, QColor(Qt::blue));
    QCOMPARE(record->symbolPenColor, QColor(Qt::blue));
    // ... and the shape icons show the new fill.
    QCOMPARE(pixelOf(panel.shapeBox()->itemIcon(1), 8, 8), QColor(Qt::blue));
    // An outline change with the synchronisation on moves the fill along.
    panel.symbolPenButton()->setColor(Qt::magenta);
    // Synchronisation works in both directions once it is on. The last button changed decides, and
    // the other button, the symbol and the record follow.
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::magenta));
    QCOMPARE(record->symbolBrushColor, QColor(Qt::magenta));
    QCOMPARE(panel.symbolFillButton()->color(), QColor(Qt::magenta));

    // Other curves keep their style.
    QwtPlotCurve* other = p.curve(PlotState::KindLine, 0);
    // Curve 0 was never given to the panel, so the green line colour set on curve 1 must not
    // appear on it.
    QVERIFY(other && other->pen().color() != QColor(0, 128, 0));
}

// Edits a curve through the panel, saves, reads the file into a new project, and checks first the
// record and then the drawing.
void TestCurvePanels::lineSymbolSurvivesSaveAndReopen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("curve.nzk"));
    // Only the GUIDs leave the block below. The plot, its nodes and its curves are destroyed at
    // the closing brace, so pointers to them could not be used to find the same objects after
    // reading.
    QString plotGuid, curveGuid;
    {
        GasolinePlot p(Line);
        QVERIFY(p.node);
        plotGuid = p.node->GetGUID();
        QwtPlotCurve* curve = p.curve(PlotState::KindLine, 2);
        QVERIFY(curve);
        curveGuid = QwtExt::getGUID(curve);
        LinePropertyWidget panel(p.node, curve, p.widget->getPlot(), p.area());
        panel.show();
        // The starting state comes from the record, so a click without looking could just as well
        // switch the symbol off.
        if (!panel.enableSymbolBox()->isChecked())
            click(panel.enableSymbolBox());
        panel.shapeBox()->setFocus();
        QTest::keyClick(panel.shapeBox(), Qt::Key_End);
        typeInto(panel.symbolSizeBox(), 11);
        QCOMPARE(curve->symbol()->style(), QwtSymbol::Hexagon);
        QVERIFY(ProjectFile::save(p.project.get(), path).ok());
    }
    ProjectFile::Result result;
    std::unique_ptr<NodeProject> back = ProjectFile::read(path, &result);
    QVERIFY2(back, qPrintable(result.message));
    // The GUID must survive the saving for the node to be found. The cast gives null if the node
    // under it has another type.
    auto* node = qobject_cast<NodeMatrixSubSetPlot*>(back->FindNodeInWholeTree(plotGuid));
    QVERIFY(node);
    // The record is checked before a widget or panel exists, so these values can only come from
    // the file.
    auto* record = node->findProperty<LineProperty>(curveGuid);
    QVERIFY(record);
    QVERIFY(record->symbolEnabled);
    QCOMPARE(record->symbolStyle, 14);
    QCOMPARE(record->symbolSize, 11);

    // The reopened plot draws it, and a new panel shows it.
    GasolinePlot reopened(std::move(back), node);
    QwtPlotCurve* curve = reopened.curve(PlotState::KindLine, 2);
    QVERIFY(curve && curve->symbol());
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Hexagon);
    LinePropertyWidget panel(node, curve, reopened.widget->getPlot(), reopened.area());
    QCOMPARE(panel.shapeBox()->currentText(), QStringLiteral("Hexagon"));
    QVERIFY(panel.enableSymbolBox()->isChecked());
    QCOMPARE(panel.symbolSizeBox()->value(), 11);
}

// Record and curve deliberately disagree at the start: the record says off and holds a diamond of
// size 9, while the curve carries a rectangle. The symbol drawn after enabling therefore shows
// which of them was used.
void TestCurvePanels::lineSymbolOffGreysTheGroup()
{
    GasolinePlot p(Line);
    QVERIFY(p.node);
    QwtPlotCurve* curve = p.curve(PlotState::KindLine, 0);
    auto* record = p.node->findProperty<LineProperty>(QwtExt::getGUID(curve));
    QVERIFY(record);
    record->symbolEnabled = false;
    record->symbolStyle = int(QwtSymbol::Diamond);
    record->symbolSize = 9;
    record->symbolBrushColor = Qt::darkYellow;
    record->symbolPenColor = Qt::darkCyan;
    // setSymbol passes ownership of the new symbol to the curve, which deletes it when it is
    // replaced or removed.
    curve->setSymbol(new QwtSymbol(QwtSymbol::Rect));

    // Opening the panel takes the symbol away.
    LinePropertyWidget panel(p.node, curve, p.widget->getPlot(), p.area());
    panel.show();
    QVERIFY(!curve->symbol());
    QVERIFY(!panel.symbolGroup()->isEnabled());
    // Without a symbol a colour change does nothing at all.
    panel.symbolFillButton()->setColor(Qt::green);
    // The record must still hold dark yellow, because enabling the symbol below draws from the
    // record and not from the green now set on the button.
    QCOMPARE(record->symbolBrushColor, QColor(Qt::darkYellow));

    // Enable Symbol draws what the record holds.
    click(panel.enableSymbolBox());
    QVERIFY(curve->symbol());
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Diamond);
    QCOMPARE(curve->symbol()->size(), QSize(9, 9));
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::darkYellow));
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::darkCyan));
    click(panel.enableSymbolBox());
    QVERIFY(!curve->symbol());
    QVERIFY(!record->symbolEnabled);
}

// The line is opaque and the fill keeps the alpha of the record, here 100. Synchronisation carries
// over only the red, green and blue parts, so both colours agree except in their alpha.
void TestCurvePanels::areaColourSynchronisation()
{
    GasolinePlot p(Area);
    QVERIFY(p.node);
    QwtPlotCurve* curve = p.curve(PlotState::KindArea, 0);
    QVERIFY(curve);
    auto* record = p.node->findProperty<AreaProperty>(QwtExt::getGUID(curve));
    QVERIFY(record);
    record->brushAlpha = 100;
    record->lineAndBrushColorSync = false;

    AreaPropertyWidget panel(p.node, curve, p.widget->getPlot(), p.area());
    panel.show();
    QCOMPARE(panel.widthBox()->minimum(), 1);
    QCOMPARE(panel.symbolSizeBox()->minimum(), 1);

    // Without synchronisation a picked fill takes the area alpha, not its own.
    panel.areaFillButton()->setColor(QColor(10, 200, 30, 255));
    // The picked alpha of 255 is replaced by 100, and the corrected colour also goes back to the
    // button, so that button, curve and record show the same value.
    QCOMPARE(curve->brush().color(), QColor(10, 200, 30, 100));
    QCOMPARE(record->brushColor, QColor(10, 200, 30, 100));
    QCOMPARE(panel.areaFillButton()->color(), QColor(10, 200, 30, 100));
    const QColor line = record->lineColor;
    QCOMPARE(curve->pen().color(), line);

    // Synchronisation on: the line takes the fill, opaque.
    click(panel.areaSyncBox());
    QVERIFY(record->lineAndBrushColorSync);
    // The fill (10, 200, 30, 100) gives the line (10, 200, 30) with full alpha. As with the
    // symbols, switching on copies from fill to outline.
    QCOMPARE(record->lineColor, QColor(10, 200, 30));
    QCOMPARE(curve->pen().color(), QColor(10, 200, 30));

    // A red line: a red fill with alpha 100 in curve, button and record.
    panel.lineColorButton()->setColor(Qt::red);
    QCOMPARE(curve->pen().color(), QColor(Qt::red));
    QCOMPARE(curve->brush().color(), QColor(255, 0, 0, 100));
    QCOMPARE(curve->brush().style(), Qt::SolidPattern);
    QCOMPARE(panel.areaFillButton()->color(), QColor(255, 0, 0, 100));
    QCOMPARE(record->brushColor, QColor(255, 0, 0, 100));
    QCOMPARE(record->lineColor, QColor(Qt::red));

    // A blue fill: an opaque blue line and a blue fill with alpha 100.
    panel.areaFillButton()->setColor(Qt::blue);
    QCOMPARE(curve->pen().color(), QColor(Qt::blue));
    QCOMPARE(panel.lineColorButton()->color(), QColor(Qt::blue));
    QCOMPARE(record->lineColor, QColor(Qt::blue));
    QCOMPARE(curve->brush().color(), QColor(0, 0, 255, 100));
    QCOMPARE(record->brushColor, QColor(0, 0, 255, 100));

    // The area fill leaves the shape icons alone.
    const QColor iconBefore = pixelOf(panel.shapeBox()->itemIcon(1), 8, 8);
    // The shape icons show the symbol's fill, a different colour from the area's. The pixel is
    // taken just before the change, so a difference could only come from this call.
    panel.areaFillButton()->setColor(Qt::green);
    QCOMPARE(pixelOf(panel.shapeBox()->itemIcon(1), 8, 8), iconBefore);

    // Line width.
    typeInto(panel.widthBox(), 3);
    QCOMPARE(curve->pen().width(), 3);
    QCOMPARE(record->lineWidth, 3);
}

// One row for each curve type with the expected lower ends of the width and size boxes. Only the
// stick panel goes down to 0.
void TestCurvePanels::stickAcceptsZeroAndRangesStopAtTheirEnds_data()
{
    QTest::addColumn<int>("curveType");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("minSize");
    QTest::newRow("line") << int(Line) << 1 << 1;
    QTest::newRow("area") << int(Area) << 1 << 1;
    QTest::newRow("stick") << int(Stick) << 0 << 0;
    // The scatter panel has no width box, so -1 is a filler that is never compared.
    QTest::newRow("scatter") << int(Scatter) << -1 << 1;
}

void TestCurvePanels::stickAcceptsZeroAndRangesStopAtTheirEnds()
{
    QFETCH(int, curveType);
    QFETCH(int, minWidth);
    QFETCH(int, minSize);
    GasolinePlot p(curveType);
    QVERIFY(p.node);
    // Translates the node's curve type into the kind under which the plot files its series; the
    // two are separate numberings.
    const int kind = curveType == Line ? PlotState::KindLine
                   : curveType == Area ? PlotState::KindArea
                   : curveType == Stick ? PlotState::KindStick
                                        : PlotState::KindDot;
    QwtPlotCurve* curve = p.curve(kind, 0);
    QVERIFY(curve);
    QwtPlot* plot = p.widget->getPlot();
    // The shared checks go through the base class, while the width box is fetched from the
    // concrete type before the pointer is handed over. Declared after p, the panel is deleted
    // before its parent widget.
    std::unique_ptr<CurveStylePanel> panel;
    QSpinBox* width = nullptr;
    switch (curveType) {
    case Line: {
        auto* w = new LinePropertyWidget(p.node, curve, plot, p.area());
        width = w->widthBox();
        panel.reset(w);
        break;
    }
    case Area: {
        auto* w = new AreaPropertyWidget(p.node, curve, plot, p.area());
        width = w->widthBox();
        panel.reset(w);
        break;
    }
    case Stick: {
        auto* w = new StickPropertyWidget(p.node, curve, plot, p.area());
        width = w->widthBox();
        panel.reset(w);
        break;
    }
    default:
        // The dot panel also receives the plot property, because it recolours the labels kept
        // there for its curve.
        panel.reset(new DotPropertyWidget(p.node, curve, plot, p.property(), p.area()));
    }
    QVERIFY(panel->hasRecord());
    panel->show();
    if (width) {
        QCOMPARE(width->minimum(), minWidth);
        QCOMPARE(width->maximum(), 10);
        width->setFocus();
        // Page Up moves a spin box by ten steps. From 1 the first press would reach 11 and stops
        // at 10; the second must stay there and not wrap round to the minimum.
        QTest::keyClick(width, Qt::Key_PageUp);
        QTest::keyClick(width, Qt::Key_PageUp);
        QCOMPARE(width->value(), 10);
    }
    QCOMPARE(panel->symbolSizeBox()->minimum(), minSize);
    QCOMPARE(panel->symbolSizeBox()->maximum(), 20);
    // The scatter panel returns null here: its symbols are the drawing itself, so there is no box
    // to switch them off.
    QCOMPARE(panel->enableSymbolBox() != nullptr, curveType != Scatter);

    if (curveType == Stick) {
        auto* record = p.node->findProperty<StickProperty>(QwtExt::getGUID(curve));
        QCOMPARE(int(curve->style()), int(QwtPlotCurve::Sticks));
        // Zero must arrive as 0 and not be raised to 1. For Qt a pen of width 0 is still visible,
        // drawn one pixel wide at any scale.
        typeInto(width, 0);
        QCOMPARE(curve->pen().width(), 0);
        QCOMPARE(record->lineWidth, 0);
        if (!panel->enableSymbolBox()->isChecked())
            click(panel->enableSymbolBox());
        typeInto(panel->symbolSizeBox(), 0);
        QCOMPARE(curve->symbol()->size(), QSize(0, 0));
        QCOMPARE(record->symbolSize, 0);
    }
}

// Two curves each get a label, but the panel belongs to the first. Changing its fill must recolour
// the first label and leave the second one black.
void TestCurvePanels::scatterPanelRecoloursOnlyItsLabels()
{
    GasolinePlot p(Scatter);
    QVERIFY(p.node);
    QwtPlotCurve* curve = p.curve(PlotState::KindDot, 0);
    QwtPlotCurve* other = p.curve(PlotState::KindDot, 1);
    QVERIFY(curve && other && curve->symbol());
    auto* record = p.node->findProperty<DotProperty>(QwtExt::getGUID(curve));
    QVERIFY(record);
    record->colorSync = false;
    // Kept to compare the pointer later: equal styles would not be enough, as the panel must not
    // replace the symbol object merely by being opened.
    const QwtSymbol* drawn = curve->symbol();

    // One label on each curve.
    auto label = [&](QwtPlotCurve* c) {
        auto* m = new QwtPlotMarker;
        QwtText t(QStringLiteral("s"));
        t.setColor(Qt::black);
        m->setLabel(t);
        m->attach(p.widget->getPlot());
        // The entry in m_labels ties the marker to its curve, which attaching to the plot alone
        // does not. The plot deletes its attached items by default, so the test does not free the
        // marker.
        p.property()->m_labels[c] << m;
        return m;
    };
    QwtPlotMarker* mine = label(curve);
    QwtPlotMarker* theirs = label(other);

    DotPropertyWidget panel(p.node, curve, p.widget->getPlot(), p.property(), p.area());
    panel.show();
    // Showing the panel leaves the drawn symbol as it was.
    QCOMPARE(curve->symbol(), drawn);
    QSignalSpy sized(&panel, &DotPropertyWidget::symbolSizeChangeSignal);
    panel.symbolSizeBox()->setFocus();
    QTest::keyClick(panel.symbolSizeBox(), Qt::Key_Up);
    QCOMPARE(sized.count(), 1);
    // The number in the signal is compared with the record, so a signal sent with the old size
    // would fail.
    QCOMPARE(sized.at(0).at(0).toInt(), record->symbolSize);
    typeInto(panel.symbolSizeBox(), 13);
    QCOMPARE(curve->symbol()->size(), QSize(13, 13));
    QCOMPARE(record->symbolSize, 13);

    panel.symbolFillButton()->setColor(Qt::darkGreen);
    QCOMPARE(curve->symbol()->brush().color(), QColor(Qt::darkGreen));
    QCOMPARE(record->symbolBrushColor, QColor(Qt::darkGreen));
    QVERIFY(record->symbolPenColor != QColor(Qt::darkGreen));     // no synchronisation
    QCOMPARE(mine->label().color(), QColor(Qt::darkGreen));
    QCOMPARE(theirs->label().color(), QColor(Qt::black));

    panel.shapeBox()->setFocus();
    QTest::keyClick(panel.shapeBox(), Qt::Key_Down);
    // The index is cast straight to a style, which works because the box lists the shapes in the
    // order of the Qwt enumeration.
    QCOMPARE(curve->symbol()->style(), QwtSymbol::Style(panel.shapeBox()->currentIndex()));
    QCOMPARE(record->symbolStyle, panel.shapeBox()->currentIndex());

    // Synchronising copies the fill to the outline at once.
    click(panel.symbolSyncBox());
    QVERIFY(record->colorSync);
    QCOMPARE(curve->symbol()->pen().color(), QColor(Qt::darkGreen));
    QCOMPARE(record->symbolPenColor, QColor(Qt::darkGreen));
}

// Covers the ways to end up without a record: a record of another type, a curve without a tag, and
// no node at all. Each panel must stay empty and its slots must leave the curve alone.
void TestCurvePanels::curveWithoutRecordGivesAnEmptyPanel()
{
    GasolinePlot p(Line);
    QVERIFY(p.node);
    QwtPlotCurve* curve = p.curve(PlotState::KindLine, 0);
    QVERIFY(curve);
    // A copy taken before any panel exists, to prove at the end that the pen did not change.
    const QPen pen = curve->pen();
    // A line curve has no area or dot record; an untagged curve has none.
    AreaPropertyWidget area(p.node, curve, p.widget->getPlot(), p.area());
    DotPropertyWidget dot(p.node, curve, p.widget->getPlot(), p.property(), p.area());
    // Never attached to the plot, and declared before the panel that refers to it, so it outlives
    // that panel.
    QwtPlotCurve untagged;
    LinePropertyWidget line(p.node, &untagged, p.widget->getPlot(), p.area());
    // Node and plot are both null here, so neither the constructor nor the slots may use them
    // unchecked.
    LinePropertyWidget none(nullptr, curve, nullptr, p.area());
    for (CurveStylePanel* panel : std::initializer_list<CurveStylePanel*>{&area, &dot, &line, &none}) {
        QVERIFY(!panel->hasRecord());
        QVERIFY(panel->findChildren<QWidget*>().isEmpty());
        // The slots run without effect.
        panel->symbolBrushChange();
        // No controls were created, so a slot has to stop before it reads a value from one.
        panel->symbolSizeChange();
        panel->enableSymbol();
    }
    // These two slots belong to the area panel and not to the base class, so the loop above cannot
    // reach them.
    area.lineChange();
    area.brushColorChange();
    QCOMPARE(curve->pen(), pen);
}

// Provides the main function with a QApplication, which widgets need. The moc file is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestCurvePanels)
#include "test_curvepanels.moc"
