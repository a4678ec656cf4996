#pragma once
// What the runner benchmarks share: their data and the GUI thread's clock.

#include <QString>
#include <QVector>

#include <armadillo>

#include <cmath>
#include <ctime>
#include <random>

#include "nodes/matrix/NodeMatrix.h"

namespace bench {

// Smooth spectral profiles of 20 latent factors plus noise, y ("y") from 8
// of them; with an axis from `axisFrom` to `axisTo` nm when they differ.
inline KVB::Interfaces::NodeMatrix* latentSpectra(const QString& name, arma::uword n, arma::uword p,
                                                  std::uint64_t seed, double axisFrom = 0, double axisTo = 0)
{
    const arma::uword k = 20;
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> N(0.0, 1.0);
    arma::mat A(n, k);
    A.imbue([&] { return N(rng); });
    arma::mat B(k, p);
    const double step = double(p) / double(k);
    for (arma::uword f = 0; f < k; ++f)
        for (arma::uword j = 0; j < p; ++j)
            B(f, j) = std::exp(-std::pow((double(j) - step * f) / (1.2 * step), 2));
    arma::mat X = A * B;
    X.for_each([&](double& v) { v += 0.05 * N(rng); });
    arma::vec w(k, arma::fill::zeros);
    for (arma::uword f = 0; f < 8; ++f)
        w[f] = 1.0 / (1.0 + f);
    const arma::mat Y = A * w;
    const bool withAxis = axisFrom != axisTo;
    const arma::mat axis = withAxis ? arma::mat(arma::linspace<arma::rowvec>(axisFrom, axisTo, p)) : arma::mat();
    const QVector<QString> axisTitle = withAxis ? QVector<QString>{QStringLiteral("nm")} : QVector<QString>();
    auto* node = new KVB::Interfaces::NodeMatrix(name, nullptr);
    if (!node->resetData(name, X, {}, {}, {}, {}, {}, Y, {QStringLiteral("y")}, axis, axisTitle, nullptr, false)) {
        delete node;
        return nullptr;
    }
    return node;
}

// The calling thread's processor time, in ms.
inline double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace bench
