// The QwtPlot3D surface view with its torus: the torus formula and its
// evaluation count, the standard view, the colour legend and axis
// intervals; a name other than "Torus" builds no surface. Needs OpenGL:
// run under Xvfb.
#include <QtTest>
#include <cmath>
#include <qwt3d_surfaceplot.h>

#include "plot3d/Mesh3DWidget.h"
#include "plot3d/Torus.h"

class TestMesh3DWidget : public QObject
{
    Q_OBJECT
private slots:
    void torusPoints()
    {
        Qwt3D::SurfacePlot plot;
        Torus torus(plot);
        const Qwt3D::Triple a = torus(0, 0);
        QCOMPARE(a.x, 2.9);
        QCOMPARE(a.y, 0.0);
        QCOMPARE(a.z, 1.0);
        const Qwt3D::Triple b = torus(M_PI / 2, M_PI);
        QVERIFY(std::abs(b.x) < 1e-12);
        QVERIFY(std::abs(b.y - 0.9) < 1e-12);
        QVERIFY(std::abs(b.z - -1.0) < 1e-12);
        QCOMPARE(torus.evaluations(), 2);
    }

    void surfacesViewAndLegend()
    {
        Mesh3DWidget w;
        w.resize(500, 400);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, kPatientMs));
        w.createPSurface(QStringLiteral("Cube"));
        QVERIFY(!w.plot()->hasData());
        QCOMPARE(w.plot()->coordinates()->axes[Qwt3D::X1].majors(), 7);
        QCOMPARE(w.plot()->coordinates()->axes[Qwt3D::Z4].minors(), 5);

        w.createPSurface(QStringLiteral("Torus"));
        QVERIFY(w.plot()->hasData());
        QCOMPARE(w.plot()->facets(), std::make_pair(41, 31));

        w.setStandardView();
        QCOMPARE(w.plot()->xRotation(), 30.0);
        QCOMPARE(w.plot()->zRotation(), 15.0);
        QCOMPARE(w.plot()->zoom(), 0.95);
        w.createFunction(QString());
        w.updateColorLegend(4, 2);
        w.plot()->updateGL();
    }
};

QTEST_MAIN(TestMesh3DWidget)
#include "test_mesh3dwidget.moc"
