// The panels of drawn objects: colour and width of lines, rectangles,
// ellipses and arrows (an arrow gets a new head), the font of texts with the
// size of their box. The objects are drawn through the plot's picker on a
// line plot of gasoline spectra.
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextEdit>
#include <QtTest>
#include <memory>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include "PanelHelpers.h"
#include "support/TestFixtures.h"
#include "nodes/core/NodeProject.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/colours/ColorButton.h"
#include "plot2d/properties/LineObjectPropertyWidget.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot2d/properties/TextObjectPropertyWidget.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"

using namespace KVB::Interfaces;

Q_DECLARE_METATYPE(PlotCurve*)

class TestObjectPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<PlotCurve*>(); }

    void init()
    {
        m_project.reset(new NodeProject);
        NodeMatrix* m = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m);
        auto* node = new NodeMatrixSubSetPlot(QStringLiteral("lines"), PlotRowFirst, PlotLine, m,
                                              m->getRowGUIDs().mid(0, 5), m->getColGUIDs(), m);
        node->setAxisXKey(PlotInterface::numberFromOneKey());
        m_widget.reset(new QwtPlotEx(node, nullptr));
        m_widget->resize(800, 600);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get(), kPatientMs));
        QCoreApplication::processEvents();
        m_widget->getPlot()->updateLayout();
        m_widget->getPlot()->replot();
        m_picker = m_widget->getPlotPicker();
        QVERIFY(m_picker);
        m_picker->setEnabled(true);
        m_area.reset(new QWidget);
        m_area->resize(280, 380);
    }

    void cleanup()
    {
        m_area.reset();
        m_widget.reset();
        m_project.reset();
    }

    // Width and colour of a line, rectangle or ellipse go to its pen only;
    // the panel starts from the pen and sends nothing while built.
    void shapes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("line") << int(PlotPicker::LineMode);
        QTest::newRow("rectangle") << int(PlotPicker::RectMode);
        QTest::newRow("ellipse") << int(PlotPicker::OvalMode);
    }

    void shapes()
    {
        QFETCH(int, mode);
        PlotCurve* object = draw(mode);
        QVERIFY(object);
        const QVector<QPointF> before = samples(object);
        LineObjectPropertyWidget panel(m_area.get(), object, m_widget->getPlot());
        QCOMPARE(panel.size(), m_area->size());
        QCOMPARE(panel.widthBox()->value(), 2);
        QCOMPARE(panel.widthBox()->minimum(), 1);
        QCOMPARE(panel.widthBox()->maximum(), 5);
        QCOMPARE(panel.colorButton()->color(), QColor(Qt::black));

        panel.widthBox()->selectAll();
        QTest::keyClicks(panel.widthBox(), QStringLiteral("4"));
        QCOMPARE(object->pen().widthF(), 4.0);
        QCOMPARE(object->pen().color(), QColor(Qt::black));
        panel.colorButton()->setColor(QColor(Qt::darkCyan));
        QCOMPARE(object->pen().color(), QColor(Qt::darkCyan));
        QCOMPARE(object->pen().widthF(), 4.0);
        QCOMPARE(object->pen().style(), Qt::SolidLine);
        QVERIFY(!object->symbol());
        QCOMPARE(int(object->style()), mode);
        QCOMPARE(samples(object), before);
    }

    // An arrow gets a new head on each change: its colour, a 3-pixel outline
    // and 40 x 40 whatever the line width, the line width in its width
    // member, on the arrow's two points.
    void arrowsGetANewHead()
    {
        PlotCurve* arrow = draw(PlotPicker::ArrowMode);
        QVERIFY(arrow && arrow->symbol());
        LineObjectPropertyWidget panel(m_area.get(), arrow, m_widget->getPlot());
        panel.widthBox()->setValue(5);
        panel.colorButton()->setColor(QColor(Qt::red));
        const Symbol* head = arrow->symbol();
        QVERIFY(head);
        QCOMPARE(arrow->pen().color(), QColor(Qt::red));
        QCOMPARE(arrow->pen().widthF(), 5.0);
        QCOMPARE(head->brush().color(), QColor(Qt::red));
        QCOMPARE(head->brush().style(), Qt::SolidPattern);
        QCOMPARE(head->pen().color(), QColor(Qt::red));
        QCOMPARE(head->pen().widthF(), 3.0);
        QCOMPARE(head->pen().capStyle(), Qt::SquareCap);
        QCOMPARE(head->pen().joinStyle(), Qt::BevelJoin);
        QCOMPARE(head->size(), QSize(40, 40));
        QCOMPARE(head->lineWidth, 5);
        QCOMPARE(head->tail(), arrow->sample(0));
        QCOMPARE(head->head(), arrow->sample(1));
        QCOMPARE(head->plot(), m_widget->getPlot());
    }

    // A pen 0 pixels wide shows as 1 and stays 0 until the user edits.
    void hairlinePensShowAsOne()
    {
        PlotCurve* line = draw(PlotPicker::LineMode);
        QVERIFY(line);
        line->setPen(QColor(Qt::blue), 0.0);
        LineObjectPropertyWidget panel(m_area.get(), line, m_widget->getPlot());
        QCOMPARE(panel.widthBox()->value(), 1);
        QCOMPARE(panel.colorButton()->color(), QColor(Qt::blue));
        QCOMPARE(line->pen().widthF(), 0.0);
        QTest::keyClick(panel.widthBox(), Qt::Key_Up);
        QCOMPARE(line->pen().widthF(), 2.0);
    }

    // A font from the dialog: the text takes it and its box is the size of
    // the text in it; cancelling changes nothing.
    void textFonts()
    {
        PlotCurve* text = typeText(QStringLiteral("octane 89.5"));
        QVERIFY(text);
        auto* canvas = qobject_cast<QwtPlotCanvas*>(m_widget->getPlot()->canvas());
        QVERIFY(canvas);
        TextObjectPropertyWidget panel(canvas, text, m_area.get());
        QCOMPARE(panel.size(), m_area->size());
        QCOMPARE(panel.fontButton()->text(), QStringLiteral("Font"));

        QFont wanted = QApplication::font();
        wanted.setPointSize(26);
        wanted.setBold(true);
        QFont chosen;
        answerFontDialog(panel.fontButton(), wanted, true, &chosen);
        QCOMPARE(text->getFont().pointSize(), 26);
        QCOMPARE(text->getFont(), chosen);
        const QFontMetrics metrics(chosen);
        QCOMPARE(text->textWidth, metrics.horizontalAdvance(QStringLiteral("octane 89.5")));
        QCOMPARE(text->textHeight, metrics.height());
        QCOMPARE(text->text(), QStringLiteral("octane 89.5"));

        const int width = text->textWidth;
        QFont small = wanted;
        small.setPointSize(7);
        answerFontDialog(panel.fontButton(), small, false);
        QCOMPARE(text->getFont().pointSize(), 26);
        QCOMPARE(text->textWidth, width);
    }

    // Without an object the panels are disabled.
    void withoutAnObjectThePanelsAreDisabled()
    {
        LineObjectPropertyWidget line(m_area.get(), nullptr, m_widget->getPlot());
        TextObjectPropertyWidget text(nullptr, nullptr, m_area.get());
        QVERIFY(!line.isEnabled());
        QVERIFY(!text.isEnabled());
        line.widthBox()->setValue(3);
        line.colorButton()->setColor(QColor(Qt::green));
    }

private:
    static QVector<QPointF> samples(const PlotCurve* c)
    {
        QVector<QPointF> out;
        for (size_t i = 0; i < c->dataSize(); ++i)
            out << c->sample(int(i));
        return out;
    }

    // Draws an object of the given picker mode with a drag on the canvas.
    PlotCurve* draw(int mode)
    {
        switch (mode) {
        case PlotPicker::LineMode: m_picker->drawLine(); break;
        case PlotPicker::RectMode: m_picker->drawRect(); break;
        case PlotPicker::OvalMode: m_picker->drawOval(); break;
        default: m_picker->drawArrow(); break;
        }
        QSignalSpy added(m_picker, &PlotPicker::objectAddedSignal);
        QWidget* canvas = m_widget->getPlot()->canvas();
        const QPoint from(120, 110), to(300, 220);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        for (const QPoint& p : {(from + to) / 2, to}) {
            QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
        }
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        m_picker->clearDrawMode();
        return added.count() == 1 ? added.first().first().value<PlotCurve*>() : nullptr;
    }

    // Types a text in place and commits it with a click elsewhere.
    PlotCurve* typeText(const QString& typed)
    {
        m_picker->drawText();
        QWidget* canvas = m_widget->getPlot()->canvas();
        QSignalSpy added(m_picker, &PlotPicker::objectAddedSignal);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(150, 90));
        if (!m_picker->textEditor())
            return nullptr;
        m_picker->textEditor()->setPlainText(typed);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(450, 320));
        m_picker->clearDrawMode();
        return added.count() == 1 ? added.first().first().value<PlotCurve*>() : nullptr;
    }

    std::unique_ptr<NodeProject> m_project;
    std::unique_ptr<QwtPlotEx> m_widget;
    PlotPicker* m_picker = nullptr;
    std::unique_ptr<QWidget> m_area;
};

QTEST_MAIN(TestObjectPanels)
#include "test_objectpanels.moc"
