// The 3-D modes of the plot widget: a QwtPlot3D surface of a matrix over
// its axis lines and a scatter of three of its lines, both normalised to the
// unit cube with the axes labelled in real values; their colour table, menu,
// colour-legend switch and panels. Needs OpenGL: run under Xvfb.
#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

#include <qwt3d_surfaceplot.h>

#include "PlotFixtures.h"
#include "support/TestFixtures.h"
#include "nodes/props/Scatter3DProperty.h"
#include "nodes/props/Surface3DProperty.h"
#include "plot2d/colours/ColorTable3D.h"
#include "plot2d/view/LabelLinearScale.h"
#include "plot2d/view/QwtPlotEx.h"
#include "plot3d/Scatter3DPropertyWidget.h"
#include "plot3d/Surface3DPropertyWidget.h"

using namespace KVB::Interfaces;

namespace {

// The widget for a plot node, shown and drawn.
std::unique_ptr<QwtPlotEx> shown(NodeMatrixSubSetPlot* node)
{
    // The widget is resized before it is shown, so the exposure and any later frame grab happen at
    // 640 by 480.
    std::unique_ptr<QwtPlotEx> w(new QwtPlotEx(node, nullptr));
    w->resize(640, 480);
    w->show();
    // Exposure is awaited because a frame grab needs a window that is really up. On timeout the
    // widget is destroyed and null returned, so callers check the result before using it.
    if (!QTest::qWaitForWindowExposed(w.get(), kPatientMs))
        return nullptr;
    return w;
}

// Expected limits of one axis in real values; a plain aggregate, so calls can pass {min, max}
// directly.
struct Range
{
    double min, max;
};

// Compares all three axes with their expected real ranges, but first requires that something was
// drawn. A failed check returns from this helper only: QtTest records the failure and the calling
// test runs on. QCOMPARE on doubles is relative, so an expected 0.0 has to be met exactly.
void compareRanges(const QwtPlotEx::Ranges3D& r, Range x, Range y, Range z)
{
    QVERIFY(r.drawn);
    QCOMPARE(r.xmin, x.min);
    QCOMPARE(r.xmax, x.max);
    QCOMPARE(r.ymin, y.min);
    QCOMPARE(r.ymax, y.max);
    QCOMPARE(r.zmin, z.min);
    QCOMPARE(r.zmax, z.max);
}

} // namespace

// Each test that draws builds its own project and declares the widget after it, so the widget is
// destroyed before the nodes it shows. Functions ending in _data supply the rows for the test of
// the same name.
class TestPlot3DModes : public QObject
{
    Q_OBJECT

private slots:
    // 253 colours in six segments, every channel a multiple of 4 that moves
    // monotonically inside a segment.
    void colorTable()
    {
        const QVector<QColor> t = ColorTable3D::colors();
        QCOMPARE(t.size(), 253);
        const struct
        {
            // Spot values chosen mostly at both sides of segment borders, for example 47 and 48 or
            // 103 and 104, so that a segment shifted by one entry is noticed.
            int index, r, g, b;
        } known[] = {{0, 16, 88, 244},    {1, 16, 88, 240},    {10, 28, 92, 196},   {47, 76, 108, 24},
                     {48, 68, 104, 0},    {100, 132, 136, 144}, {103, 136, 136, 152}, {104, 128, 144, 176},
                     {145, 160, 92, 12},  {146, 152, 80, 0},   {200, 204, 164, 96}, {224, 228, 200, 136},
                     {225, 236, 220, 128}, {248, 196, 116, 160}, {249, 212, 104, 168}, {250, 196, 112, 160},
                     {252, 172, 128, 152}};
        for (const auto& k : known)
            QVERIFY2(t.at(k.index) == QColor(k.r, k.g, k.b), qPrintable(QString::number(k.index)));
        // First index of each segment, with the table size 253 closing the list: segment s covers
        // starts[s] up to starts[s + 1] - 1, so the first one is 0 to 47 and the last 249 to 252.
        const int starts[] = {0, 48, 104, 146, 225, 249, 253};
        for (int s = 0; s + 1 < 7; ++s) {
            // The last segment has only four colours and takes bigger steps: red falls from 212 to
            // 196, that is by 16, between entries 249 and 250.
            const int limit = s == 5 ? 16 : 8;
            for (int i = starts[s]; i < starts[s + 1]; ++i) {
                const QColor c = t.at(i);
                QVERIFY(c.red() % 4 == 0 && c.green() % 4 == 0 && c.blue() % 4 == 0);
                // A segment's first colour is not compared with the one before it, because the
                // table jumps there: blue goes from 152 to 176 between entries 103 and 104, far
                // over the limit of 8.
                if (i == starts[s])
                    continue;
                // The direction of each channel comes from the segment's end colours. Where the
                // two ends are equal, the channel must stay constant: a rise fails at once, and a
                // fall would need a later rise to return to the same value.
                const QColor p = t.at(i - 1), first = t.at(starts[s]), last = t.at(starts[s + 1] - 1);
                for (auto ch : {&QColor::red, &QColor::green, &QColor::blue}) {
                    const int step = (c.*ch)() - (p.*ch)();
                    QVERIFY2(std::abs(step) <= limit, qPrintable(QStringLiteral("entry %1").arg(i)));
                    // Monotone towards the segment's last colour.
                    QVERIFY(step == 0 || (step > 0) == ((last.*ch)() > (first.*ch)()));
                }
            }
        }
    }

    // Tics of the unit range labelled as if they divided the real range.
    void tickLabels()
    {
        // The scale is laid out over 0 to 1 but labelled 10 to 20. Six tics lie 0.2 apart, so tic
        // 3 at 0.6 reads 10 + 0.6 * 10 = 16.
        LabelLinearScale scale(10, 20);
        scale.layOut(0, 1, 5, 4);
        QStringList labels;
        for (unsigned i = 0; i < 6; ++i)
            labels << scale.ticLabel(i);
        QCOMPARE(labels, (QStringList{"10", "12", "14", "16", "18", "20"}));
        // Six tics have the indices 0 to 5; an index past the last gives a question mark instead
        // of a number.
        QCOMPARE(scale.ticLabel(6), QStringLiteral("?"));
        // The clone must keep the derived type, the label range and the tics already laid out,
        // since ticLabel(5) is asked of it without another layOut.
        std::unique_ptr<LabelLinearScale> copy(dynamic_cast<LabelLinearScale*>(scale.clone()));
        LabelLinearScale* same = copy.get();
        QVERIFY(same);
        QCOMPARE(same->labelMin(), 10.0);
        QCOMPARE(same->labelMax(), 20.0);
        QCOMPARE(same->ticLabel(5), QStringLiteral("20"));
    }

    // Gasoline as a surface over the wavelengths and octane numbers: the
    // data fill the unit cube, the axes carry the real ranges, and the view
    // shows the colour table's colours.
    void surfaceOfGasoline()
    {
        NodeProject project;
        NodeMatrix* m = TestFixtures::loadGasoline(&project);
        QVERIFY(m);
        auto* node = new NodeMatrixSubSetPlot(QStringLiteral("s"), PlotRowFirst, Plot3DSurface, m,
                                              m->getRowGUIDs(), m->getColGUIDs(), m);
        node->setPlotInterface(m->getXrowGUIDs().value(0), m->getYcolGUIDs().value(0), 0, true, true, QString());
        auto w = shown(node);
        QVERIFY(w);
        // In a 3-D mode the widget has none of its 2-D parts, so these getters return null.
        QVERIFY(!w->getPlot() && !w->getPlotPicker() && !w->getProperty());
        QVERIFY(w->surfaceView() && !w->scatterView());
        QVERIFY(w->surfacePanel());
        const arma::mat& X = *m->getX();
        const arma::mat& Y = *m->getY();
        const arma::mat& D = *m->getMat();
        // The ranges are in real units, taken from the X row, the Y column and the matrix, while
        // the hull below is in drawn coordinates. Together they show that normalising changes the
        // drawing but not the reported values.
        compareRanges(w->ranges3D(), {X.min(), X.max()}, {Y.min(), Y.max()}, {D.min(), D.max()});
        const Qwt3D::ParallelEpiped hull = w->surfaceView()->hull();
        QCOMPARE(hull.minVertex.x, 0.0);
        QCOMPARE(hull.maxVertex.x, 1.0);
        QCOMPARE(hull.minVertex.y, 0.0);
        QCOMPARE(hull.maxVertex.y, 1.0);
        QCOMPARE(hull.minVertex.z, 0.0);
        QCOMPARE(hull.maxVertex.z, 1.0);

        const QImage image = w->surfaceView()->grabFrameBuffer();
        QVERIFY(!image.isNull());
        // For looking at it: LUMETRIX_GRAB_DIR=folder.
        const QString grabs = qEnvironmentVariable("LUMETRIX_GRAB_DIR");
        if (!grabs.isEmpty())
            image.save(grabs + QStringLiteral("/surface3d.png"));
        // A set makes the lookup per pixel cheap. QColor::rgb() gives opaque values, so the alpha
        // of each grabbed pixel is forced to 0xff before it is looked up.
        QSet<QRgb> table;
        for (const QColor& c : ColorTable3D::colors())
            table.insert(c.rgb());
        int coloured = 0;
        // Every second pixel in both directions is sampled, a quarter of the image.
        for (int y = 0; y < image.height(); y += 2)
            for (int x = 0; x < image.width(); x += 2)
                coloured += table.contains(image.pixel(x, y) | 0xff000000u);
        // Only exact matches count, so the threshold is far below the image size: over 500 samples
        // stand for roughly 2000 pixels in table colours.
        QVERIFY2(coloured > 500, qPrintable(QString::number(coloured)));
    }

    // Axis keys: running numbers, an X row or Y column; a key naming a label
    // line draws nothing. Equal values make a flat surface half-way up.
    void gridAxes_data()
    {
        // The keys are short words, not GUIDs, because the matrix whose GUIDs they stand for is
        // built only inside the test function.
        QTest::addColumn<QString>("xKey");
        QTest::addColumn<bool>("xNumeric");
        QTest::addColumn<QString>("yKey");
        QTest::addColumn<bool>("yNumeric");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("xmin");
        QTest::addColumn<double>("xmax");
        QTest::addColumn<double>("ymin");
        QTest::addColumn<double>("ymax");
        // With 4 rows and 5 columns and PlotRowFirst, X runs over the columns, 1 to 5, and Y over
        // the rows, 1 to 4.
        QTest::newRow("running numbers") << "run" << true << "run" << true << true << 1.0 << 5.0 << 1.0 << 4.0;
        QTest::newRow("X row, running") << "x" << true << "run" << true << true << 100.0 << 500.0 << 1.0 << 4.0;
        // The Y column is 3, -2, 9, 0, with its extremes in the middle, so the range -2 to 9
        // cannot come from the first and last values.
        QTest::newRow("running, Y column") << "run" << true << "y" << true << true << 1.0 << 5.0 << -2.0 << 9.0;
        // For the rows that draw nothing the four limits are fillers; the test returns before it
        // fetches them.
        QTest::newRow("label line") << "label" << false << "run" << true << false << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("name column") << "run" << true << "name" << false << false << 0.0 << 0.0 << 0.0 << 0.0;
    }
    void gridAxes()
    {
        QFETCH(QString, xKey);
        QFETCH(bool, xNumeric);
        QFETCH(QString, yKey);
        QFETCH(bool, yNumeric);
        QFETCH(bool, drawn);
        SmallProject s(4, 5, col({3, -2, 9, 0}));
        NodeMatrixSubSetPlot* node = s.plot(PlotRowFirst, Plot3DSurface);
        // Turns the word from the data row into the GUID of that line in this project's matrix;
        // "run", like any other word, gives the key for running numbers.
        auto key = [&](const QString& k) {
            if (k == QLatin1String("x"))
                return s.matrix->getXrowGUIDs().value(0);
            if (k == QLatin1String("y"))
                return s.matrix->getYcolGUIDs().value(0);
            if (k == QLatin1String("label"))
                return s.matrix->getColNamesGUIDs().value(0);
            if (k == QLatin1String("name"))
                return s.matrix->getRowNamesGUIDs().value(0);
            return PlotInterface::numberFromOneKey();
        };
        node->setPlotInterface(key(xKey), key(yKey), 0, xNumeric, yNumeric, QString());
        auto w = shown(node);
        QVERIFY(w);
        QCOMPARE(w->ranges3D().drawn, drawn);
        if (!drawn)
            return;
        QFETCH(double, xmin);
        QFETCH(double, xmax);
        QFETCH(double, ymin);
        QFETCH(double, ymax);
        // Values 10 i + j + 1.
        compareRanges(w->ranges3D(), {xmin, xmax}, {ymin, ymax}, {1.0, 35.0});
    }

    void flatSurface()
    {
        SmallProject s(4, 5);
        // Equal values leave a range of no width, which cannot be scaled to the unit cube. The
        // range is widened by 0.5 on each side, so 7 becomes 6.5 to 7.5 and is drawn at (7 - 6.5)
        // / 1 = 0.5.
        arma::mat flat(4, 5);
        flat.fill(7.0);
        QVERIFY(s.matrix->setMat(flat));
        NodeMatrixSubSetPlot* node = s.plot(PlotRowFirst, Plot3DSurface);
        node->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 0, true, true,
                               QString());
        auto w = shown(node);
        QVERIFY(w);
        compareRanges(w->ranges3D(), {1, 5}, {1, 4}, {6.5, 7.5});
        QCOMPARE(w->surfaceView()->hull().minVertex.z, 0.5);
        QCOMPARE(w->surfaceView()->hull().maxVertex.z, 0.5);
    }

    // Values the mesh cannot hold well: missing values, too few lines for a
    // mesh, no finite value at all. Nothing breaks.
    void awkwardValues_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("cols");
        QTest::addColumn<bool>("withNaN");
        QTest::addColumn<bool>("allNaN");
        QTest::newRow("a missing value") << 4 << 5 << true << false;
        QTest::newRow("two by two") << 2 << 2 << false << false;
        QTest::newRow("one column") << 6 << 1 << false << false;
        QTest::newRow("nothing finite") << 3 << 3 << false << true;
    }
    void awkwardValues()
    {
        QFETCH(int, rows);
        QFETCH(int, cols);
        QFETCH(bool, withNaN);
        QFETCH(bool, allNaN);
        SmallProject s(rows, cols);
        if (withNaN || allNaN) {
            // Works on a copy and hands it back through setMat, before any plot node exists. The
            // single missing value replaces 13, which is neither the smallest nor the largest, so
            // the expected range stays 1 to 35.
            arma::mat v = *s.matrix->getMat();
            if (allNaN)
                v.fill(arma::datum::nan);
            else
                v(1, 2) = arma::datum::nan;
            QVERIFY(s.matrix->setMat(v));
        }
        for (int type : {Plot3DSurface, Plot3DScatter}) {
            NodeMatrixSubSetPlot* node = s.plot(PlotRowFirst, type);
            node->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 0, true,
                                   true, QString());
            auto w = shown(node);
            QVERIFY(w);
            // These limits fit the 4 by 5 data row only; another row with withNaN set and a
            // different size would need its own. The small matrices have no range check and only
            // have to show and render.
            if (withNaN)
                compareRanges(w->ranges3D(), {1, 5}, {1, 4}, {1.0, 35.0});
            if (allNaN)
                QVERIFY(!w->ranges3D().drawn);
            // A widget has either the surface view or the scatter view, depending on its mode. The
            // grab is made even where nothing was drawn, since an empty view must still render.
            Qwt3D::SurfacePlot* view = w->surfaceView() ? w->surfaceView() : w->scatterView();
            QVERIFY(!view->grabFrameBuffer().isNull());
        }
    }

    // An internal scatter takes three columns (points are rows) or three
    // rows; the window's X|Y|Z choice draws other lines, a negative index
    // nothing new.
    void internalScatter()
    {
        SmallProject s(10, 4);
        NodeMatrixSubSetPlot* node = s.plot(PlotColFirst, Plot3DScatter);
        node->setPlotInterface(QString(), QString(), 1, true, true, QString());
        auto w = shown(node);
        QVERIFY(w);
        QVERIFY(w->scatterView() && !w->surfaceView());
        // Columns 0, 1 and 2 over the ten rows: 1..91, 2..92, 3..93.
        compareRanges(w->ranges3D(), {1, 91}, {2, 92}, {3, 93});
        // The slot is called by name and, being in the same thread, runs before invokeMethod
        // returns, so the ranges can be compared at once. The -1 must cancel the whole call: had Y
        // = 0 been taken alone, its range would have become 1 to 91.
        QMetaObject::invokeMethod(w.get(), "indexXYZChangedSlot", Q_ARG(int, -1), Q_ARG(int, 0), Q_ARG(int, 1));
        compareRanges(w->ranges3D(), {1, 91}, {2, 92}, {3, 93});
        QMetaObject::invokeMethod(w.get(), "indexXYZChangedSlot", Q_ARG(int, 3), Q_ARG(int, 1), Q_ARG(int, 0));
        compareRanges(w->ranges3D(), {4, 94}, {2, 92}, {1, 91});
        // Index 4 is one past the last of the four columns, and the previous choice of 3, 1, 0
        // stays drawn.
        QMetaObject::invokeMethod(w.get(), "indexXYZChangedSlot", Q_ARG(int, 4), Q_ARG(int, 1), Q_ARG(int, 0));
        compareRanges(w->ranges3D(), {4, 94}, {2, 92}, {1, 91});

        // Rows 0, 1, 2 over the four columns.
        SmallProject t(3, 4);
        NodeMatrixSubSetPlot* rows = t.plot(PlotRowFirst, Plot3DScatter);
        rows->setPlotInterface(QString(), QString(), 1, true, true, QString());
        auto v = shown(rows);
        QVERIFY(v);
        compareRanges(v->ranges3D(), {1, 4}, {11, 14}, {21, 24});
    }

    // The short menu, Ctrl+L for the colour legend, Ctrl+P for the panel,
    // whose edits go into the style record.
    void menuLegendAndPanels()
    {
        SmallProject s(4, 5);
        NodeMatrixSubSetPlot* node = s.plot(PlotRowFirst, Plot3DScatter);
        node->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 0, true, true,
                               QString());
        // Set before the widget is made, so that the panel can be checked for showing the values
        // already in the record.
        node->getScatter3DProperty()->pointSize = 4;
        node->getScatter3DProperty()->tittle = QStringLiteral("old");
        auto w = shown(node);
        QVERIFY(w);
        QVERIFY(!w->menu2D());
        QStringList texts;
        for (QAction* a : w->menu3D()->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{"Switch to Data", "Legend", "Property"}));

        QVERIFY(!w->isColorLegendHidden());
        QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(w->isColorLegendHidden());
        QTest::keyClick(w.get(), Qt::Key_L, Qt::ControlModifier);
        QVERIFY(!w->isColorLegendHidden());

        Scatter3DPropertyWidget* panel = w->scatterPanel();
        // The panel exists from the start but stays hidden until Ctrl+P.
        QVERIFY(panel && panel->isHidden());
        QTest::keyClick(w.get(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->windowTitle(), QStringLiteral("Properties"));
        QCOMPARE(panel->pointSizeBox()->value(), 4);
        QCOMPARE(panel->pointSizeBox()->maximum(), 10);
        QCOMPARE(panel->titleEdit()->text(), QStringLiteral("old"));
        // Typing inserts into the existing text, so the old title has to be cleared first for the
        // record to hold "Gas" alone.
        panel->titleEdit()->clear();
        QTest::keyClicks(panel->titleEdit(), QStringLiteral("Gas"));
        QCOMPARE(node->getScatter3DProperty()->tittle, QStringLiteral("Gas"));
        panel->pointSizeBox()->setValue(9);
        QCOMPARE(node->getScatter3DProperty()->pointSize, 9);
        // The spin box cuts 12 down to its maximum of 10. Coming from 9 this is still a change, so
        // the record is updated to 10.
        panel->pointSizeBox()->setValue(12);
        QCOMPARE(node->getScatter3DProperty()->pointSize, 10);

        NodeMatrixSubSetPlot* surface = s.plot(PlotRowFirst, Plot3DSurface);
        surface->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 0, true,
                                  true, QString());
        auto v = shown(surface);
        QVERIFY(v);
        // The surface panel is edited without opening it by Ctrl+P first; the typed letter still
        // has to reach the surface's own record.
        QTest::keyClicks(v->surfacePanel()->titleEdit(), QStringLiteral("S"));
        QCOMPARE(surface->getSurface3DProperty()->tittle, QStringLiteral("S"));
    }
};

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestPlot3DModes)
#include "test_plot3dmodes.moc"
