#pragma once
// Finished variable selections for the result window tests and the demo:
// the synthetic set of the numeric core tests (40 samples x 120 variables,
// five of which carry y), tecator, and a run of any method on them.

#include <QFile>
#include <QStringList>

#include <memory>

#include "support/NirSets.h"
#include "support/TestFixtures.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/Result.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/varsel/NodeCommandVarSel.h"
#include "nodes/varsel/NodeVarSelPlotBase.h"

namespace VarSelFixtures {

inline const arma::uvec& informative()
{
    static const arma::uvec five{7, 31, 58, 84, 109};
    return five;
}

inline KVB::Interfaces::NodeMatrix* makeMatrix(const arma::mat& X, const arma::mat& Y, const QVector<QString>& yTitles)
{
    auto* m = new KVB::Interfaces::NodeMatrix();
    if (!m->resetData(QStringLiteral("data"), X, {}, {}, {}, {}, KVB::Interfaces::SampleClassTables(), Y, yTitles,
                      arma::mat(), {}, nullptr, false)) {
        delete m;
        return nullptr;
    }
    return m;
}

// Regression: the five informative variables share one factor and y is
// their weighted sum; classes: they are shifted by 2 in class 1.
inline KVB::Interfaces::NodeMatrix* synthetic(bool classes = false)
{
    arma::arma_rng::set_seed(4711);
    arma::mat X(40, 120, arma::fill::randn);
    arma::vec y;
    X *= 0.3;
    X.cols(informative()) /= 0.3;
    if (classes) {
        y = arma::join_cols(arma::zeros(20), arma::ones(20));
        for (arma::uword j : informative())
            X.col(j).tail(20) += 2.0;
    } else {
        const arma::vec z = arma::randn(40);
        for (arma::uword j : informative())
            X.col(j) = z + 0.5 * X.col(j);
        const arma::vec b{3.0, 2.5, 2.0, 3.5, 2.8};
        y = X.cols(informative()) * b + 0.05 * arma::randn(40);
    }
    return makeMatrix(X, arma::mat(y), {QStringLiteral("y")});
}

// tecator.csv: sample, water, fat, protein, then 100 absorbances.
inline KVB::Interfaces::NodeMatrix* tecator()
{
    const TestSupport::NirSet set = TestSupport::readNirSet(QStringLiteral("tecator.csv"));
    if (set.header.size() != 104)
        return nullptr;
    return makeMatrix(set.values.cols(3, 102), set.values.cols(0, 2),
                      {QStringLiteral("water"), QStringLiteral("fat"), QStringLiteral("protein")});
}

// A command of the type, run on a copy of data with the first y column;
// null when the run fails. parms: (key, value) pairs set before the run.
inline std::unique_ptr<KVB::Interfaces::NodeCommandVarSel>
run(int type, const KVB::Interfaces::NodeMatrix& data, double threshold, int maxCount,
    const QList<QPair<QString, double>>& parms = {})
{
    using namespace KVB::Interfaces;
    std::unique_ptr<NodeCommandVarSel> c(qobject_cast<NodeCommandVarSel*>(NodeFactrory::CreateNode(type)));
    if (!c)
        return nullptr;
    for (const auto& p : parms)
        if (!c->setParm(p.first, p.second))
            return nullptr;
    if (!c->setParm0(threshold, maxCount, {}, {}))
        return nullptr;
    std::unique_ptr<NodeMatrix> copy(makeMatrix(*data.getMat(), *data.getY(), data.getY_Title()));
    const KVB_OrvaneDLL_Control_Data control(false, false);
    if (!copy || c->Apply2Matrix(copy.get(), {copy->getY_Title().value(0)}, true, control) != 0 || !c->resultNode())
        return nullptr;
    return c;
}

} // namespace VarSelFixtures
