// Objects drawn on a plot with the mouse: shapes kept from a 20-pixel drag
// on, arrows with their heads, texts typed in place and committed or dropped
// by the next click, and the outline shown while a shape is dragged.
#include <QApplication>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

#include <qwt_plot.h>

#include "PlotFixtures.h"
#include "plot2d/DeceiveWidget.h"
#include "plot2d/PlotPicker.h"
#include "plot2d/QwtPlotEx.h"
#include "qwtext/PlotCurve.h"

using namespace KVB::Interfaces;

Q_DECLARE_METATYPE(PlotCurve*)

namespace {

// A left-button drag on the canvas, with one move half-way and one at the end.
void drag(QWidget* canvas, QPoint from, QPoint to, DeceiveWidget* overlay = nullptr, bool* outlineSeen = nullptr)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    for (const QPoint& p : {(from + to) / 2, to}) {
        QMouseEvent move(QEvent::MouseMove, p, canvas->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
    }
    if (overlay && outlineSeen)
        *outlineSeen = overlay->outlineCurve() && overlay->outlineEnd().toPoint() == to;
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}

} // namespace

class TestDrawnObjects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qRegisterMetaType<PlotCurve*>(); }

    void init()
    {
        m_project.reset(new SmallProject(5, 3));
        m_widget.reset(new QwtPlotEx(m_project->plot(PlotRowFirst, PlotLine), nullptr));
        m_widget->resize(800, 600);
        m_widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get()));
        m_picker = m_widget->getPlotPicker();
        QVERIFY(m_picker);
        m_picker->setEnabled(true);
    }

    void cleanup()
    {
        m_widget.reset();
        m_project.reset();
    }

    // A shape is kept from a drag of 20 pixels on; shorter drags and clicks
    // draw nothing. The outline follows the drag and goes on release.
    void shapesNeedTwentyPixels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("kept");
        for (int type : {PlotPicker::LineMode, PlotPicker::RectMode, PlotPicker::OvalMode, PlotPicker::ArrowMode}) {
            QTest::addRow("type %d, 19 px", type) << type << 19 << false;
            QTest::addRow("type %d, 20 px", type) << type << 20 << true;
        }
    }

    void shapesNeedTwentyPixels()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        QFETCH(bool, kept);
        switch (type) {
        case PlotPicker::LineMode: m_picker->drawLine(); break;
        case PlotPicker::RectMode: m_picker->drawRect(); break;
        case PlotPicker::OvalMode: m_picker->drawOval(); break;
        default: m_picker->drawArrow(); break;
        }
        QCOMPARE(int(m_picker->mode()), type);
        QSignalSpy added(m_picker, &PlotPicker::objectAddedSignal);
        const int items = m_widget->getPlot()->itemList().size();
        QWidget* canvas = m_widget->getPlot()->canvas();
        bool outlineSeen = false;
        drag(canvas, QPoint(100, 100), QPoint(100 + length, 100), m_picker->overlay(), &outlineSeen);
        QVERIFY(outlineSeen);
        QVERIFY(!m_picker->overlay()->outlineCurve());
        QCOMPARE(added.count(), kept ? 1 : 0);
        QCOMPARE(m_picker->objects().size(), kept ? 1 : 0);
        QCOMPARE(m_widget->getPlot()->itemList().size(), items + (kept ? 1 : 0));
        if (!kept)
            return;
        auto* object = added.first().first().value<PlotCurve*>();
        QCOMPARE(int(object->style()), type);
        QCOMPARE(object->dataSize(), size_t(2));
        QCOMPARE(object->pen().color(), QColor(Qt::black));
        QCOMPARE(object->pen().widthF(), 2.0);
        QCOMPARE(object->testItemAttribute(QwtPlotItem::Legend), false);
        QCOMPARE(object->symbol() != nullptr, type == PlotPicker::ArrowMode);
        if (object->symbol())
            QCOMPARE(object->symbol()->lineWidth, 2);
        // The draw mode stays: the next drag draws the next object.
        drag(canvas, QPoint(50, 200), QPoint(150, 260));
        QCOMPARE(m_picker->objects().size(), 2);
    }

    // A click in text mode opens an editor where it is; the next click keeps
    // the typed text as it is (line breaks and inner spaces), in the
    // application font, in a box 1.7 line heights high; a blank text goes.
    void textsAreTypedInPlace()
    {
        m_picker->drawText();
        QWidget* canvas = m_widget->getPlot()->canvas();
        QSignalSpy added(m_picker, &PlotPicker::objectAddedSignal);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(120, 80));
        QTextEdit* editor = m_picker->textEditor();
        QVERIFY(editor);
        QCOMPARE(editor->pos(), QPoint(120, 80));
        editor->setPlainText(QStringLiteral("two  words\nsecond line"));
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 300));
        QVERIFY(!m_picker->textEditor());
        QCOMPARE(added.count(), 1);
        auto* text = added.first().first().value<PlotCurve*>();
        QCOMPARE(text->style(), PlotCurve::Text);
        QCOMPARE(text->text(), QStringLiteral("two  words\nsecond line"));
        QCOMPARE(text->getFont(), QApplication::font());
        QCOMPARE(text->textHeight, int(QFontMetrics(QApplication::font()).height() * 1.7));
        QCOMPARE(text->dataSize(), size_t(1));
        QCOMPARE(m_picker->objects().value(text), int(PlotPicker::TextMode));

        // Only spaces: dropped; another mode finishes the text being typed.
        const int items = m_widget->getPlot()->itemList().size();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        m_picker->textEditor()->setPlainText(QStringLiteral("   "));
        m_picker->drawLine();
        QVERIFY(!m_picker->textEditor());
        QCOMPARE(added.count(), 1);
        QCOMPARE(m_widget->getPlot()->itemList().size(), items);
    }

private:
    std::unique_ptr<SmallProject> m_project;
    std::unique_ptr<QwtPlotEx> m_widget;
    PlotPicker* m_picker = nullptr;
};

QTEST_MAIN(TestDrawnObjects)
#include "test_drawnobjects.moc"
