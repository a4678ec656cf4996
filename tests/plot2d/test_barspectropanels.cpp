// The bar and spectrogram panels of the 2-D property dialog: bar colour,
// filling pattern and outline width of one series of a bar plot of gasoline
// spectra (live column symbol and BarProperty), also built from a record as
// the combined plots do; transparency and contours of the image of an image
// plot, and a panel without an image.
#include <QCheckBox>
#include <QComboBox>
#include <QSlider>
#include <QSpinBox>
#include <QtTest>
#include <memory>

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_multi_barchart.h>
#include <qwt_plot_spectrogram.h>

#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/properties/BarPropertyWidget.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/SpectrogramPropertyWidget.h"

using namespace KVB::Interfaces;

namespace {

// The column symbol of series k (the chart hands them out read-only).
const QwtColumnSymbol* symbolOf(const QwtPlotMultiBarChart* chart, int k)
{
    return chart->symbol(k);
}

QBrush fill(const QwtColumnSymbol* s)
{
    return s ? s->palette().brush(QPalette::Window) : QBrush();
}

} // namespace

class TestBarSpectroPanels : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_project.reset(new NodeProject);
        m_matrix = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_matrix);
        m_area.reset(new QWidget);
        m_area->resize(300, 420);
    }

    void cleanup()
    {
        m_area.reset();
        m_widget.reset();
        m_project.reset();
    }

    // The controls show the series' record; building changes nothing.
    void barPanelShowsItsRecord()
    {
        QVERIFY(barPlot());
        QwtPlotMultiBarChart* chart = m_widget->getBarChart();
        const QwtColumnSymbol* before = symbolOf(chart, 1);
        BarPropertyWidget panel(m_node, chart, 1, m_widget->getPlot(), m_area.get());
        QCOMPARE(panel.size(), m_area->size());
        QCOMPARE(panel.colorButton()->color(), QColor(Qt::red));
        QCOMPARE(panel.patternBox()->count(), 15);
        QCOMPARE(panel.patternBox()->currentIndex(), int(Qt::CrossPattern));
        QCOMPARE(panel.patternBox()->itemText(9), QStringLiteral("H-line"));
        QCOMPARE(panel.widthBox()->value(), 2);
        QCOMPARE(panel.widthBox()->minimum(), 1);
        QCOMPARE(panel.widthBox()->maximum(), 10);
        QCOMPARE(symbolOf(chart, 1), before);
    }

    // Each pattern entry is the brush style of the bars' fill, kept in the
    // bar colour, and is stored; other series keep theirs.
    void fillingPatterns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("style");
        QTest::newRow("No Filling.") << 0 << int(Qt::NoBrush);
        QTest::newRow("Filling.") << 1 << int(Qt::SolidPattern);
        QTest::newRow("Point(Style 4)") << 5 << int(Qt::Dense4Pattern);
        QTest::newRow("H-line") << 9 << int(Qt::HorPattern);
        QTest::newRow("Diag-cross-Line") << 14 << int(Qt::DiagCrossPattern);
    }

    void fillingPatterns()
    {
        QFETCH(int, index);
        QFETCH(int, style);
        QVERIFY(barPlot());
        QwtPlotMultiBarChart* chart = m_widget->getBarChart();
        const QBrush series0 = fill(symbolOf(chart, 0));
        BarPropertyWidget panel(m_node, chart, 1, m_widget->getPlot(), m_area.get());
        panel.patternBox()->setCurrentIndex(index);
        QCOMPARE(int(fill(symbolOf(chart, 1)).style()), style);
        QCOMPARE(fill(symbolOf(chart, 1)).color(), QColor(Qt::red));
        QCOMPARE(symbolOf(chart, 1)->lineWidth(), 2);
        QCOMPARE(m_node->findProperty<BarProperty>(m_node->getGUIDs().value(1))->brushStyle, index);
        QCOMPARE(fill(symbolOf(chart, 0)), series0);
    }

    // A new colour keeps the chosen hatching; the outline width is the
    // symbol's line width, within 1 to 10.
    void colourAndOutline()
    {
        QVERIFY(barPlot());
        QwtPlotMultiBarChart* chart = m_widget->getBarChart();
        BarPropertyWidget panel(m_node, chart, 1, m_widget->getPlot(), m_area.get());
        auto* r = m_node->findProperty<BarProperty>(m_node->getGUIDs().value(1));
        panel.patternBox()->setCurrentIndex(int(Qt::HorPattern));
        panel.colorButton()->setColor(QColor(0, 128, 0));
        QCOMPARE(fill(symbolOf(chart, 1)).color(), QColor(0, 128, 0));
        QCOMPARE(fill(symbolOf(chart, 1)).style(), Qt::HorPattern);
        QCOMPARE(r->barColor, QColor(0, 128, 0));

        panel.widthBox()->selectAll();
        QTest::keyClicks(panel.widthBox(), QStringLiteral("7"));
        QCOMPARE(symbolOf(chart, 1)->lineWidth(), 7);
        QCOMPARE(r->lineWidth, 7);
        QCOMPARE(fill(symbolOf(chart, 1)).color(), QColor(0, 128, 0));
        panel.widthBox()->setValue(11);
        QCOMPARE(r->lineWidth, 10);
        QCOMPARE(symbolOf(chart, 1)->lineWidth(), 10);
    }

    // Built from a record (the combined plots), the panel edits that record
    // and only its own bar index of the shared chart.
    void fromARecord()
    {
        QVERIFY(barPlot());
        QwtPlotMultiBarChart* chart = m_widget->getBarChart();
        BarProperty own;
        own.barColor = QColor(Qt::blue);
        own.brushStyle = Qt::SolidPattern;
        own.lineWidth = 3;
        const QBrush series1 = fill(symbolOf(chart, 1));
        BarPropertyWidget panel(&own, chart, 2, m_area.get());
        QCOMPARE(panel.colorButton()->color(), QColor(Qt::blue));
        panel.colorButton()->setColor(QColor(Qt::yellow));
        panel.patternBox()->setCurrentIndex(int(Qt::VerPattern));
        QCOMPARE(own.barColor, QColor(Qt::yellow));
        QCOMPARE(own.brushStyle, int(Qt::VerPattern));
        QCOMPARE(fill(symbolOf(chart, 2)).color(), QColor(Qt::yellow));
        QCOMPARE(fill(symbolOf(chart, 2)).style(), Qt::VerPattern);
        QCOMPARE(fill(symbolOf(chart, 1)), series1);
        QCOMPARE(m_node->findProperty<BarProperty>(m_node->getGUIDs().value(2))->barColor != QColor(Qt::yellow),
                 true);
    }

    // A series the chart draws with its default symbol gets one of its own
    // on the first change.
    void seriesWithoutASymbol()
    {
        QwtPlot plot;
        QwtPlotMultiBarChart chart;
        chart.attach(&plot);
        BarProperty own;
        own.barColor = QColor(Qt::magenta);
        own.brushStyle = Qt::Dense2Pattern;
        own.lineWidth = 4;
        BarPropertyWidget panel(&own, &chart, 0, m_area.get());
        QVERIFY(!symbolOf(&chart, 0));
        panel.widthBox()->setValue(5);
        QVERIFY(symbolOf(&chart, 0));
        QCOMPARE(symbolOf(&chart, 0)->lineWidth(), 5);
        QCOMPARE(fill(symbolOf(&chart, 0)).color(), QColor(Qt::magenta));
        QCOMPARE(fill(symbolOf(&chart, 0)).style(), Qt::Dense2Pattern);
        chart.detach();
    }

    // No BarProperty (no node, a record of another class, no chart): an
    // empty, disabled panel.
    void withoutARecordTheBarPanelIsEmpty()
    {
        QVERIFY(barPlot());
        QwtPlotMultiBarChart* chart = m_widget->getBarChart();
        LineProperty line;
        BarPropertyWidget a(nullptr, chart, 1, m_widget->getPlot(), m_area.get());
        BarPropertyWidget b(&line, chart, 1, m_area.get());
        BarPropertyWidget c(m_node, chart, 99, m_widget->getPlot(), m_area.get());
        BarPropertyWidget d(m_node->findProperty(m_node->getGUIDs().value(1)), nullptr, 1, m_area.get());
        for (BarPropertyWidget* p : {&a, &b, &c, &d}) {
            QVERIFY(!p->isEnabled());
            QVERIFY(!p->colorButton() && !p->patternBox() && !p->widthBox());
        }
    }

    // A new panel shows what the image does now: at first opaque without
    // contours; after changes, those.
    void spectrogramPanelShowsTheImage()
    {
        QVERIFY(imagePlot());
        QwtPlotSpectrogram* s = m_widget->getSpectrogram();
        {
            SpectrogramPropertyWidget panel(s, m_widget->getPlot(), m_area.get());
            QCOMPARE(panel.size(), m_area->size());
            QCOMPARE(panel.contourBox()->text(), QStringLiteral("Enable Contour "));
            QVERIFY(!panel.contourBox()->isChecked());
            QCOMPARE(panel.alphaSlider()->value(), 255);
            QCOMPARE(panel.alphaSlider()->minimum(), 0);
            QCOMPARE(panel.alphaSlider()->maximum(), 255);
            QVERIFY(s->testDisplayMode(QwtPlotSpectrogram::ImageMode));
            QVERIFY(!s->testDisplayMode(QwtPlotSpectrogram::ContourMode));
            QVERIFY(s->alpha() < 0);
            panel.alphaSlider()->setValue(0);
            QCOMPARE(s->alpha(), 0);
            QTest::mouseClick(panel.contourBox(), Qt::LeftButton);
        }
        SpectrogramPropertyWidget again(s, m_widget->getPlot(), m_area.get());
        QVERIFY(again.contourBox()->isChecked());
        QCOMPARE(again.alphaSlider()->value(), 0);
        QCOMPARE(s->alpha(), 0);
    }

    // Each toggle switches the contours, keeps the image and sets the black
    // contour pen.
    void contourToggles()
    {
        QVERIFY(imagePlot());
        QwtPlotSpectrogram* s = m_widget->getSpectrogram();
        SpectrogramPropertyWidget panel(s, m_widget->getPlot(), m_area.get());
        panel.show();
        QTest::mouseClick(panel.contourBox(), Qt::LeftButton);
        QVERIFY(panel.contourBox()->isChecked());
        QVERIFY(s->testDisplayMode(QwtPlotSpectrogram::ContourMode));
        QVERIFY(s->testDisplayMode(QwtPlotSpectrogram::ImageMode));
        const QPen pen = s->defaultContourPen();
        QCOMPARE(pen.color(), QColor(Qt::black));
        QCOMPARE(pen.widthF(), 20.0);
        QCOMPARE(pen.style(), Qt::SolidLine);
        QCOMPARE(pen.capStyle(), Qt::SquareCap);
        QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
        QTest::mouseClick(panel.contourBox(), Qt::LeftButton);
        QVERIFY(!s->testDisplayMode(QwtPlotSpectrogram::ContourMode));
        QVERIFY(s->testDisplayMode(QwtPlotSpectrogram::ImageMode));

        // Transparency by keyboard, as the user moves the slider.
        panel.alphaSlider()->setFocus();
        QTest::keyClick(panel.alphaSlider(), Qt::Key_Home);
        QCOMPARE(s->alpha(), 0);
        QTest::keyClick(panel.alphaSlider(), Qt::Key_Right);
        QCOMPARE(s->alpha(), 1);
    }

    // Without a spectrogram the panel is disabled and its controls reach
    // nothing.
    void withoutAnImageTheSpectrogramPanelIsDisabled()
    {
        QwtPlot plot;
        SpectrogramPropertyWidget panel(nullptr, &plot, m_area.get());
        QVERIFY(!panel.isEnabled());
        panel.alphaSlider()->setValue(10);
        panel.contourBox()->setChecked(!panel.contourBox()->isChecked());
    }

private:
    // Four gasoline samples over 20 wavelengths as bars, one series per
    // sample; series 1 styled red, hatched, outline 2.
    bool barPlot()
    {
        const QStringList rows = m_matrix->getRowGUIDs().mid(0, 4);
        const QStringList cols = m_matrix->getColGUIDs().mid(0, 20);
        m_node = new NodeMatrixSubSetPlot(QStringLiteral("bars"), PlotRowFirst, PlotBar, m_matrix, rows, cols,
                                          m_matrix);
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        auto* r = m_node->findProperty<BarProperty>(m_node->getGUIDs().value(1));
        if (!r)
            return false;
        r->barColor = QColor(Qt::red);
        r->brushStyle = Qt::CrossPattern;
        r->lineWidth = 2;
        return show() && m_widget->getBarChart();
    }

    bool show()
    {
        m_widget.reset(new QwtPlotEx(m_node, nullptr));
        m_widget->resize(800, 600);
        m_widget->show();
        return QTest::qWaitForWindowExposed(m_widget.get(), kPatientMs);
    }

    // An image plot of the first ten gasoline samples.
    bool imagePlot()
    {
        const QStringList rows = m_matrix->getRowGUIDs().mid(0, 10);
        m_node = new NodeMatrixSubSetPlot(QStringLiteral("image"), PlotRowFirst, PlotImage, m_matrix, rows,
                                          m_matrix->getColGUIDs(), m_matrix);
        m_node->setAxisXKey(PlotInterface::numberFromOneKey());
        return show() && m_widget->getSpectrogram() && m_widget->getSpectrogram()->plot() == m_widget->getPlot();
    }

    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_matrix = nullptr;
    NodeMatrixSubSetPlot* m_node = nullptr;
    std::unique_ptr<QwtPlotEx> m_widget;
    std::unique_ptr<QWidget> m_area;
};

QTEST_MAIN(TestBarSpectroPanels)
#include "test_barspectropanels.moc"
