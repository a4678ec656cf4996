#include "nodes/varsel/VarSelParms.h"

namespace KVB {
namespace Interfaces {
namespace VarSelTables {

namespace {

using F = ParmsOf<VarSelParms>;
using P = VarSelParms;
constexpr double kMaxCount = 10000000;
QString tag() { return QStringLiteral("Parameters"); }

// The model's fields followed by the method's own.
QVector<ParmField> withModel(std::initializer_list<ParmField> own)
{
    QVector<ParmField> f{F::field<&P::algorithm>("Algorithm", 0, 3, 1),
                         F::field<&P::cvType>("CVType", 0, 4, 3),
                         F::field<&P::cvYOrder>("CVYOrder", 10, 11, 10),
                         F::field<&P::fold>("Fold", 0, kMaxCount, 10),
                         F::field<&P::maxPC>("MaxPC", 1, kMaxCount, 10),
                         F::field<&P::startIndex>("StartIndex", 0, kMaxCount, 1),
                         F::field<&P::center>("Center", -1, 2, 0),
                         F::field<&P::scale>("Scale", -1, 2, -1)};
    for (const ParmField& o : own)
        f.append(o);
    return f;
}

// The support vector machine's fields after the model's; svmType is the
// libsvm type code, classification or regression.
QVector<ParmField> withSvm(double svmTypeMin, double svmTypeMax)
{
    return withModel({F::field<&P::svmType>("SvmType", svmTypeMin, svmTypeMax, svmTypeMin),
                      F::field<&P::kernelType>("KernelType", 0, 3, 2),
                      F::field<&P::degree>("Degree", 1, 100, 3),
                      F::field<&P::gamma>("Gamma", 0, 1e10, 0.1),
                      F::field<&P::c>("C", 1e-10, 1e10, 1)});
}

} // namespace

const ParmTable& none()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSel"), tag(), QVector<ParmField>());
    return t;
}

const ParmTable& model()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelXY"), tag(), withModel({}));
    return t;
}

const ParmTable& uve()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelUVE"), tag(),
                             withModel({F::field<&P::noiseCount>("NoiseCount", 0, kMaxCount, 0),
                                        F::field<&P::noiseScale>("NoiseScale", 0, 1, 1e-10)}));
    return t;
}

const ParmTable& monteCarloUVE()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMCUVE"), tag(),
                             withModel({F::field<&P::samplings>("Samplings", 1, kMaxCount, 1000),
                                        F::field<&P::ratio>("Ratio", 0.01, 0.99, 0.8)}));
    return t;
}

const ParmTable& cars()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelCarsPLS"), tag(),
                             withModel({F::field<&P::samplings>("Samplings", 1, kMaxCount, 50)}));
    return t;
}

const ParmTable& svc()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMIA4SVC"), tag(), withSvm(0, 1));
    return t;
}

const ParmTable& svr()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMIA4SVR"), tag(), withSvm(3, 4));
    return t;
}

const ParmTable& movingWindow()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelMWPLS"), tag(),
                             withModel({F::field<&P::windowWidth>("WindowWidth", 1, kMaxCount, 10)}));
    return t;
}

const ParmTable& sPlot()
{
    static const ParmTable t(QStringLiteral("S-plot"), tag(),
                             withModel({F::field<&P::orthogonalPC>("OrthogonalPC", 0, kMaxCount, 1)}));
    return t;
}

const ParmTable& randomFrog()
{
    static const ParmTable t(QStringLiteral("Random Frog"), tag(),
                             withModel({F::field<&P::iterations>("Iterations", 1, kMaxCount, 10000),
                                        F::field<&P::initialVariables>("InitialVariables", 1, kMaxCount, 2)}));
    return t;
}

const ParmTable& stepwiseMLR()
{
    static const ParmTable t(QStringLiteral("NodeCommandVarSelStepMLR"), tag(),
                             withModel({F::field<&P::alphaIn>("AlphaIn", 1e-10, 1, 0.05),
                                        F::field<&P::alphaOut>("AlphaOut", 1e-10, 1, 0.1)}));
    return t;
}

} // namespace VarSelTables
} // namespace Interfaces
} // namespace KVB
