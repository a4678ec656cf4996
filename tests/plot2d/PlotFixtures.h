#pragma once

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include <QPointF>
#include <QStringList>
#include <QVector>
#include <armadillo>
#include <qwt_plot_curve.h>
#include <memory>

// A column of values.
inline arma::mat col(std::initializer_list<double> v)
{
    return arma::mat(arma::vec(std::vector<double>(v)));
}

// The samples of a curve.
inline QVector<QPointF> points(const QwtPlotCurve* c)
{
    QVector<QPointF> out;
    for (size_t i = 0; i < c->dataSize(); ++i)
        out << c->sample(i);
    return out;
}

// A project with one small matrix: n x m values v(i, j) = 10 i + j + 1, one
// name column "r1".."rn", one label row "c1".."cm", Y columns given and an X
// row 100, 200, ... .
struct SmallProject
{
    KVB::Interfaces::NodeProject project;
    KVB::Interfaces::NodeMatrix* matrix = nullptr;

    explicit SmallProject(int n, int m, const arma::mat& Y = arma::mat())
    {
        arma::mat data(n, m);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < m; ++j)
                data(i, j) = 10.0 * i + j + 1;
        QStringList rowNames, colNames;
        for (int i = 0; i < n; ++i)
            rowNames << QStringLiteral("r%1").arg(i + 1);
        for (int j = 0; j < m; ++j)
            colNames << QStringLiteral("c%1").arg(j + 1);
        arma::mat X(1, m);
        for (int j = 0; j < m; ++j)
            X(0, j) = 100.0 * (j + 1);
        const arma::mat y = Y.n_rows == arma::uword(n) ? Y : arma::mat(n, 0);
        QVector<QString> yTitles;
        for (arma::uword k = 0; k < y.n_cols; ++k)
            yTitles << QStringLiteral("y%1").arg(k + 1);
        matrix = new KVB::Interfaces::NodeMatrix(QStringLiteral("m"), &project);
        matrix->resetData(QStringLiteral("m"), data, {rowNames}, {colNames}, {QStringLiteral("name")},
                          {QStringLiteral("label")}, {}, y, yTitles, X, {QStringLiteral("nm")}, nullptr, false);
    }

    // A plot node of the given rows and columns (all when empty).
    KVB::Interfaces::NodeMatrixSubSetPlot* plot(int rowColType, int curveType, QStringList rows = {},
                                                 QStringList cols = {})
    {
        if (rows.isEmpty())
            rows = matrix->getRowGUIDs();
        if (cols.isEmpty())
            cols = matrix->getColGUIDs();
        auto* p = new KVB::Interfaces::NodeMatrixSubSetPlot(QStringLiteral("plot"), rowColType, curveType, matrix,
                                                             rows, cols, matrix);
        p->setAxisXKey(KVB::Interfaces::PlotInterface::numberFromOneKey());
        return p;
    }
};
