#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

// Quantile normalisation of the samples onto the mean (1) or median (2) distribution.
class NodeCommandPretreatQuantileNorm : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatQuantileNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatQuantileNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatQuantileNorm; }
    bool keepsWidth() const override { return true; }
    QStringList fittedKeys() const override { return {QStringLiteral("Reference")}; }

    // Takes the method when the declaration (table()) accepts it, else keeps the old one and returns false.
    bool setParm(CDataPretreat::QuantileNormMethod method);
    CDataPretreat::QuantileNormMethod getMethod() const { return m_parms.method; }

    // The parameters are those of the computation; their keys, ranges and defaults are declared once, in table().
    using Parms = CDataPretreat::QuantileNormParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_QuantileNorm"); }
    static NodeCommandPretreatQuantileNorm* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    // With the centre and spread (the reference, the components) of the data last fitted.
    Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
