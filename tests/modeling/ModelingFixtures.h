#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <armadillo>

#include "nodes/matrix/NodeMatrix.h"
#include "support/BoxReply.h"

// A matrix of n samples and p variables with the given y columns (titles
// "y1", "y2", ...), belonging to no tree.
inline KVB::Interfaces::NodeMatrix* modelingMatrix(const arma::mat& X, const arma::mat& Y = arma::mat())
{
    auto* m = new KVB::Interfaces::NodeMatrix(QStringLiteral("cal"), X, true, true, nullptr);
    if (!Y.is_empty()) {
        QVector<QString> titles;
        for (arma::uword j = 0; j < Y.n_cols; ++j)
            titles << QStringLiteral("y%1").arg(j + 1);
        m->resetData(QString(), X, {}, {}, {}, {}, {}, Y, titles, arma::mat(), {}, nullptr, false);
    }
    return m;
}

// Two well separated classes of `perClass` samples each, 6 variables.
inline KVB::Interfaces::NodeMatrix* twoClassMatrix(arma::uword perClass = 15)
{
    arma::arma_rng::set_seed(11);
    const arma::uword n = 2 * perClass;
    arma::mat X = arma::randn<arma::mat>(n, 6);
    arma::mat y(n, 1);
    for (arma::uword i = 0; i < n; ++i) {
        y(i, 0) = double(i % 2) + 1.0;
        X(i, 0) += 3.0 * y(i, 0);
        X(i, 1) -= 2.0 * y(i, 0);
    }
    return modelingMatrix(X, y);
}

