#pragma once

#include <QString>
#include <QVector>

#include <armadillo>

#include "algorithms/models/ModelCodes.h"
#include "nodes/commands/CommandParms.h"
#include "nodes/models/ModelParameterLimits.h"

namespace KVB {
namespace Interfaces {

// The scalar parameters every model command and every default record of a
// model holds: algorithm code, cross-validation kind (CV_Type), y order
// (CV_Y_Order), number of segments, maximum number of components, starting
// sample (1-based), centring and scaling codes (CenterScaleCodes.h).
struct ModelScalars
{
    int algorithm = 1;
    int cvType = CV_Interleaved;
    int cvYOrder = CV_Y_Original;
    int fold = 10;
    int maxPC = 10;
    int start = 1;
    int center = CDataPretreat::CenterMean;
    int scale = CDataPretreat::ScaleNone;
};

// A model command's parameters: the scalars, and the lists saved beside
// them: the segment vector of a custom division and the optional X and Y
// variable weights (empty: every variable weighs 1).
struct ModelParms : ModelScalars
{
    arma::Col<unsigned int> cvIndex;
    arma::rowvec xWeights;
    arma::rowvec yWeights;
};

// The declaration of the scalars of P (a ModelScalars) under the keys of
// the project files; algorithm codes run from 0 to maxAlgorithm.
template <class P>
QVector<ParmField> modelScalarFields(int maxAlgorithm, int defaultAlgorithm)
{
    using F = ParmsOf<P>;
    using L = ModelParameterLimits;
    return {F::template field<&P::algorithm>("algorithm", 0, maxAlgorithm, defaultAlgorithm),
            F::template field<&P::cvType>("cvType", L::kMinCVType, L::kMaxCVType, CV_Interleaved),
            F::template field<&P::cvYOrder>("cvYOrder", L::kMinYOrder, L::kMaxYOrder, CV_Y_Original),
            F::template field<&P::fold>("fold", 0, L::kMaxCount, 10),
            F::template field<&P::maxPC>("maxPC", 1, L::kMaxCount, 10),
            F::template field<&P::start>("start", 0, L::kMaxCount, 1),
            F::template field<&P::center>("center", L::kMinCenter, L::kMaxCenter, CDataPretreat::CenterMean),
            F::template field<&P::scale>("scale", L::kMinScale, L::kMaxScale, CDataPretreat::ScaleNone)};
}

// Empty when the lists of p are acceptable, else why: weights finite, X
// weights at least 0, Y weights above 0, segment numbers and lengths below
// ModelParameterLimits::kMaxCount.
QString modelListsCheck(const ModelParms& p);

template <class P>
QString modelCheck(const P& p)
{
    return modelListsCheck(p);
}

// The declaration of a model command whose parameters are P (a ModelParms,
// with the class's own fields when own is given): the scalars as attributes
// of <ModelParameters>, then own's part, and the check of the lists.
template <class P>
ParmTable modelParmTable(const char* owner, int maxAlgorithm, int defaultAlgorithm, const ParmTable* own = nullptr)
{
    const QString name = QString::fromLatin1(owner);
    QVector<ParmTable> parts{ParmTable(name, ParmTable::TypedElement, QStringLiteral("ModelParameters"),
                                       modelScalarFields<P>(maxAlgorithm, defaultAlgorithm))};
    if (own)
        parts.append(*own);
    return ParmTable(name, parts, &ParmsOf<P>::template crossCheck<&modelCheck<P>>);
}

} // namespace Interfaces
} // namespace KVB
