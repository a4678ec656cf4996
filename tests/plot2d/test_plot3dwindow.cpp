// The 3-D plot window and its scatter widget: the X, Y and Z boxes of inner
// plots (labels, defaults for short lists, restored after reopening), the
// ribbon groups by kind of plot, the switch to the table and back, style
// records applied and kept over rebuilds after deletions, the text labels of
// exterior axes, and marking by a click on a point's pixel.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtDataVisualization/Q3DTheme>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>
#include <QtDataVisualization/QValue3DAxis>
#include <QtTest>

#include <memory>

#include "support/TestFixtures.h"
#include "base/WindowFactory.h"
#include "app/ProgramRegistries.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/ScatterLegendProperty_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "nodes/props/axisXProperty_3D.h"
#include "nodes/props/axisZProperty_3D.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3d/MarkOP_3D.h"
#include "plot3d/NumberAxisFormatter.h"
#include "plot3d/ScatterLegend3D.h"
#include "plot3d/TextAxisFormatter.h"
#include "plot3dview/MdiChildMatrixPlot_3D.h"
#include "plot3dview/Property3D.h"
#include "plot3dview/ScatterLegendPropertyWidget_3D.h"
#include "plot3dview/plot3D.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

namespace {

QVector<QVector3D> pointsOf(plot3D* w, int index)
{
    QVector<QVector3D> out;
    const QList<QScatter3DSeries*> list = w->graphHolder()->m_graph->seriesList();
    if (index < list.size())
        for (int i = 0; i < list.at(index)->dataProxy()->itemCount(); ++i)
            out << list.at(index)->dataProxy()->itemAt(i)->position();
    return out;
}

QStringList itemsOf(QComboBox* c)
{
    QStringList out;
    for (int i = 0; i < c->count(); ++i)
        out << c->itemText(i);
    return out;
}

QStringList groupTitles(Qtitan::RibbonPage* page)
{
    QStringList out;
    for (int i = 0; i < page->groupCount(); ++i)
        out << page->getGroup(i)->title();
    return out;
}

QVector3D at(double x, double y, double z)
{
    return QVector3D(float(x), float(y), float(z));
}

// The share of the pixels of `w`'s own drawing that the screen shows where
// `w` is: 1 when nothing covers it.
double shownShare(QWidget* w)
{
    const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = w->mapToGlobal(QPoint(0, 0));
    const QImage screen =
        QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage().convertToFormat(
            QImage::Format_RGB32);
    if (own.size() != screen.size() || own.isNull())
        return 0;
    qint64 same = 0;
    for (int y = 0; y < own.height(); ++y)
        for (int x = 0; x < own.width(); ++x)
            same += own.pixel(x, y) == screen.pixel(x, y);
    return double(same) / (double(own.width()) * own.height());
}

} // namespace

class TestPlot3DWindow : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<NodeProject> m_project;
    NodeMatrix* m_gasoline = nullptr;

    // A plot node under `matrix`'s plot folder (the project owns it).
    NodeMatrixSubSetPlot_3D* plot(NodeMatrix* matrix, int rowCol, int exterior, int rows, int cols,
                                  int curveType = Plot3DScatter, const QString& xKey = QString(),
                                  const QString& yKey = QString(), const QString& symbol = QString())
    {
        auto* node = new NodeMatrixSubSetPlot_3D("3DScatter", rowCol, curveType, matrix,
                                                 matrix->getRowGUIDs().mid(0, rows),
                                                 matrix->getColGUIDs().mid(0, cols));
        matrix->GetSubNode(NodeType::FolderPlots, true)->PushBackChildNode(node);
        const QString one = PlotInterface::numberFromOneKey();
        node->setPlotInterface(xKey.isEmpty() ? one : xKey, yKey.isEmpty() ? one : yKey, exterior, true, true,
                               symbol);
        return node;
    }

    NodeMatrix* values(int rows, int cols, bool names)
    {
        arma::mat m(rows, cols);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                m(r, c) = 10 * r + c;
        auto* matrix = new NodeMatrix(QStringLiteral("m"), m, names, names);
        m_project->PushBackChildNode(matrix);
        return matrix;
    }

private slots:
    void initTestCase() { registerProgramParts(); }
    void init()
    {
        m_project.reset(new NodeProject);
        m_gasoline = TestFixtures::loadGasoline(m_project.get());
        QVERIFY(m_gasoline);
    }
    void cleanup() { m_project.reset(); }

    // An inner plot whose points are columns, on 5 unnamed rows: the boxes
    // list "R 1".."R 5"; the chosen lines are drawn, stored in the node when
    // the window closes, and shown and drawn again when it reopens.
    void innerBoxesSurviveReopening()
    {
        NodeMatrix* m = values(5, 6, false);
        NodeMatrixSubSetPlot_3D* node = plot(m, 0, 1, 5, 6);
        node->setIndexX(0);
        node->setIndexY(1);
        node->setIndexZ(2);
        Qtitan::RibbonBar bar;
        Qtitan::RibbonPage* page = bar.addPage("Plot");
        {
            MdiChild* child = WindowFactory::instance().create(node);
            auto* window = qobject_cast<MdiChildMatrixPlot_3D*>(child);
            QVERIFY(window);
            window->createRibbonGroups(page);
            QCOMPARE(itemsOf(window->comboX()), (QStringList{"R 1", "R 2", "R 3", "R 4", "R 5"}));
            QCOMPARE(groupTitles(page), (QStringList{"Comments", "Zoom", "Marking.", "X|Y|Z"}));
            QVERIFY(!window->markKindCombo()->isEnabled());
            QCOMPARE(window->markKindCombo()->currentText(), QStringLiteral("Mark Variables"));
            window->comboX()->setCurrentIndex(3);
            window->comboY()->setCurrentIndex(4);
            window->comboZ()->setCurrentIndex(1);
            QCOMPARE(pointsOf(window->graphicsHalf(), 2).at(2), at(m->getMat(3, 2), m->getMat(4, 2), m->getMat(1, 2)));
            window->close();
            QVERIFY(groupTitles(page).isEmpty());
            delete window;
        }
        QCOMPARE(node->getIndexX(), 3);
        QCOMPARE(node->getIndexZ(), 1);
        auto window = std::make_unique<MdiChildMatrixPlot_3D>(node);
        window->createRibbonGroups(page);
        QCOMPARE(window->comboY()->currentIndex(), 4);
        QCOMPARE(pointsOf(window->graphicsHalf(), 2).at(5), at(m->getMat(3, 5), m->getMat(4, 5), m->getMat(1, 5)));
    }

    // Fewer than three lines: two give X 0, Y 1, Z 0; one gives 0, 0, 0.
    void shortListsGetDefaults()
    {
        for (int lines : {2, 1}) {
            NodeMatrix* m = values(lines, 4, false);
            NodeMatrixSubSetPlot_3D* node = plot(m, 0, 1, lines, 4);
            node->setIndexX(2);
            node->setIndexY(2);
            node->setIndexZ(2);
            Qtitan::RibbonBar bar;
            MdiChildMatrixPlot_3D window(node);
            window.createRibbonGroups(bar.addPage("Plot"));
            QCOMPARE(window.comboX()->currentIndex(), 0);
            QCOMPARE(window.comboY()->currentIndex(), lines == 2 ? 1 : 0);
            QCOMPARE(window.comboZ()->currentIndex(), 0);
            QCOMPARE(node->getIndexY(), lines == 2 ? 1 : 0);
            QCOMPARE(pointsOf(window.graphicsHalf(), 2).at(3), at(m->getMat(0, 3), m->getMat(lines - 1, 3), m->getMat(0, 3)));
        }
    }

    // The groups by kind: a surface node and an exterior plot get no X|Y|Z
    // group; a result plot no mark kind box; inner plots of rows fix
    // "Mark Samples". A window without a page (a result tab's) has none.
    void ribbonGroupsByKind()
    {
        struct Case {
            int rowCol, exterior, curve;
            bool result;
            QStringList groups;
            bool kindBox;
            QString kind;
        };
        const QVector<Case> cases{
            {0, 0, Plot3DSurface, false, {"Comments", "Zoom", "Marking."}, true, "Mark Samples"},
            {1, 0, Plot3DScatter, true, {"Comments", "Zoom", "Marking."}, false, QString()},
            {1, 1, Plot3DScatter, false, {"Comments", "Zoom", "Marking.", "X|Y|Z"}, true, "Mark Samples"},
        };
        for (const Case& c : cases) {
            NodeMatrixSubSetPlot_3D* node = plot(m_gasoline, c.rowCol, c.exterior, 6, 5, c.curve);
            node->setResultPlot(c.result);
            Qtitan::RibbonBar bar;
            Qtitan::RibbonPage* page = bar.addPage("Plot");
            MdiChildMatrixPlot_3D window(node);
            window.createRibbonGroups(page);
            QCOMPARE(groupTitles(page), c.groups);
            // Only the marking that works in 3-D is offered.
            QVERIFY(window.markOneByOneAction()->isEnabled());
            for (QAction* a : page->getGroup(0)->actions() + page->getGroup(1)->actions())
                QVERIFY(!a->isEnabled());
            QCOMPARE(window.markKindCombo() != nullptr, c.kindBox);
            if (c.kindBox) {
                QCOMPARE(window.markKindCombo()->currentText(), c.kind);
                QCOMPARE(window.markKindCombo()->isEnabled(), c.exterior == 0);
            }
            // Surface and result plots draw no series.
            if (c.curve == Plot3DSurface || c.result)
                QCOMPARE(window.graphicsHalf()->graphHolder()->m_graph->seriesList().size(), 2);
        }
        MdiChildMatrixPlot_3D bare(plot(m_gasoline, 1, 1, 6, 5));
        QVERIFY(!bare.comboX());
        bare.showDataSlot();
        bare.showGraphicsSlot();
        bare.close();
    }

    // "Selected Data" shows the table and disables the page; with the node's
    // "IsNeedGraphicalAction" set the table offers the way back.
    void graphAndTableTakeTurns()
    {
        NodeMatrixSubSetPlot_3D* node = plot(m_gasoline, 1, 1, 6, 5);
        node->setProperty("IsNeedGraphicalAction", true);
        Qtitan::RibbonBar bar;
        Qtitan::RibbonPage* page = bar.addPage("Plot");
        MdiChildMatrixPlot_3D window(node);
        window.createRibbonGroups(page);
        window.resize(800, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
        window.graphicsHalf()->selectedDataAction()->trigger();
        QVERIFY(window.dataHalf()->isVisible());
        QVERIFY(!window.graphicsHalf()->isVisible());
        QVERIFY(!page->isEnabled());
        QCOMPARE(window.dataHalf()->property("IsNeedGraphicalAction").toBool(), true);
        emit window.dataHalf()->showGraphicsSignal();
        QVERIFY(window.graphicsHalf()->isVisible());
        QVERIFY(page->isEnabled());
    }

    // Style records: the label font is the Z record's (the graph has one);
    // a series keeps its record over a rebuild after a deletion, and the
    // record of a series that vanished goes.
    void stylesSurviveRebuilds()
    {
        NodeMatrix* m = values(3, 4, false);
        NodeMatrixSubSetPlot_3D* node = plot(m, 0, 0, 3, 4);
        node->getAxisXProperty3D()->axisFontFamily = QStringLiteral("DejaVu Serif");
        node->getAxisZProperty3D()->axisFontFamily = QStringLiteral("DejaVu Sans Mono");
        node->getAxisZProperty3D()->tittle = QStringLiteral("octane");
        auto* red = new ScatterProperty_3D;
        red->color = Qt::red;
        red->shapeCode = 4;
        red->pointSize = 0.3;
        node->insertProperty(QStringLiteral("2"), red);
        plot3D w(node);
        Scatter3D* graph = w.graphHolder()->m_graph;
        QCOMPARE(graph->activeTheme()->font().family(), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(graph->axisZ()->title(), QStringLiteral("octane"));
        QCOMPARE(graph->seriesList().size(), 5);
        QScatter3DSeries* second = graph->seriesList().at(3);
        QCOMPARE(second->baseColor(), QColor(Qt::red));
        QCOMPARE(second->mesh(), QAbstract3DSeries::MeshCone);
        QCOMPARE(second->itemSize(), 0.3f);
        // The other series got records of their own colours, apart.
        auto* first = node->findProperty<ScatterProperty_3D>(QStringLiteral("1"));
        auto* third = node->findProperty<ScatterProperty_3D>(QStringLiteral("3"));
        QVERIFY(first && third);
        QVERIFY(first->color != third->color);
        QCOMPARE(third->shapeCode, 3);

        // Dropping the last row rebuilds with series 1 and 2.
        arma::mat shorter(2, 4, arma::fill::ones);
        QVERIFY(m->setMat(shorter));
        QCOMPARE(node->getMatRowNum(), 2);
        QCOMPARE(graph->seriesList().size(), 4);
        QCOMPARE(graph->seriesList().at(3)->baseColor(), QColor(Qt::red));
        QCOMPARE(graph->seriesList().at(3)->mesh(), QAbstract3DSeries::MeshCone);
        QVERIFY(!node->findProperty(QStringLiteral("3")));
        QCOMPARE(w.propertyDialog()->seriesMap().keys(), (QStringList{"1", "2"}));
    }

    // Deleting the dependent variable's column turns the groups into one
    // series "1"; deleting the X row of an exterior plot falls back to
    // running numbers.
    void deletedKeysFallBack()
    {
        const QString y = m_gasoline->getYcolGUIDs().first();
        NodeMatrixSubSetPlot_3D* grouped = plot(m_gasoline, 1, 1, 10, 3, Plot3DScatter, QString(), QString(), y);
        plot3D inner(grouped);
        QVERIFY(inner.propertyDialog()->seriesMap().size() > 1);
        emit grouped->singal_deletedFixColGUIDs({y});
        QCOMPARE(grouped->getSymbolColumnKey(), QString());
        QCOMPARE(inner.propertyDialog()->seriesMap().keys(), (QStringList{"1"}));
        QCOMPARE(pointsOf(&inner, 2).size(), 10);

        const QString x = m_gasoline->getXrowGUIDs().first();
        NodeMatrixSubSetPlot_3D* exterior = plot(m_gasoline, 0, 0, 2, 3, Plot3DScatter, x);
        plot3D outer(exterior);
        emit exterior->singal_deletedFixRowGUIDs({x});
        QCOMPARE(exterior->getAxisXKey(), PlotInterface::numberFromOneKey());
        QCOMPARE(pointsOf(&outer, 2).at(2).x(), 3.0f);
    }

    // Exterior type 8 (X and Y labelled): the X axis takes "0" and the
    // column labels (C + 1 texts); a list of another length is refused.
    void exteriorAxisLabels()
    {
        NodeMatrix* m = values(3, 4, true);
        NodeMatrixSubSetPlot_3D* node =
            plot(m, 0, 0, 3, 4, Plot3DScatter, m->getColNamesGUIDs().value(0), m->getRowNamesGUIDs().value(0));
        QCOMPARE(node->getExteriorPlotType3D(), 8);
        plot3D w(node);
        w.updateXorYAxisLabelsSlot();
        auto* fx = qobject_cast<TextAxisFormatter*>(w.graphHolder()->m_graph->axisX()->formatter());
        QVERIFY(fx);
        QCOMPARE(fx->texts(), (QStringList{"0", "V1", "V2", "V3", "V4"}));
        auto* fy = qobject_cast<TextAxisFormatter*>(w.graphHolder()->m_graph->axisY()->formatter());
        QVERIFY(fy);
        QCOMPARE(fy->texts().size(), 4);
        QVERIFY(!w.graphHolder()->m_graph->setAxisXLabels({"0", "a"}, 5));
        QCOMPARE(qobject_cast<TextAxisFormatter*>(w.graphHolder()->m_graph->axisX()->formatter()), fx);
    }

    // Tick texts carry the decimals the spacing needs (no "0" for 0.3, no
    // "-0"), an exponent for very large or small magnitudes, and the same
    // number of decimals on every tick.
    void tickTexts_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("segments");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("scores") << -0.83 << 1.27 << 5
                                << QStringList{"-0.83", "-0.41", "0.01", "0.43", "0.85", "1.27"};
        QTest::newRow("around zero") << -0.2 << 0.2 << 4 << QStringList{"-0.2", "-0.1", "0.0", "0.1", "0.2"};
        QTest::newRow("whole") << 0.0 << 20.0 << 5 << QStringList{"0", "4", "8", "12", "16", "20"};
        QTest::newRow("wavelengths") << 1000.0 << 2500.0 << 3 << QStringList{"1000", "1500", "2000", "2500"};
        QTest::newRow("tiny") << 1e-6 << 5e-6 << 4
                              << QStringList{"1.00e-06", "2.00e-06", "3.00e-06", "4.00e-06", "5.00e-06"};
        QTest::newRow("huge") << -2e9 << 2e9 << 2 << QStringList{"-2.0e+09", "0.0e+00", "2.0e+09"};
        QTest::newRow("extremes") << -1.5e308 << 1.5e308 << 2 << QStringList{"-1.5e+308", "0.0e+00", "1.5e+308"};
    }
    void tickTexts()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, segments);
        QFETCH(QStringList, texts);
        QCOMPARE(NumberAxisFormatter::tickTexts(min, max, segments), texts);
    }

    // A scatter of values below 1: the axes read the real values; after the
    // user rotates the graph and marks a point the legend is still there,
    // drawn over the graph.
    void labelsAndLegendAfterRotatingAndMarking()
    {
        NodeMatrix* m = values(5, 3, false);
        m->setMat(arma::mat{{-0.83, 0.12, -0.004}, {0.3, -0.2, 0.002}, {1.27, 0.05, 0.001},
                            {0.5, 0.31, -0.003}, {-0.1, -0.05, 0.0}});
        NodeMatrixSubSetPlot_3D* node = plot(m, 1, 1, 5, 3);
        Qtitan::RibbonBar bar;
        MdiChildMatrixPlot_3D window(node);
        window.createRibbonGroups(bar.addPage("Plot"));
        window.resize(700, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
        Scatter3D* graph = window.graphicsHalf()->graphHolder()->m_graph;
        QTest::qWait(300);
        for (QValue3DAxis* axis : {graph->axisX(), graph->axisY(), graph->axisZ()}) {
            QStringList labels = axis->labels();
            QCOMPARE(labels, NumberAxisFormatter::tickTexts(axis->min(), axis->max(), axis->segmentCount()));
            QCOMPARE(labels.removeDuplicates(), 0);
            QVERIFY(!labels.contains(QStringLiteral("-0")));
        }
        ScatterLegend3D* legend = window.graphicsHalf()->legend();
        QVERIFY(legend->isVisible());
        QTRY_VERIFY(shownShare(legend) > 0.95);

        // "Rotation" from the graph's context menu, on and off again, then
        // mark a point one by one.
        plot3D* w = window.graphicsHalf();
        const QPoint centre(graph->width() / 2, graph->height() / 2);
        // The menu runs its own event loop inside the click. The choice is
        // made once the menu is really up; on a loaded display the popup can
        // be closed before it is shown, so the click is repeated then, for
        // as long as a test waits for anything.
        auto chooseRotation = [&] {
            bool chosen = false;
            QTimer poll;
            poll.setInterval(20);
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QMenu* menu = w->contextMenu();
                if (QApplication::activePopupWidget() != menu || !menu->isVisible())
                    return;
                poll.stop();
                chosen = true;
                menu->setActiveAction(w->rotationAction());
                QTest::keyClick(menu, Qt::Key_Return);
            });
            poll.start();
            const QDeadlineTimer patience(kPatientMs);
            for (int attempt = 0; !chosen && !patience.hasExpired(); ++attempt) {
                if (attempt > 0)
                    qInfo("context menu closed before it was shown; clicking again");
                QTest::mouseClick(graph, Qt::RightButton, Qt::NoModifier, centre);
                QTest::qWait(50);
            }
            poll.stop();
            QVERIFY(chosen);
        };
        chooseRotation();
        QVERIFY(w->rotationAction()->isChecked());
        QTest::qWait(600);
        chooseRotation();
        QVERIFY(!w->rotationAction()->isChecked());
        window.markOneByOneAction()->trigger();
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::qWait(300);
        const QString dir = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            const QPoint at = window.mapToGlobal(QPoint(0, 0));
            QGuiApplication::primaryScreen()
                ->grabWindow(0, at.x(), at.y(), window.width(), window.height())
                .save(dir + QStringLiteral("/scatter3d_after_marking.png"));
        }
        QVERIFY(legend->isVisible());
        QTRY_VERIFY(shownShare(legend) > 0.95);
        // The table half and back.
        w->selectedDataAction()->trigger();
        QTest::qWait(200);
        window.showGraphicsSlot();
        QTest::qWait(300);
        QVERIFY(legend->isVisible());
        QTRY_VERIFY(shownShare(legend) > 0.95);
        for (QValue3DAxis* axis : {graph->axisX(), graph->axisY(), graph->axisZ()})
            QVERIFY(!axis->labels().contains(QStringLiteral("-0")));
    }

    // Toggling "Legend" from the menu with the legend panel closed hides the
    // legend and stores it; with the panel open, the panel's box follows.
    void legendToggle()
    {
        NodeMatrixSubSetPlot_3D* node = plot(m_gasoline, 0, 0, 2, 3);
        plot3D w(node);
        w.resize(600, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        QVERIFY(w.legendAction()->isChecked());
        QVERIFY(w.legend()->isVisible());
        w.legendAction()->trigger();
        QVERIFY(!w.legend()->isVisible());
        QVERIFY(!node->getScatterLegendProperty3D()->visible);
        w.propertyDialog()->showSelectedWidget(QStringLiteral("Legend"));
        QVERIFY(w.propertyDialog()->legendPanel());
        w.legendAction()->trigger();
        QVERIFY(w.legend()->isVisible());
        QVERIFY(node->getScatterLegendProperty3D()->visible);
        QVERIFY(w.legendAction()->isChecked());
    }

    // Mark one by one in an inner plot: a click on the pixel of a point adds
    // a red cube over it and its row's GUID.
    void clickOnAPointMarksIt()
    {
        NodeMatrix* m = values(3, 3, false);
        // Three points on the diagonal: the middle one is the graph's centre.
        m->setMat(arma::mat{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}});
        NodeMatrixSubSetPlot_3D* node = plot(m, 1, 1, 3, 3);
        Qtitan::RibbonBar bar;
        MdiChildMatrixPlot_3D window(node);
        window.createRibbonGroups(bar.addPage("Plot"));
        window.resize(600, 600);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kPatientMs));
        window.markOneByOneAction()->trigger();
        QVERIFY(window.graphicsHalf()->markOP()->isMarkingOneByOne());
        Scatter3D* graph = window.graphicsHalf()->graphHolder()->m_graph;
        QTest::qWait(300);
        const QPoint centre(graph->width() / 2, graph->height() / 2);
        QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_COMPARE(node->getMarkedRowGUIDs(), QStringList{m->getRowGUIDs().at(1)});
        QCOMPARE(window.graphicsHalf()->graphHolder()->m_markedProxy->itemCount(), 1);
        QCOMPARE(window.graphicsHalf()->graphHolder()->m_markedProxy->itemAt(0)->position(), at(1, 1, 1));
    }
};

QTEST_MAIN(TestPlot3DWindow)
#include "test_plot3dwindow.moc"
