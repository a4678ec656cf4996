// Objects drawn on a plot with the mouse: shapes kept from a 20-pixel drag
// on, arrows with their heads, texts typed in place and committed or dropped
// by the next click, the outline shown while a shape is dragged; selecting,
// moving, resizing and deleting them in select mode.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <qwt_plot.h>
#include <qwt_scale_map.h>

#include "PlotFixtures.h"
#include "nodes/io/ProjectFile.h"
#include "nodes/props/LineObjectProperty.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/DeceiveWidget.h"
#include "plot2d/view/PlotPicker.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/PlotCurve.h"
#include "qwtext/Symbol.h"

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
        QVERIFY(QTest::qWaitForWindowExposed(m_widget.get(), kPatientMs));
        // The canvas laid out now, not by a layout request handled in the
        // middle of a test's clicks (which would move every pixel).
        QCoreApplication::processEvents();
        m_widget->getPlot()->updateLayout();
        m_widget->getPlot()->replot();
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
    // Leaving the drawing modes: a drag draws nothing more and the menu's
    // drawing entries are unchecked.
    void clearDrawModeStopsDrawing()
    {
        QAction* line = nullptr;
        for (QAction* a : m_widget->menu2D()->findChildren<QAction*>())
            if (a->text() == QLatin1String("Line"))
                line = a;
        for (QAction* a : m_widget->findChildren<QAction*>())
            if (a->text() == QLatin1String("Line"))
                line = a;
        QVERIFY(line);
        line->trigger();
        QVERIFY(m_picker->isDrawMode());
        QVERIFY(line->isChecked());
        m_picker->clearDrawMode();
        QVERIFY(!m_picker->isDrawMode());
        QVERIFY(!line->isChecked());
        const int before = m_picker->objects().size();
        drag(m_widget->getPlot()->canvas(), QPoint(100, 100), QPoint(160, 140));
        QCOMPARE(m_picker->objects().size(), before);
    }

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

    // A horizontal line from (100, 200) to (300, 200): the body is hit up
    // to 20 pixels above or below, its end only as a handle once selected.
    void linesAreSelectedNearTheirBody()
    {
        QWidget* canvas = m_widget->getPlot()->canvas();
        m_picker->drawLine();
        drag(canvas, QPoint(100, 200), QPoint(300, 200));
        PlotCurve* line = m_picker->objects().firstKey();
        m_picker->selectSh();
        QSignalSpy selected(m_picker, &PlotPicker::currentSelectedSignal);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 221));
        QVERIFY(!m_picker->selectedObject());
        QCOMPARE(selected.count(), 0);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 215));
        QCOMPARE(m_picker->selectedObject(), line);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(m_picker->handleCurve()->dataSize(), size_t(2));
        // Empty space keeps the selection; its end is a handle.
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(600, 500));
        QCOMPARE(m_picker->selectedObject(), line);
        drag(canvas, QPoint(300, 200), QPoint(320, 260));
        QCOMPARE(pixelOf(line->sample(1)), QPoint(320, 260));
        QCOMPARE(pixelOf(line->sample(0)), QPoint(100, 200));
        // Dragging the body moves both ends by whole pixels.
        drag(canvas, QPoint(200, 229), QPoint(210, 239));
        QCOMPARE(pixelOf(line->sample(0)), QPoint(110, 210));
        QCOMPARE(pixelOf(line->sample(1)), QPoint(330, 270));
        // Delete removes it.
        QSignalSpy deleted(m_picker, &PlotPicker::objectDeleteSignal);
        QTest::keyClick(canvas, Qt::Key_Delete);
        QCOMPARE(deleted.count(), 1);
        QVERIFY(m_picker->objects().isEmpty());
        QVERIFY(!m_picker->selectedObject());
        QCOMPARE(m_picker->handleCurve()->dataSize(), size_t(0));     // its handles went too
    }

    // Dragging an arrow's end takes its head away and builds a new one at
    // the new end on release.
    void arrowsGetANewHead()
    {
        QWidget* canvas = m_widget->getPlot()->canvas();
        m_picker->drawArrow();
        drag(canvas, QPoint(100, 100), QPoint(300, 300));
        PlotCurve* arrow = m_picker->objects().firstKey();
        QVERIFY(arrow->symbol());
        m_picker->selectSh();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(200, 200));
        QCOMPARE(m_picker->selectedObject(), arrow);
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
        QVERIFY(m_picker->isResizing());
        QVERIFY(!arrow->symbol());
        const QPoint to(350, 200);
        QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
        QVERIFY(arrow->symbol());
        QCOMPARE(pixelOf(arrow->symbol()->head()), to);
        QCOMPARE(pixelOf(arrow->symbol()->tail()), QPoint(100, 100));
        QVERIFY(!m_picker->isResizing());
    }

    // A rectangle is hit near any edge; an oval first shows its side handles,
    // a click on one shows the frame, and a frame corner reshapes the oval
    // with the opposite corner fixed.
    void rectanglesAndOvals()
    {
        QWidget* canvas = m_widget->getPlot()->canvas();
        m_picker->drawRect();
        drag(canvas, QPoint(100, 300), QPoint(250, 150));     // lower left to upper right
        m_picker->drawOval();
        drag(canvas, QPoint(400, 100), QPoint(600, 200));
        PlotCurve* rect = nullptr;
        PlotCurve* oval = nullptr;
        for (auto it = m_picker->objects().constBegin(); it != m_picker->objects().constEnd(); ++it)
            (it.value() == PlotPicker::RectMode ? rect : oval) = it.key();
        QVERIFY(rect && oval);
        m_picker->selectSh();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(175, 160));     // near the top edge
        QCOMPARE(m_picker->selectedObject(), rect);
        QCOMPARE(m_picker->handleCurve()->dataSize(), size_t(4));

        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(571, 115));     // on the oval, off its handles
        QCOMPARE(m_picker->selectedObject(), oval);
        QVERIFY(!m_picker->ovalFrame());
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));     // its top handle
        QVERIFY(m_picker->ovalFrame());
        drag(canvas, QPoint(600, 200), QPoint(650, 260));     // frame corner 3
        QCOMPARE(pixelOf(oval->sample(0)), QPoint(400, 100));
        QCOMPARE(pixelOf(oval->sample(1)), QPoint(650, 260));
        // Selecting the rectangle again takes the frame away.
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(100, 225));
        QCOMPARE(m_picker->selectedObject(), rect);
        QVERIFY(!m_picker->ovalFrame());
    }

    // Drawn objects are written into the plot node when it is saved and go
    // with the project file: reopened, each is back where it was, a text with
    // its text and font, an arrow with its head, and each can be selected.
    void objectsGoWithTheProjectFile()
    {
        QWidget* canvas = m_widget->getPlot()->canvas();
        m_picker->drawArrow();
        drag(canvas, QPoint(100, 100), QPoint(300, 250));
        m_picker->drawText();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(400, 120));
        m_picker->textEditor()->setPlainText(QStringLiteral("peak\n  shoulder"));
        m_picker->selectSh();
        QCOMPARE(m_picker->objects().size(), 2);
        PlotCurve* text = nullptr;
        PlotCurve* drawnArrow = nullptr;
        for (auto it = m_picker->objects().constBegin(); it != m_picker->objects().constEnd(); ++it)
            (it.value() == PlotPicker::TextMode ? text : drawnArrow) = it.key();
        QVERIFY(text && drawnArrow);
        const QPointF anchor = text->sample(0);
        const QFont font = text->getFont();
        const QPointF arrowHead = drawnArrow->sample(1);

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("drawn.nzk"));
        QVERIFY(ProjectFile::save(&m_project->project, path).ok());
        m_widget.reset();
        ProjectFile::Result result;
        std::unique_ptr<NodeProject> reopened = ProjectFile::read(path, &result);
        QVERIFY(reopened);
        NodeMatrixSubSetPlot* node = nullptr;
        for (NodeBase* n : reopened->GetChildrenAll())
            if ((node = qobject_cast<NodeMatrixSubSetPlot*>(n)))
                break;
        QVERIFY(node);
        QwtPlotEx again(node, nullptr);
        again.resize(800, 600);
        again.show();
        QVERIFY(QTest::qWaitForWindowExposed(&again, kPatientMs));
        PlotPicker* picker = again.getPlotPicker();
        QCOMPARE(picker->objects().size(), 2);
        PlotCurve* arrow = nullptr;
        PlotCurve* back = nullptr;
        for (auto it = picker->objects().constBegin(); it != picker->objects().constEnd(); ++it)
            (it.value() == PlotPicker::TextMode ? back : arrow) = it.key();
        QVERIFY(arrow && back);
        QCOMPARE(back->text(), QStringLiteral("peak\n  shoulder"));
        QCOMPARE(back->getFont().family(), font.family());
        QCOMPARE(back->getFont().pointSize(), font.pointSize());
        QCOMPARE(back->sample(0), anchor);
        QCOMPARE(arrow->style(), PlotCurve::Arrow);
        QVERIFY(arrow->symbol());
        QCOMPARE(arrow->sample(1), arrowHead);
        QCOMPARE(again.getProperty()->drawnObjects(PlotCurve::Text).keys(), QStringList{QStringLiteral("text1")});
        // Restored objects are selected like drawn ones.
        picker->setEnabled(true);
        picker->selectSh();
        // The middle of the arrow as this plot maps it once laid out (its
        // canvas need not be where the first one's was).
        again.getPlot()->replot();
        const QwtScaleMap xMap = again.getPlot()->canvasMap(QwtPlot::xBottom);
        const QwtScaleMap yMap = again.getPlot()->canvasMap(QwtPlot::yLeft);
        const QPointF from = arrow->sample(0), to = arrow->sample(1);
        const QPoint middle(qRound((xMap.transform(from.x()) + xMap.transform(to.x())) / 2),
                            qRound((yMap.transform(from.y()) + yMap.transform(to.y())) / 2));
        QTest::mouseClick(again.getPlot()->canvas(), Qt::LeftButton, Qt::NoModifier, middle);
        QCOMPARE(picker->selectedObject(), arrow);
    }

    // A window closing writes its objects into the node, unless the node is
    // being deleted.
    void closingKeepsTheObjects()
    {
        QWidget* canvas = m_widget->getPlot()->canvas();
        m_picker->drawRect();
        drag(canvas, QPoint(100, 100), QPoint(200, 200));
        NodeMatrixSubSetPlot* node = nullptr;
        for (NodeBase* n : m_project->project.GetChildrenAll())
            if ((node = qobject_cast<NodeMatrixSubSetPlot*>(n)))
                break;
        QVERIFY(node);
        QVERIFY(node->savedLineObjProperty().isEmpty());
        m_widget.reset();
        QCOMPARE(node->savedLineObjProperty().keys(), QStringList{QStringLiteral("rect1")});
        QCOMPARE(node->savedLineObjProperty().first()->style, 1);

        // A window outliving its node writes nothing (the sanitizer build
        // catches a write into the freed node).
        init();
        m_picker->drawRect();
        drag(m_widget->getPlot()->canvas(), QPoint(100, 100), QPoint(200, 200));
        for (NodeBase* n : m_project->project.GetChildrenAll())
            if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(n)) {
                QVERIFY(plot->GetParent()->RemoveChildNode(plot));
                break;
            }
        m_widget.reset();
    }

private:
    QPoint pixelOf(const QPointF& p) const
    {
        QwtPlot* plot = m_widget->getPlot();
        return QPoint(qRound(plot->canvasMap(QwtPlot::xBottom).transform(p.x())),
                      qRound(plot->canvasMap(QwtPlot::yLeft).transform(p.y())));
    }

    std::unique_ptr<SmallProject> m_project;
    std::unique_ptr<QwtPlotEx> m_widget;
    PlotPicker* m_picker = nullptr;
};

QTEST_MAIN(TestDrawnObjects)
#include "test_drawnobjects.moc"
