// Restyling the scatter of a model result window in its property dialog: the
// PCA scores window of a gasoline model, opened through the window factory
// as the program opens it. The "Dot" row shows the point-label panel, the
// "Calibration Set" row the symbol panel of that series, whose changes are
// drawn at once and kept in the plot node (a window opened later draws
// them); closing the dialog, by its close button or by Escape, takes the
// squares over the selected series away. With LUMETRIX_GRAB_DIR set, the
// dialog and the window are grabbed there.
#include <QCheckBox>
#include <QDir>
#include <QSpinBox>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <memory>

#include "../results/ResultFixtures.h"
#include "app/ProgramRegistries.h"
#include "base/WindowFactory.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/DotPropertyWidget.h"
#include "plot2d/properties/DotRootPropertyWidget.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/properties/PropertyTreeView.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/SymbolShapeBox.h"

using namespace KVB::Interfaces;

namespace {

constexpr int kPcaScores = 0x201114;

// Clicks the tree row with this key as a user does (its parent expanded
// first); false when there is no such row.
bool clickRow(Property* dialog, const QString& key)
{
    PropertyTreeView* tree = dialog->propertyTree();
    const QModelIndexList hits = tree->itemModel()->match(tree->itemModel()->index(0, 0), Qt::UserRole, key, 1,
                                                          Qt::MatchExactly | Qt::MatchRecursive);
    if (hits.isEmpty())
        return false;
    tree->expand(hits.first().parent());
    tree->scrollTo(hits.first());
    const QRect r = tree->visualRect(hits.first());
    if (!r.isValid())
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    return tree->currentIndex() == hits.first();
}

QwtPlotCurve* curveTitled(QwtPlot* plot, const QString& title)
{
    for (QwtPlotItem* item : plot->itemList(QwtPlotItem::Rtti_PlotCurve))
        if (item->title().text() == title && item->isVisible())
            return static_cast<QwtPlotCurve*>(item);
    return nullptr;
}

void grab(QWidget* w, const QString& name)
{
    const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QTest::qWait(100);
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

class TestResultScatterStyle : public QObject
{
    Q_OBJECT
    GasolinePca m_pca;
    NodeModelScoresBase* m_scores = nullptr;

    std::unique_ptr<MdiChildMatrixPlot> openWindow()
    {
        auto* w = qobject_cast<MdiChildMatrixPlot*>(WindowFactory::instance().create(m_scores));
        std::unique_ptr<MdiChildMatrixPlot> window(w);
        if (window) {
            window->resize(900, 620);
            window->show();
            QTest::qWaitForWindowExposed(window.get(), kPatientMs);
        }
        return window;
    }

private slots:
    void initTestCase()
    {
        registerProgramParts();
        QVERIFY(m_pca.build());
        m_scores = m_pca.plot<NodeModelScoresBase>(kPcaScores);
        QVERIFY(m_scores);
    }

    void groupAndSeriesRowsShowWorkingPanels()
    {
        std::unique_ptr<MdiChildMatrixPlot> window = openWindow();
        QVERIFY(window);
        QwtPlot* plot = window->plotWidget()->getPlot();
        Property* dialog = window->plotWidget()->getProperty();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, kPatientMs));
        const QString calTitle = QStringLiteral("Calibration Set");
        QwtPlotCurve* cal = curveTitled(plot, calTitle);
        QVERIFY(cal);

        // "Dot": the point labels of the result plot.
        QVERIFY(clickRow(dialog, QStringLiteral("Dot")));
        auto* labels = qobject_cast<DotRootPropertyWidget*>(dialog->currentPanel());
        QVERIFY(labels);
        QVERIFY(labels->isVisible());
        QVERIFY(labels->isEnabled());
        QVERIFY(dialog->plotState()->m_labels.value(cal).isEmpty());
        QTest::mouseClick(labels->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
        QVERIFY(labels->labelCheckBox()->isChecked());
        QCOMPARE(dialog->plotState()->m_labels.value(cal).size(), int(cal->dataSize()));
        grab(dialog, QStringLiteral("result_scatter_dot_row"));
        QTest::mouseClick(labels->labelCheckBox(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));

        // "Calibration Set": the series' symbol, highlighted in the plot.
        QVERIFY(clickRow(dialog, m_scores->getCurveGUID1()));
        auto* panel = qobject_cast<DotPropertyWidget*>(dialog->currentPanel());
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        QVERIFY(panel->hasRecord());
        QVERIFY(panel->symbolSizeBox()->isVisible());
        InternalScatterColProperty* record = m_scores->getProperty1();
        QCOMPARE(panel->symbolSizeBox()->value(), record->symbolSize);
        QVERIFY(dialog->seriesHighlight());
        QCOMPARE(dialog->seriesHighlight()->dataSize(), cal->dataSize());

        // Size, shape and colour: drawn at once, kept in the node.
        panel->symbolSizeBox()->selectAll();
        QTest::keyClicks(panel->symbolSizeBox(), QStringLiteral("14"));
        QCOMPARE(record->symbolSize, 14);
        QCOMPARE(cal->symbol()->size(), QSize(14, 14));
        QCOMPARE(dialog->seriesHighlight()->symbol()->size(), QSize(17, 17));
        panel->shapeBox()->setFocus();
        QTest::keyClick(panel->shapeBox(), Qt::Key_Down);
        QCOMPARE(record->symbolStyle, 1);
        QCOMPARE(int(cal->symbol()->style()), 1);
        panel->symbolFillButton()->setColor(QColor(Qt::darkGreen));
        QCOMPARE(record->symbolBrushColor, QColor(Qt::darkGreen));
        QCOMPARE(cal->symbol()->brush().color(), QColor(Qt::darkGreen));
        grab(dialog, QStringLiteral("result_scatter_series_row"));
        grab(window.get(), QStringLiteral("result_scatter_window_highlighted"));

        // Closing the dialog takes the squares away; so does Escape.
        const int items = plot->itemList().size();
        dialog->close();
        QVERIFY(!dialog->seriesHighlight());
        QCOMPARE(plot->itemList().size(), items - 1);
        grab(window.get(), QStringLiteral("result_scatter_window_closed"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog, kPatientMs));
        QVERIFY(clickRow(dialog, QStringLiteral("Dot")));
        QVERIFY(clickRow(dialog, m_scores->getCurveGUID1()));
        QVERIFY(dialog->seriesHighlight());
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(dialog->isHidden());
        QVERIFY(!dialog->seriesHighlight());
        QCOMPARE(plot->itemList().size(), items - 1);

        // A window opened later draws the stored symbol.
        window.reset();
        std::unique_ptr<MdiChildMatrixPlot> again = openWindow();
        QVERIFY(again);
        QwtPlotCurve* reopened = curveTitled(again->plotWidget()->getPlot(), calTitle);
        QVERIFY(reopened);
        QCOMPARE(reopened->symbol()->size(), QSize(14, 14));
        QCOMPARE(int(reopened->symbol()->style()), 1);
        QCOMPARE(reopened->symbol()->brush().color(), QColor(Qt::darkGreen));
    }
};

QTEST_MAIN(TestResultScatterStyle)
#include "test_resultscatterstyle.moc"
