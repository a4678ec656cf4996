// The symbol curve of result plots: one class curve per class value with
// the class styles the plot node keeps, titles that keep the sets of one
// plot apart, the point maps, point labels, and its life beside the plot.
#include "nodes/props/DotProperty.h"
#include "plot2d/view/OwnedPlotItem.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/SymbolCurve.h"
#include "qwtext/GuidTag.h"
#include <QStandardItem>
#include <QSignalSpy>
#include <cmath>
#include <limits>
#include <qwt_plot_marker.h>
#include <qwt_symbol.h>

#include "PredictionFixtures.h"

using namespace KVB::Interfaces;

namespace {

const double NaN = std::numeric_limits<double>::quiet_NaN();

QStringList titles(const QVector<QwtPlotCurve*>& curves)
{
    QStringList out;
    for (const QwtPlotCurve* c : curves)
        out << c->title().text();
    return out;
}

QVector<QPointF> samples(const QwtPlotCurve* c)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < c->dataSize(); ++i)
        out << c->sample(i);
    return out;
}

// A symbol curve titled `title` on the host's plot with the points
// (i, 10 i) and the given class values, set up with `classGuids`.
SymbolCurve* drawn(PlotHost& host, PredictionProject& p, const QString& title, const arma::vec& classes,
                   const QStringList& classGuids, int points)
{
    auto* curve = new SymbolCurve(p.node, title);
    curve->setup(false, host.widget->getProperty(), p.node->getCurveGUID1(), classGuids, p.cal);
    curve->setClassColumn(classes);
    arma::vec x = arma::regspace<arma::vec>(0, points - 1);
    arma::vec y = 10 * x;
    host.widget->plotThis(curve, x, y, QwtPlotCurve::Dots);
    return curve;
}

bool registered(Property* property, QwtPlotItem* item)
{
    for (QwtPlotItem* i : property->m_series.value(PlotState::KindDot))
        if (i == item)
            return true;
    return false;
}

} // namespace

class TestSymbolCurve : public QObject
{
    Q_OBJECT
private slots:
    void classTitlesKeepTheSetsApart_data();
    void classTitlesKeepTheSetsApart();
    void classesSplitThePointsInAscendingOrder();
    void pointsWithoutClassFormTheLastClass();
    void turningTheShapesOffRestoresTheCurve();
    void refreshKeepsTheModeWhileTheSetIsHidden();
    void labelsFollowTheMode();
    void survivesARedrawAndThePlotGoingFirst();
};

void TestSymbolCurve::classTitlesKeepTheSetsApart_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("validation") << "Validation Set"
                                << QStringList{"Validation Set  1 ", "Validation Set  2 "};
    QTest::newRow("calibration") << "Calibration Set"
                                 << QStringList{"Calibration Set  1", "Calibration Set  2"};
    QTest::newRow("prediction") << "Prediction Set"
                                << QStringList{"Prediction Set  1  ", "Prediction Set  2  "};
    QTest::newRow("other") << "Scores" << QStringList{"Scores  1", "Scores  2"};
}

void TestSymbolCurve::classTitlesKeepTheSetsApart()
{
    QFETCH(QString, title);
    QFETCH(QStringList, expected);
    PredictionProject p;
    PlotHost host(p.node);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, title, {2, 1, 2}, {}, 3));
    curve->showDifferrenceShape();
    QCOMPARE(titles(curve->classCurves()), expected);
}

// Class values 2, 1, 2, 3: three class curves for 1, 2 and 3 in this order,
// class k tagged with class GUID k and drawn in the dot style stored under
// it; a class beyond the GUID list gets neither; the wrapped curve hides.
void TestSymbolCurve::classesSplitThePointsInAscendingOrder()
{
    PredictionProject p;
    PlotHost host(p.node);
    p.node->setGuid1Proprty(2);
    const QStringList classGuids = p.node->getGuid1Proprty();
    auto* style = p.node->findProperty<DotProperty>(classGuids[1]);
    QVERIFY(style);
    style->symbolStyle = QwtSymbol::Diamond;
    style->symbolSize = 13;
    style->symbolBrushColor = QColor(Qt::green);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, "Calibration Set", {2, 1, 2, 3}, classGuids, 4));
    Property* property = host.widget->getProperty();
    QSignalSpy rows(property->plotState(), &PlotState::itemKeyAdded);

    curve->showDifferrenceShape(true);

    QVERIFY(curve->isDifference());
    const QVector<QwtPlotCurve*> classes = curve->classCurves();
    QCOMPARE(titles(classes),
             (QStringList{"Calibration Set  1", "Calibration Set  2", "Calibration Set  3"}));
    QCOMPARE(samples(classes[0]), (QVector<QPointF>{{1, 10}}));
    QCOMPARE(samples(classes[1]), (QVector<QPointF>{{0, 0}, {2, 20}}));
    QCOMPARE(samples(classes[2]), (QVector<QPointF>{{3, 30}}));
    QCOMPARE(QwtExt::getGUID(classes[0]), classGuids[0]);
    QCOMPARE(QwtExt::getGUID(classes[1]), classGuids[1]);
    QCOMPARE(QwtExt::getGUID(classes[2]), QString());
    QVERIFY(classes[1]->symbol());
    QCOMPARE(classes[1]->symbol()->style(), QwtSymbol::Diamond);
    QCOMPARE(classes[1]->symbol()->size(), QSize(13, 13));
    QCOMPARE(classes[1]->symbol()->brush().color(), QColor(Qt::green));
    for (QwtPlotCurve* c : classes) {
        QCOMPARE(c->plot(), host.plot());
        QCOMPARE(c->style(), QwtPlotCurve::Dots);
        QVERIFY(registered(property, c));
    }
    QCOMPARE(rows.count(), 3);     // one tree row per class curve
    // Named by the class values, under the series' row.
    QStandardItem* seriesRow = property->m_itemRows.value(curve->curve());
    QVERIFY(seriesRow);
    QCOMPARE(seriesRow->rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(property->m_itemRows.value(classes[i]), seriesRow->child(i));
        QCOMPARE(seriesRow->child(i)->text(), QString::number(i + 1));
    }
    // Point 2 (the second 2) is the second point of the class curve of 2.
    QCOMPARE(curve->pointCurve().value(2), classes[1]);
    QCOMPARE(curve->pointIndex().value(2), 1);
    QCOMPARE(curve->pointCurve().value(1), classes[0]);
    QCOMPARE(curve->pointIndex().value(3), 0);
    QVERIFY(!curve->curve()->isVisible());
    QVERIFY(!curve->curve()->testItemAttribute(QwtPlotItem::Legend));
    // For looking at it: LUMETRIX_GRAB_DIR=folder.
    const QString grabs = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (!grabs.isEmpty()) {
        host.plot()->replot();
        host.widget->grab().save(grabs + QStringLiteral("/symbolcurve.png"));
    }
}

// NaN class values (and points beyond the class column) form one last class
// "NaN" instead of failing.
void TestSymbolCurve::pointsWithoutClassFormTheLastClass()
{
    PredictionProject p;
    PlotHost host(p.node);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, "Validation Set", {1, NaN, 2}, {}, 5));
    curve->showDifferrenceShape(true);
    const QVector<QwtPlotCurve*> classes = curve->classCurves();
    QCOMPARE(titles(classes), (QStringList{"Validation Set  1 ", "Validation Set  2 ", "Validation Set  NaN "}));
    QCOMPARE(samples(classes[2]), (QVector<QPointF>{{1, 10}, {3, 30}, {4, 40}}));
    QCOMPARE(curve->pointCurve().size(), 5);
    QCOMPARE(curve->pointIndex().value(4), 2);

    // A class column longer than the curve: the extra values are no points.
    curve->setClassColumn({3, 3, 3, 3, 3, 7, 8});
    curve->refreshDifferenceShape(false);
    QCOMPARE(titles(curve->classCurves()), (QStringList{"Validation Set  3 "}));
    QCOMPARE(curve->classCurves()[0]->dataSize(), size_t(5));
}

void TestSymbolCurve::turningTheShapesOffRestoresTheCurve()
{
    PredictionProject p;
    PlotHost host(p.node);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, "Calibration Set", {1, 2}, {}, 2));
    Property* property = host.widget->getProperty();
    curve->showDifferrenceShape(true);
    QCOMPARE(curve->classCurves().size(), 2);
    QSignalSpy removed(property->plotState(), &PlotState::itemKeyRemoved);

    curve->showDifferrenceShape(false);

    QVERIFY(!curve->isDifference());
    QVERIFY(curve->classCurves().isEmpty());
    QVERIFY(curve->pointCurve().isEmpty());
    QCOMPARE(removed.count(), 2);
    QVERIFY(curve->curve()->isVisible());
    QVERIFY(curve->curve()->testItemAttribute(QwtPlotItem::Legend));
    QCOMPARE(property->m_series.value(PlotState::KindDot).size(), 1);     // the wrapped curve
    int onPlot = 0;
    for (QwtPlotItem* item : host.plot()->itemList(QwtPlotItem::Rtti_PlotCurve))
        onPlot += item->title().text().startsWith(QLatin1String("Calibration Set")) ? 1 : 0;
    QCOMPARE(onPlot, 1);
}

// keepOff: the class curves go but the mode stays, and the next refresh
// builds them from the new data.
void TestSymbolCurve::refreshKeepsTheModeWhileTheSetIsHidden()
{
    PredictionProject p;
    PlotHost host(p.node);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, "Prediction Set", {1, 2, 3}, {}, 3));
    curve->refreshDifferenceShape(false);     // plain mode: nothing happens
    QVERIFY(curve->classCurves().isEmpty());
    curve->showDifferrenceShape(true);
    curve->refreshDifferenceShape(true);
    QVERIFY(curve->isDifference());
    QVERIFY(curve->classCurves().isEmpty());
    curve->setClassColumn({5, 5, 6});
    curve->refreshDifferenceShape(false);
    QCOMPARE(titles(curve->classCurves()), (QStringList{"Prediction Set  5  ", "Prediction Set  6  "}));
}

void TestSymbolCurve::labelsFollowTheMode()
{
    PredictionProject p;
    PlotHost host(p.node);
    Property* property = host.widget->getProperty();
    auto* detachedCurve = new SymbolCurve(p.node, "Calibration Set");
    std::unique_ptr<SymbolCurve> detachedOwner(detachedCurve);
    detachedCurve->setup(false, property, "x", {}, p.cal);
    detachedCurve->showLabels(0);     // on no plot: nothing
    QVERIFY(detachedCurve->labels().isEmpty());

    p.node->setGuid1Proprty(2);
    p.node->findProperty<DotProperty>(p.node->getGuid1Proprty()[1])->symbolBrushColor = QColor(Qt::magenta);
    std::unique_ptr<SymbolCurve> curve(drawn(host, p, "Calibration Set", {2, 1, 2}, p.node->getGuid1Proprty(), 3));
    curve->showLabels(0);
    QCOMPARE(curve->labels().size(), 3);
    QCOMPARE(curve->labels()[1]->label().text(), QStringLiteral("       s2"));
    QCOMPARE(curve->labels()[1]->value(), QPointF(1, 10));
    QCOMPARE(property->m_labels.value(curve->curve()).size(), 3);

    // In difference mode the labels move onto the class curves, in the
    // colour of their symbols.
    curve->showDifferrenceShape(true);
    curve->showLabels(0);
    QCOMPARE(curve->labels().size(), 3);
    QVERIFY(!property->m_labels.contains(curve->curve()));
    QwtPlotCurve* classTwo = curve->classCurves()[1];
    QCOMPARE(property->m_labels.value(classTwo).size(), 2);
    for (QwtPlotMarker* label : curve->labels())
        if (label->label().text().endsWith(QLatin1String("s3"))) {
            QCOMPARE(label->value(), QPointF(2, 20));
            QCOMPARE(label->label().color(), QColor(Qt::magenta));
        }

    curve->removeLabels();
    QVERIFY(curve->labels().isEmpty());
    QVERIFY(property->m_labels.isEmpty());
    QVERIFY(host.plot()->itemList(QwtPlotItem::Rtti_PlotMarker).isEmpty());
}

// A redraw of the plot's series only detaches the symbol curve's items (it
// stays usable); and a plot that goes before the symbol curve takes the
// attached items with it without the symbol curve touching them again.
void TestSymbolCurve::survivesARedrawAndThePlotGoingFirst()
{
    PredictionProject p;
    auto* host = new PlotHost(p.node);
    std::unique_ptr<SymbolCurve> curve(drawn(*host, p, "Calibration Set", {1, 2, 1}, {}, 3));
    // Drawn twice: listed once.
    arma::vec x{0, 1, 2}, y{5, 6, 7};
    host->widget->plotThis(curve.get(), x, y, QwtPlotCurve::Dots);
    QCOMPARE(host->widget->getProperty()->m_series.value(PlotState::KindDot).size(), 1);
    curve->showDifferrenceShape(true);
    curve->showLabels(0);
    QVERIFY(OwnedPlotItem::isOwned(curve->curve()));

    host->widget->getProperty()->clearSeriesItems();
    QVERIFY(curve->curve());
    QVERIFY(!curve->curve()->plot());
    host->widget->plotThis(curve.get(), x, y, QwtPlotCurve::Dots);
    curve->refreshDifferenceShape(false);
    QCOMPARE(curve->classCurves().size(), 2);
    curve->showLabels(0);

    delete host;     // the plot deletes what is attached to it
    QVERIFY(!curve->curve());
    QVERIFY(curve->classCurves().isEmpty());
    QVERIFY(curve->labels().isEmpty());
    curve->showDifferrenceShape(false);
    curve->showLabels(0);
    curve.reset();
}

QTEST_MAIN(TestSymbolCurve)
#include "test_symbolcurve.moc"
