// Point labels of 2-D scatter plots: the "Label Visible" box and the
// "Selected Label" sources of the scatter group panel on a gasoline plot,
// the stored label state, result-plot labels from a short label source,
// and the prediction label panel.
#include <QCheckBox>
#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include "PlotFixtures.h"
#include "support/TestFixtures.h"
#include "nodes/props/DotRootProperty.h"
#include "nodes/props/DotRootPropertyPrediction.h"
#include "plot2d/properties/DotRootPropertyPredictionWidget.h"
#include "plot2d/properties/DotRootPropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/TaggedCurve.h"

using namespace KVB::Interfaces;

namespace {

// Exercises point labels from the user's side: a test ticks the label box or picks a source, then
// reads back the stored record and the markers kept per curve in the property's m_labels. Most of
// the work runs on a gasoline plot opened in a real window by this helper, which returns null if
// the window is not exposed in time, so callers check the pointer first. The result-plot test
// instead builds a Property on a bare QwtPlot, and the prediction test builds its panel alone. The
// record is the lasting state: set before the window is built, it decides how the panel starts.
std::unique_ptr<QwtPlotEx> shown(NodeMatrixSubSetPlot* node)
{
    std::unique_ptr<QwtPlotEx> w(new QwtPlotEx(node, nullptr));
    w->resize(800, 600);
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get(), kPatientMs))
        return nullptr;
    return w;
}

// Keeps the list order, so entry i is the label of point i. The cast is unchecked and holds only
// for lists of markers, which is what m_labels stores per curve.
QStringList texts(const QList<QwtPlotItem*>& labels)
{
    QStringList out;
    for (QwtPlotItem* item : labels)
        out << static_cast<QwtPlotMarker*>(item)->label().text();
    return out;
}

// Gasoline's octane and the absorbance at two wavelengths: one scatter
// curve per wavelength column, one point per sample.
struct GasolineScatter
{
    NodeProject project;
    // Both pointers stay null if the gasoline data cannot be loaded. Each test checks node first,
    // since record() uses it without a check.
    NodeMatrix* m = nullptr;
    NodeMatrixSubSetPlot* node = nullptr;
    GasolineScatter()
    {
        m = TestFixtures::loadGasoline(&project);
        if (!m)
            return;
        // Takes the two wavelength columns at positions 100 and 101, which is why the tests expect
        // two entries in m_labels.
        node = new NodeMatrixSubSetPlot(QStringLiteral("s"), PlotColFirst, PlotScatter, m, m->getRowGUIDs(),
                                        m->getColGUIDs().mid(100, 2), m);
        node->setAxisXKey(PlotInterface::numberFromOneKey());
    }
    DotRootProperty* record() const { return node->findProperty<DotRootProperty>(NodeMatrixSubSetPlot::dotRootKey()); }
};

} // namespace

class TestScatterLabels : public QObject
{
    Q_OBJECT
private slots:
    void labelVisibleNumbersThePoints();
    void labelSourcesOfADataPlot();
    void storedLabelStateComesBack();
    void shortResultSourceIsBounded();
    void predictionPanel();
};

void TestScatterLabels::labelVisibleNumbersThePoints()
{
    GasolineScatter g;
    QVERIFY(g.node);
    auto w = shown(g.node);
    QVERIFY(w);
    Property* prop = w->getProperty();
    DotRootPropertyWidget* panel = prop->dotRootWidget();
    QVERIFY(panel);
    QVERIFY(panel->parentWidget() == prop->widgetContainer());
    // Before the first tick the source box is disabled and no markers exist; they are made when
    // labels are first switched on.
    QVERIFY(!panel->labelComboBox()->isEnabled());
    QVERIFY(prop->m_labels.isEmpty());
    QCOMPARE(panel->labelComboBox()->itemText(0), QStringLiteral("No."));

    QTest::mouseClick(panel->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(panel->labelCheckBox()->isChecked());
    QVERIFY(panel->labelComboBox()->isEnabled());
    QVERIFY(g.record()->labelVisible);
    QCOMPARE(prop->m_labels.size(), 2);
    // The map is keyed by the plot item, so each key has to be cast back to the curve whose points
    // the markers belong to.
    for (auto it = prop->m_labels.constBegin(); it != prop->m_labels.constEnd(); ++it) {
        auto* curve = static_cast<QwtPlotCurve*>(it.key());
        QCOMPARE(it.value().size(), 60);
        const QStringList t = texts(it.value());
        // The seven leading spaces are a fixed prefix and not padding to a common width: "1" and
        // "60" both get seven.
        QCOMPARE(t.at(0), QStringLiteral("       1"));
        QCOMPARE(t.at(1), QStringLiteral("       2"));
        QCOMPARE(t.at(59), QStringLiteral("       60"));
        auto* first = static_cast<QwtPlotMarker*>(it.value().first());
        // The marker sits exactly on its sample and takes its text colour from the symbol's brush,
        // so labels can be told apart by curve.
        QCOMPARE(first->value(), curve->sample(0));
        QCOMPARE(first->label().color(), curve->symbol()->brush().color());
        QVERIFY(first->plot() == w->getPlot() && first->isVisible());
    }

    // Unchecked: the labels stay, hidden; the box is disabled.
    QTest::mouseClick(panel->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QVERIFY(!g.record()->labelVisible);
    QVERIFY(!panel->labelComboBox()->isEnabled());
    QCOMPARE(prop->m_labels.size(), 2);
    // qAsConst keeps the range loop from detaching the shared Qt container and copying it.
    for (const auto& list : qAsConst(prop->m_labels))
        for (QwtPlotItem* l : list)
            QVERIFY(!l->isVisible());
}

void TestScatterLabels::labelSourcesOfADataPlot()
{
    GasolineScatter g;
    QVERIFY(g.node);
    auto w = shown(g.node);
    QVERIFY(w);
    Property* prop = w->getProperty();
    DotRootPropertyWidget* panel = prop->dotRootWidget();
    QVERIFY(panel);
    // Labels have to be on first; the source changes below then replace the texts of markers that
    // are already there.
    QTest::mouseClick(panel->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Entries: "No.", the sample names, octane.
    QComboBox* box = panel->labelComboBox();
    QCOMPARE(box->count(), 3);
    QCOMPARE(box->itemText(1), QStringLiteral("sample"));
    // value(0) gives an empty string when there is no title, where at(0) would assert.
    QCOMPARE(box->itemText(2), g.m->getY_Title().value(0));

    // The index goes into the record unchanged: 0 stands for running numbers, 1 for the sample
    // names and 2 for octane.
    box->setCurrentIndex(1);
    QCOMPARE(g.record()->labelSource, 1);
    // The first name line, with one name per sample; entry 59 is the last of the 60.
    const QStringList names = g.m->getRowNames().at(0);
    for (const auto& list : qAsConst(prop->m_labels)) {
        const QStringList t = texts(list);
        QCOMPARE(t.size(), 60);
        QCOMPARE(t.at(0), QStringLiteral("       ") + names.at(0));
        QCOMPARE(t.at(59), QStringLiteral("       ") + names.at(59));
    }
    box->setCurrentIndex(2);
    const arma::mat& Y = *g.m->getY();
    for (const auto& list : qAsConst(prop->m_labels)) {
        const QStringList t = texts(list);
        QCOMPARE(t.size(), 60);
        // The expected text is built from the matrix value of sample 3 with the same 'g' format,
        // so a change in number formatting fails here as well as a wrong row.
        QCOMPARE(t.at(3), QStringLiteral("       ") + QStringLiteral("%1").arg(Y(3, 0), 0, 'g', -1));
    }
}

void TestScatterLabels::storedLabelStateComesBack()
{
    GasolineScatter g;
    QVERIFY(g.node);
    // Both fields are set before the window exists, so what the checks below find can only come
    // from the panel reading the record while it is built. No click or index change happens in
    // this test.
    g.record()->labelVisible = true;
    g.record()->labelSource = 1;
    auto w = shown(g.node);
    QVERIFY(w);
    Property* prop = w->getProperty();
    QVERIFY(prop->dotRootWidget()->labelCheckBox()->isChecked());
    QCOMPARE(prop->dotRootWidget()->labelComboBox()->currentIndex(), 1);
    QCOMPARE(prop->m_labels.size(), 2);
    // Which curve comes first in the map does not matter: sample names depend on the row, so both
    // curves carry the same texts.
    const QStringList t = texts(prop->m_labels.first());
    QCOMPARE(t.first(), QStringLiteral("       ") + g.m->getRowNames().at(0).at(0));
    QVERIFY(prop->m_labels.first().first()->isVisible());

    // Clearing the series takes the labels and the panel; building the panel
    // again brings the labels back.
    prop->clearSeriesItems();
    QVERIFY(prop->m_labels.isEmpty());
    QVERIFY(!prop->dotRootWidget());
}

// A result plot whose name line is shorter than the curve labels only the
// points it has names for.
void TestScatterLabels::shortResultSourceIsBounded()
{
    SmallProject p(3, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    node->setResultPlot(true);
    node->setCurrentPlotNodeMatrix(p.matrix, true);
    // The plot is declared before the property and so outlives it. Once attached, the curve
    // belongs to the plot, which deletes its items on destruction by default; the test must not
    // delete it.
    QwtPlot plot;
    // The null arguments leave out the surrounding widgets, so this test works without a window.
    Property prop(node, nullptr, &plot, nullptr, nullptr, nullptr, nullptr);
    auto* curve = new TaggedCurve(QStringLiteral("c"));
    curve->setStyle(QwtPlotCurve::Dots);
    QVector<QPointF> pts;
    for (int i = 0; i < 8; ++i)
        pts << QPointF(i, i);
    curve->setSamples(pts);
    curve->attach(&plot);
    // The curve is added before the panel is created, so it is already known when the box is
    // ticked.
    prop.addDotSlot(curve);
    prop.createDotRootWidget();
    DotRootPropertyWidget* panel = prop.dotRootWidget();
    QVERIFY(panel);
    panel->labelCheckBox()->setChecked(true);
    QCOMPARE(prop.m_labels.value(curve).size(), 8);     // running numbers: one per point
    panel->labelComboBox()->setCurrentIndex(1);          // three names for eight points
    // The number of labels is the smaller of points and names, here min(8, 3) = 3; points 3 to 7
    // stay without a label.
    QCOMPARE(texts(prop.m_labels.value(curve)),
             QStringList({"       r1", "       r2", "       r3"}));
    QStringList direct;
    // Source 0 here is not the "No." entry of the box, which would give eight running numbers. It
    // gives three texts, as the names at box index 1 do.
    prop.resultScatterLabels(curve, direct, 0);
    QCOMPARE(direct.size(), 3);
    panel->labelCheckBox()->setChecked(false);
    // Unticking in a result plot discards the markers, whereas the data plot above only hides them
    // and keeps both entries.
    QVERIFY(prop.m_labels.isEmpty());
}

void TestScatterLabels::predictionPanel()
{
    SmallProject p(3, 2);
    NodeMatrixSubSetPlot* node = p.plot(PlotColFirst, PlotScatter);
    // The prediction labels have a record of their own, stored under a separate key from the
    // ordinary scatter record.
    auto* record = node->findProperty<DotRootPropertyPrediction>(NodeMatrixSubSetPlot::dotRootPredictionKey());
    QVERIFY(record);
    // Set before the panel is built, so that its second box has to start at index 1.
    record->labelSource2 = 1;
    QWidget area;
    area.resize(300, 200);
    // The two lists fill one box each. The second box shows 3 entries for its 2 names, because one
    // entry stands in front of them; index 1 is therefore the first name.
    DotRootPropertyPredictionWidget panel(node, {"name"}, {"name", "other"}, "Calibration Set", "Prediction Set",
                                          &area);
    QCOMPARE(panel.size(), area.size());
    // The controls are found by object name, so these constants must match the names given when
    // the panel is built. findChild returns null if there is no match, hence the check that
    // follows.
    auto* check = panel.findChild<QCheckBox*>(QLatin1String(Property::LabelCheckName));
    auto* box1 = panel.findChild<QComboBox*>(QLatin1String(Property::LabelColumn1Name));
    auto* box2 = panel.findChild<QComboBox*>(QLatin1String(Property::LabelColumn2Name));
    QVERIFY(check && box1 && box2);
    QCOMPARE(box2->count(), 3);
    QCOMPARE(box2->currentIndex(), 1);
    QVERIFY(!box1->isEnabled() && !box2->isEnabled());
    QSignalSpy changed(&panel, &DotRootPropertyPredictionWidget::signal_labelChanged);
    // Showing the parent shows the panel with it, so the click reaches a visible check box.
    area.show();
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(changed.count(), 1);
    QVERIFY(record->labelVisible && box1->isEnabled() && box2->isEnabled());
    box1->setCurrentIndex(1);
    // The count is cumulative: one signal for the tick and one for the new index.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(record->labelSource1, 1);
}

QTEST_MAIN(TestScatterLabels)
#include "test_scatterlabels.moc"
