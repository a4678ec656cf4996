// The per-sample symbol panel of result scatter series: the symbol of the
// whole series, "Different Symbol to each Sample" split by a Y column
// (a missing class value is one last class), and two linked panels.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>
#include <limits>

#include <qwt_symbol.h>

#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/properties/InternalScatterColPropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/SymbolCurve.h"

#include "PredictionFixtures.h"

using namespace KVB::Interfaces;

namespace {

// Checks the symbol panel of a scatter series by driving its widgets and then comparing three
// places that must agree: the panel's controls, the record stored on the node, and the curves
// drawn. Each panel test builds a ClassProject, wraps its node in a PlotHost and adds series
// through drawn(), which registers a curve under its GUID; panels and records are then looked up
// by that same GUID. The project must outlive the host, and the host the curves, so the tests
// declare them in that order. The last test needs no plot and calls the class naming directly.
const double NaN = std::numeric_limits<double>::quiet_NaN();

// The calibration samples with two class columns, the second missing a value.
struct ClassProject
{
    PredictionProject p;
    // Stays null until the constructor body runs, because the matrix is built from the calibration
    // data held in p.
    NodeMatrix* classes = nullptr;
    ClassProject()
    {
        p.node->setExteriorPlotType(1);
        arma::mat Y(5, 2);
        // Column 0 has the classes 1, 2 and 3, with 3 held by sample 3 alone. Column 1 has 1, 2
        // and one missing value at sample 1. Both columns therefore split into three classes whose
        // last one has a single sample.
        Y.col(0) = arma::vec{2, 1, 2, 3, 1};
        Y.col(1) = arma::vec{1, NaN, 1, 2, 2};
        // The row GUIDs are taken from the calibration matrix, so a class row and a calibration
        // row with the same GUID are the same sample.
        classes = PredictionProject::matrix(&p.project, QStringLiteral("classes"), *p.cal->getMat(),
                                            {"s1", "s2", "s3", "s4", "s5"}, p.cal->getRowGUIDs(), Y);
    }
    // Sets up the curve, gives it its class values, plots it and enters it in the property's curve
    // map under the GUID. Sample i lies at (i, 10 * i), so a point read back tells which sample it
    // was. The callers put the returned pointer in a unique_ptr, while the map keeps a plain
    // pointer to the same curve.
    SymbolCurve* drawn(PlotHost& host, const QString& guid, const arma::vec& classVector)
    {
        auto* curve = new SymbolCurve(p.node, QStringLiteral("Calibration Set"));
        curve->setup(false, host.widget->getProperty(), guid, PredictionProject::guids(4), classes);
        curve->setClassColumn(classVector);
        arma::vec x = arma::regspace<arma::vec>(0, 4);
        arma::vec y = 10 * x;
        host.widget->plotThis(curve, x, y, QwtPlotCurve::Dots);
        host.widget->getProperty()->m_symbolCurves.insert(guid, curve);
        return curve;
    }
};

} // namespace

class TestScatterColPanel : public QObject
{
    Q_OBJECT
private slots:
    void differentSymbolsByColumnWithMissingValue();
    void seriesWithoutClassesHasOnlyTheSymbol();
    void linkedPanelsFollowEachOther();
    void classTextsPutNaNLast();
};

void TestScatterColPanel::differentSymbolsByColumnWithMissingValue()
{
    ClassProject c;
    PlotHost host(c.p.node);
    InternalScatterColProperty* record = c.p.node->getProperty1();
    const QString guid = c.p.node->getCurveGUID1();
    std::unique_ptr<SymbolCurve> sc(c.drawn(host, guid, c.classes->getY()->col(0)));
    Property* prop = host.widget->getProperty();

    prop->showDotPropertyWidget(guid);
    InternalScatterColPropertyWidget* panel = prop->plotState()->m_scatterColPanels.value(guid);
    QVERIFY(panel);
    QVERIFY(panel->parentWidget() == prop->widgetContainer());
    QVERIFY(!panel->isHidden());                // the first click shows it too
    // QCOMPARE needs both sides to have the same type, hence the cast to the base class.
    QCOMPARE(prop->currentPanel(), static_cast<QWidget*>(panel));
    // A second request for the same GUID must reuse the panel, so the map still holds one entry.
    prop->showDotPropertyWidget(guid);
    QCOMPARE(prop->plotState()->m_scatterColPanels.size(), 1);
    QVERIFY(!panel->isHidden());
    // Another row hides it; its own row shows the same panel again.
    prop->showSelectedWidget(QStringLiteral("Canvas"));
    QVERIFY(panel->isHidden());
    prop->showDotPropertyWidget(guid);
    QVERIFY(!panel->isHidden());

    QVERIFY(panel->symbolGroup()->isEnabled());
    QComboBox* column = panel->columnComboBox();
    QVERIFY(column && !column->isEnabled());
    QCOMPARE(column->count(), 2);
    QCOMPARE(panel->sizeSpinBox()->value(), record->symbolSize);

    QSignalSpy shapeSpy(panel, &InternalScatterColPropertyWidget::showDifferenceShape);
    QSignalSpy colSpy(panel, &InternalScatterColPropertyWidget::symbolColChanged);
    // The click is aimed at the left edge, where the check box draws its indicator. The default
    // target is the widget's centre, which in a stretched box can lie beyond the label, where Qt
    // ignores the click.
    QTest::mouseClick(panel->differentShapeCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(sc->classCurves().size(), 3);
    // The curve of the whole series is hidden and leaves the legend while the three class curves
    // stand in for it; otherwise each sample would be drawn twice.
    QVERIFY(!sc->curve()->isVisible());
    QVERIFY(!sc->curve()->testItemAttribute(QwtPlotItem::Legend));
    QVERIFY(record->differentShape);
    QVERIFY(!panel->symbolGroup()->isEnabled() && column->isEnabled());
    QCOMPARE(shapeSpy.count(), 1);

    // The second column misses a value: its samples form the class "NaN".
    column->setCurrentIndex(1);
    QCOMPARE(record->classColumn, 1);
    QCOMPARE(colSpy.count(), 1);
    QCOMPARE(colSpy.first().first().toInt(), 1);
    QCOMPARE(shapeSpy.last().first().toInt(), 1);
    QCOMPARE(sc->classCurves().size(), 3);
    QCOMPARE(sc->classCurves().last()->dataSize(), size_t(1));
    // This is the check that proves the regrouping. With column 0 the last class also has one
    // point, but that is sample 3 at (3, 30); with column 1 it is sample 1 at (1, 10).
    QCOMPARE(sc->classCurves().last()->sample(0), QPointF(1, 10));

    QTest::mouseClick(panel->differentShapeCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(sc->classCurves().isEmpty());
    QVERIFY(sc->curve()->isVisible());
    QVERIFY(!record->differentShape && panel->symbolGroup()->isEnabled() && !column->isEnabled());

    // The symbol section edits the series' symbol and its record.
    panel->sizeSpinBox()->setValue(13);
    QCOMPARE(record->symbolSize, 13);
    QCOMPARE(sc->curve()->symbol()->size(), QSize(13, 13));
}

void TestScatterColPanel::seriesWithoutClassesHasOnlyTheSymbol()
{
    ClassProject c;
    PlotHost host(c.p.node);
    // The stored flag asks for separate symbols, but the empty class vector given below leaves
    // nothing to split by, so the symbol group must stay enabled regardless.
    c.p.node->getProperty1()->differentShape = true;
    const QString guid = c.p.node->getCurveGUID1();
    std::unique_ptr<SymbolCurve> sc(c.drawn(host, guid, arma::vec()));
    // The panel is a local object with a parent widget. It is declared after the host and so
    // destroyed first, which removes it from its parent before the parent deletes its children.
    InternalScatterColPropertyWidget panel(c.p.node, sc.get(), host.plot(), host.widget->getProperty(),
                                           host.widget->getProperty()->widgetContainer());
    QVERIFY(!panel.columnComboBox() && !panel.differentShapeCheckBox());
    QVERIFY(panel.symbolGroup()->isEnabled());
    panel.symbolColComboboxSyn(0);     // no column box: nothing
    panel.showDifferenceShapeSyn(2);

    // No record for the curve: no controls at all.
    sc->setGUID(QStringLiteral("unknown"));
    // Built with neither a property nor a parent; the null symbol group shows that the constructor
    // stops before making controls.
    InternalScatterColPropertyWidget bare(c.p.node, sc.get(), host.plot(), nullptr, nullptr);
    QVERIFY(!bare.symbolGroup());
}

void TestScatterColPanel::linkedPanelsFollowEachOther()
{
    ClassProject c;
    c.p.node->setProperty("IsNeedSynchronous", true);
    PlotHost host(c.p.node);
    const QString g1 = c.p.node->getCurveGUID1();
    const QString g2 = c.p.node->getCurveGUID2();
    c.p.node->getProperty1();
    c.p.node->getProperty2();
    std::unique_ptr<SymbolCurve> a(c.drawn(host, g1, c.classes->getY()->col(0)));
    std::unique_ptr<SymbolCurve> b(c.drawn(host, g2, c.classes->getY()->col(0)));
    // The curve leaves the plot but keeps its entry in the curve map, so a panel for it can still
    // be expected below.
    b->detach();     // the second set is not shown
    Property* prop = host.widget->getProperty();
    // Asking for the first series is enough: both panels are in the map afterwards.
    prop->showDotPropertyWidget(g1);
    InternalScatterColPropertyWidget* pa = prop->plotState()->m_scatterColPanels.value(g1);
    InternalScatterColPropertyWidget* pb = prop->plotState()->m_scatterColPanels.value(g2);
    QVERIFY(pa && pb);
    QSignalSpy bCol(pb, &InternalScatterColPropertyWidget::symbolColChanged);
    pa->columnComboBox()->setCurrentIndex(1);
    QCOMPARE(pb->columnComboBox()->currentIndex(), 1);
    QCOMPARE(c.p.node->getProperty2()->classColumn, 1);
    QCOMPARE(bCol.count(), 0);       // not shown: only its box and record
    // The tick travels less far than the column did. The other panel's box follows, but the record
    // of the detached series keeps its flag off and no class curves are made for it.
    pa->differentShapeCheckBox()->setChecked(true);
    QVERIFY(pb->differentShapeCheckBox()->isChecked());
    QVERIFY(b->classCurves().isEmpty());
    QVERIFY(!c.p.node->getProperty2()->differentShape);
    // An index at the end of the list changes nothing.
    pb->symbolColComboboxSyn(2);
    QCOMPARE(pb->columnComboBox()->currentIndex(), 1);
}

void TestScatterColPanel::classTextsPutNaNLast()
{
    // Duplicates merge and the values ascend, so the two 1s give one text. NaN compares unequal
    // even to itself and has no place in an ordering, so it needs handling of its own to end up as
    // one last entry.
    QCOMPARE(PlotState::classTexts(arma::vec{5, NaN, 1, 2, 1}), QStringList({"1", "2", "5", "NaN"}));
    QCOMPARE(PlotState::classTexts(arma::vec{NaN}), QStringList({"NaN"}));
    QVERIFY(PlotState::classTexts(arma::vec()).isEmpty());
}

QTEST_MAIN(TestScatterColPanel)
#include "test_scattercolpanel.moc"
