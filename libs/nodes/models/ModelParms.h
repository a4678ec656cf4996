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

    // The cross-validation: kind, y order, number of segments, starting
    // sample and the segment vector of a custom division.
    void setCrossValidation(int kind, int yOrder, int segments, int first, const arma::Col<unsigned int>& index)
    {
        cvType = kind;
        cvYOrder = yOrder;
        fold = segments;
        start = first;
        cvIndex = index;
    }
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

// The distance of the clustering and nearest-neighbour commands: Distance
// code (0 Euclidean ... 15) and its parameter (the Minkowski exponent).
struct DistanceParms
{
    int distance = 0;
    int distanceParameter = 2;
};

template <class P>
QVector<ParmField> distanceFields()
{
    using F = ParmsOf<P>;
    return {F::template field<&P::distance>("Distance", 0, 15, 0),
            F::template field<&P::distanceParameter>("DistanceParameter", -100, 100, 2)};
}

// The libsvm parameters the support vector commands share (libsvm codes:
// SvmType 0 C-SVC, 1 nu-SVC, 3 epsilon-SVR, 4 nu-SVR; KernelType 0 linear,
// 1 polynomial, 2 RBF, 3 sigmoid).
struct SvmParms
{
    int svmType = 0;
    int kernelType = 2;
    int degree = 3;
    double gamma = 0.1;
    double c = 1;
    double coef0 = 0;
    double nu = 0.5;
};

// SvmType (default and range as the command's own machine types),
// KernelType, Degree, Gamma, C, Coef0 and Nu, in that order.
template <class P>
QVector<ParmField> svmFields(int svmType, int svmTypeMin, int svmTypeMax)
{
    using F = ParmsOf<P>;
    return {F::template field<&P::svmType>("SvmType", svmTypeMin, svmTypeMax, svmType),
            F::template field<&P::kernelType>("KernelType", 0, 3, 2),
            F::template field<&P::degree>("Degree", 1, 100, 3),
            F::template field<&P::gamma>("Gamma", 0, 1e10, 0.1),
            F::template field<&P::c>("C", 1e-10, 1e10, 1),
            F::template field<&P::coef0>("Coef0", -1e10, 1e10, 0),
            F::template field<&P::nu>("Nu", 1e-10, 1, 0.5)};
}

} // namespace Interfaces
} // namespace KVB
