#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/OSC.h"

namespace KVB {
namespace Interfaces {

// Orthogonal signal correction against the Y columns named by the run's yNames (at least one).
class NodeCommandPretreatOSC : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatOSC(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatOSC(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatOSC; }
    bool keepsWidth() const override { return true; }
    QStringList fittedKeys() const override
    {
        return {QStringLiteral("Mean"), QStringLiteral("Weights"), QStringLiteral("Loadings")};
    }
    // The mean spectrum (one row), the weights and the loadings (a column
    // per component, a row per variable of the mean).
    QString fittedStateProblem(int width) const override;

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int comp, CDataPretreat::OSCMethod method);
    // Sets the number of components and keeps the method.
    bool setParm(int comp) { return setParm(comp, m_parms.method); }
    int getComp() const { return m_parms.components; }
    CDataPretreat::OSCMethod getMethod() const { return m_parms.method; }

    // The parameters are those of the computation; their keys, ranges and defaults are declared once, in table().
    using Parms = CDataPretreat::OSCParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_OSC"); }
    static NodeCommandPretreatOSC* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    // With the centre and spread (the reference, the components) of the data last fitted.
    Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
