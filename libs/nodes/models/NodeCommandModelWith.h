#pragma once

#include <QString>
#include <QVector>

#include "nodes/models/ModelParms.h"
#include "nodes/models/NodeCommandModel.h"

namespace KVB {
namespace Interfaces {

// The own fields of a command that has none beyond the common ones.
struct NoOwnParms
{
};

// A model command with fields of its own, Own, beside the model commands'
// common ones: one struct holds both (Parms), one table declares them (the
// common fields under <ModelParameters>, the own ones as attributes of
// <Parameters>, every number in the shortest exact form), and they are
// reached as a whole (parms, setParms) or by key (parm, setParm). Base is
// the command family the class belongs to (NodeCommandModel or a base that
// runs the family's fit). A class of this kind is its name, type code, the
// declaration of its own fields and its fit.
template <class Own, class Base = NodeCommandModel>
class NodeCommandModelWith : public Base
{
public:
    struct Parms : ModelParms, Own
    {
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return this->takeParms(m_parms, parms); }

    // A declared parameter by key (NaN for an unknown key), and its setter:
    // false and nothing changed when the table refuses the value.
    double parm(const QString& key) const { return this->parmValue(key); }
    bool setParm(const QString& key, double value) { return this->setParmValue(key, value).isEmpty(); }

protected:
    // table: the class's declaration, made by ownTable.
    NodeCommandModelWith(const QString& name, NodeBase* parent, const ParmTable& table)
        : Base(name, parent)
    {
        this->declareModelParms(table, &m_parms);
    }

    // The common fields (algorithm codes 0..maxAlgorithm) and own, the
    // class's fields, as attributes of <Parameters>.
    static ParmTable ownTable(const char* owner, int maxAlgorithm, int defaultAlgorithm, const QVector<ParmField>& own)
    {
        const ParmTable part(QString::fromLatin1(owner), QStringLiteral("Parameters"), own);
        return modelParmTable<Parms>(owner, maxAlgorithm, defaultAlgorithm, &part);
    }

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
