#pragma once

#include "algorithms/Result.h"

#include <QCoreApplication>
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The own fields of a planned command that has none.
struct NoOwnParms
{
};

// A model command whose computation comes with the numeric issues: it holds
// its parameters (the model commands' common ones and its own, Own, saved
// under <Parameters>) so that the method catalogue, the batches and the
// project files carry them already; until then Apply2Matrix reports that
// the model is not available and builds nothing. A class of this kind is
// its name, type code and the declaration of its own fields.
template <class Own>
class NodeCommandModelPlanned : public NodeCommandModel
{
public:
    struct Parms : ModelParms, Own
    {
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return this->takeParms(m_parms, parms); }

    // A declared parameter by key (NaN for an unknown key), and its setter:
    // false and nothing changed when the table refuses the value.
    double parm(const QString& key) const { return parmValue(key); }
    bool setParm(const QString& key, double value) { return setParmValue(key, value).isEmpty(); }

protected:
    // table: the class's declaration, made by plannedTable.
    NodeCommandModelPlanned(const QString& name, NodeBase* parent, const ParmTable& table)
        : NodeCommandModel(name, parent)
    {
        declareModelParms(table, &m_parms);
    }

    // The common fields (algorithm codes 0..maxAlgorithm) and own, the
    // class's fields, as attributes of <Parameters> (every number in the
    // shortest exact form).
    static ParmTable plannedTable(const char* owner, int maxAlgorithm, int defaultAlgorithm,
                                  const QVector<ParmField>& own)
    {
        const ParmTable part(QString::fromLatin1(owner), QStringLiteral("Parameters"), own);
        return modelParmTable<Parms>(owner, maxAlgorithm, defaultAlgorithm, &part);
    }

    NodeModel* createModelNode() const override { return nullptr; }
    int run(NodeMatrix*, const QStringList&, const KVB_OrvaneDLL_Control_Data&) override
    {
        return fail(ResultError,
                    QCoreApplication::translate("KVB::Interfaces::NodeCommandModelPlanned",
                                                "This model is not available in this version; nothing was built."));
    }

private:
    Parms m_parms;
};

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
