#pragma once

#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include <QApplication>
#include <QMouseEvent>
#include <QUuid>
#include <QWidget>
#include <QtTest>
#include <armadillo>
#include <qwt_plot.h>
#include <qwt_scale_map.h>

// A result plot of a validation or prediction window: a calibration set of
// five samples (scores in two columns, point i at (i + 1, 2 (i + 1)), names
// s1..s5, one Y column of classes 2, 1, 2, 3, 1) and a second set of three
// samples whose first two are calibration samples 1 and 2 (same GUIDs),
// points at (10 + i, 5 + i), names v1..v3.
struct PredictionProject
{
    KVB::Interfaces::NodeProject project;
    KVB::Interfaces::NodeMatrix* cal = nullptr;
    KVB::Interfaces::NodeMatrix* val = nullptr;
    KVB::Interfaces::NodeMatrixSubSetPlot* node = nullptr;

    static QString guid() { return QUuid::createUuid().toString(); }
    static QStringList guids(int n)
    {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << guid();
        return out;
    }

    static KVB::Interfaces::NodeMatrix* matrix(KVB::Interfaces::NodeBase* parent, const QString& name,
                                              const arma::mat& values, const QStringList& names,
                                              const QStringList& rowGuids, const arma::mat& Y)
    {
        auto* m = new KVB::Interfaces::NodeMatrix(name, parent);
        QStringList labels;
        for (arma::uword j = 0; j < values.n_cols; ++j)
            labels << QStringLiteral("PC %1").arg(j + 1);
        QVector<QString> yTitles;
        QStringList yGuids;
        for (arma::uword k = 0; k < Y.n_cols; ++k) {
            yTitles << QStringLiteral("class");
            yGuids << guid();
        }
        const bool ok = m->resetData(name, values, {names}, {labels}, {QStringLiteral("name")},
                                     {QStringLiteral("label")}, {guid()}, {guid()}, rowGuids,
                                     guids(int(values.n_cols)), {}, Y, yTitles, yGuids, arma::mat(0, values.n_cols),
                                     {}, {}, nullptr, false);
        if (!ok)
            qFatal("fixture matrix refused");
        return m;
    }

    // rowColType 1: the points are rows (samples); 0: columns.
    explicit PredictionProject(int rowColType = 1, int curveType = 1)
    {
        arma::mat c(5, 2);
        for (int i = 0; i < 5; ++i) {
            c(i, 0) = i + 1;
            c(i, 1) = 2.0 * (i + 1);
        }
        cal = matrix(&project, QStringLiteral("cal"), c, {"s1", "s2", "s3", "s4", "s5"}, guids(5),
                     arma::mat(arma::vec{2, 1, 2, 3, 1}));
        arma::mat v(3, 2);
        for (int i = 0; i < 3; ++i) {
            v(i, 0) = 10 + i;
            v(i, 1) = 5 + i;
        }
        const QStringList calRows = cal->getRowGUIDs();
        val = matrix(&project, QStringLiteral("val"), v, {"v1", "v2", "v3"}, {calRows[0], calRows[1], guid()},
                     arma::mat(3, 0));
        node = new KVB::Interfaces::NodeMatrixSubSetPlot(QStringLiteral("scores"), rowColType, curveType, cal,
                                                          cal->getRowGUIDs(), cal->getColGUIDs(), &project);
        node->setResultPlot(true);
        node->setNodeMatrix1(cal);
        node->setNodeMatrix1y(cal);
        node->setNodeMatrix2(val);
        node->setNodeMatrix2y(val);
    }
};

// A plot widget on a shown window, as a result window hosts it.
struct PlotHost
{
    QWidget window;
    QwtPlotEx* widget = nullptr;
    explicit PlotHost(KVB::Interfaces::NodeMatrixSubSetPlot* node)
    {
        window.resize(900, 600);
        widget = new QwtPlotEx(node, &window);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, kPatientMs))
            qWarning("plot window not exposed");
    }
    QwtPlot* plot() const { return widget->getPlot(); }
    QWidget* canvas() const { return plot()->canvas(); }
    QPoint pixelOf(const QPointF& p) const
    {
        return QPoint(qRound(plot()->canvasMap(QwtPlot::xBottom).transform(p.x())),
                      qRound(plot()->canvasMap(QwtPlot::yLeft).transform(p.y())));
    }
};

// A left-button drag on the canvas, as the user does it.
inline void dragOnCanvas(QWidget* canvas, QPoint from, QPoint to)
{
    QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
}
