/*
 * Builds the parameter table of each variable-selection command, pairing a name and the Parameters
 * tag with the fields that command owns. The small field functions and crossValidation() hold
 * declarations that several tables share; crossValidatedModel() and mia() assemble them, so a
 * range or default changed there reaches each table built from it. The public functions keep their
 * table in a function-local static: it is built on the first call, and later calls return a
 * reference to the same object.
 */
#include "nodes/varsel/VarSelParms.h"

namespace KVB {
namespace Interfaces {
namespace VarSelTables {

namespace {

using F = ParmsOf<VarSelParms>;
using P = VarSelParms;
// Shared ceiling of the count fields; ten million fits an int, so a value in range converts to the
// int members without overflow.
constexpr double kMaxCount = 10000000;
QString tag() { return QStringLiteral("Parameters"); }

// The numbers after the key are minimum, maximum and default: the code runs from 0 to 3 and starts
// as 1.
ParmField algorithm() { return F::field<&P::algorithm>("Algorithm", 0, 3, 1); }
ParmField maxPC() { return F::field<&P::maxPC>("MaxPC", 1, kMaxCount, 10); }
ParmField center() { return F::field<&P::center>("Center", -1, 2, 0); }
ParmField scale() { return F::field<&P::scale>("Scale", -1, 2, -1); }

// The cross-validation fields.
QVector<ParmField> crossValidation()
{
    // Fold may be stored as 0; calibrationRows() then counts it like leave-one-out.
    return {F::field<&P::cvType>("CVType", 0, 4, 3), F::field<&P::cvYOrder>("CVYOrder", 10, 11, 10),
            F::field<&P::fold>("Fold", 0, kMaxCount, 10), F::field<&P::startIndex>("StartIndex", 0, kMaxCount, 1)};
}

// A model with cross-validation, followed by the method's own fields.
QVector<ParmField> crossValidatedModel(std::initializer_list<ParmField> own)
{
    QVector<ParmField> f{algorithm()};
    f += crossValidation();
    f << maxPC() << center() << scale();
    // The method's own fields come last. CARS, for example, gets 1 + 4 + 3 shared fields and then
    // its 3 own, 11 in all.
    for (const ParmField& o : own)
        f.append(o);
    return f;
}

// MIA: the cross-validation, centring and scaling (no latent variables),
// the support vector machine and the runs. svmType is the libsvm type code.
QVector<ParmField> mia(double svmTypeMin, double svmTypeMax, double evaluationDefault, bool withP)
{
    QVector<ParmField> f = crossValidation();
    // The lower bound of SvmType is also its default, so mia(3, 4, ...) admits 3 and 4 and starts
    // at 3.
    f << center() << scale() << F::field<&P::svmType>("SvmType", svmTypeMin, svmTypeMax, svmTypeMin)
      << F::field<&P::kernelType>("KernelType", 0, 3, 2) << F::field<&P::degree>("Degree", 1, kMaxCount, 3)
      << F::field<&P::gamma>("Gamma", 0, 1e10, 0.1) << F::field<&P::c>("C", 1e-10, 1e10, 1)
      << F::field<&P::nu>("Nu", 0, 1, 0.5);
    // P is the width of the epsilon tube in support vector regression; classification has no such
    // value, so its table leaves the field out.
    if (withP)
        f << F::field<&P::p>("P", 0, 1e10, 0.1);
    f << F::field<&P::samplings>("Samplings", 2, kMaxCount, 1000)
      << F::field<&P::variablesPerRun>("VariablesPerRun", 1, kMaxCount, 10)
      << F::field<&P::evaluation>("Evaluation", 0, 1, evaluationDefault);
    return f;
}

} // namespace

const ParmTable& none()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSel"), tag(), QVector<ParmField>());
    return t;
}

const ParmTable& model()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelXY"), tag(),
                             QVector<ParmField>{algorithm(), maxPC(), center(), scale()});
    return t;
}

const ParmTable& uve()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelUVE"), tag(),
                             crossValidatedModel({F::field<&P::noiseCount>("NoiseCount", 0, kMaxCount, 0)}));
    return t;
}

const ParmTable& monteCarloUVE()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMCUVE"), tag(),
                             QVector<ParmField>{algorithm(), maxPC(), center(), scale(),
                                                F::field<&P::samplings>("Samplings", 1, kMaxCount, 1000),
                                                F::field<&P::ratio>("Ratio", 0.01, 0.99, 0.8),
                                                F::field<&P::noiseCount>("NoiseCount", 0, kMaxCount, 0)});
    return t;
}

const ParmTable& cars()
{
    // One sampling run is in range for the table, but NodeCommandVarSelCarsPLS::checkSizes asks
    // for two before a run.
    static const ParmTable t(QStringLiteral("NodeCommandVarSelCarsPLS"), tag(),
                             crossValidatedModel({F::field<&P::samplings>("Samplings", 1, kMaxCount, 50),
                                                  F::field<&P::randSampling>("RandSampling", 0, 1, 0),
                                                  F::field<&P::ratio>("Ratio", 0.1, 1, 0.8)}));
    return t;
}

const ParmTable& svc()
{
    // Classification starts with criterion 1, the accuracy; svr() below starts with 0, the margin.
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMIA4SVC"), tag(), mia(0, 1, 1, false));
    return t;
}

const ParmTable& svr()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMIA4SVR"), tag(), mia(3, 4, 0, true));
    return t;
}

const ParmTable& movingWindow()
{
    // The window may be stored even or below 7 (the batch check offers the
    // fix); a run refuses it.
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMWPLS"), tag(),
                             QVector<ParmField>{maxPC(), F::field<&P::windowWidth>("WindowWidth", 1, kMaxCount, 9),
                                                algorithm(), center(), scale()});
    return t;
}

const ParmTable& randomFrog()
{
    // InitialVariables has only a general ceiling here, because the number of variables is known
    // only with the data; frogSizes() compares the two.
    static const ParmTable t(QStringLiteral("Random Frog"), tag(),
                             crossValidatedModel({F::field<&P::iterations>("Iterations", 1, kMaxCount, 10000),
                                                  F::field<&P::initialVariables>("InitialVariables", 1, kMaxCount, 2),
                                                  F::field<&P::evaluation>("Evaluation", 0, 1, 0)}));
    return t;
}

} // namespace VarSelTables
} // namespace Interfaces
} // namespace KVB
