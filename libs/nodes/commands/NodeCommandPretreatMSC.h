#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Multiplicative scatter correction against the mean spectrum of the data.
class NodeCommandPretreatMSC : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatMSC(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatMSC(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatMSC; }
    bool keepsWidth() const override { return true; }
    QStringList fittedKeys() const override { return {QStringLiteral("Reference")}; }
    // Also a reference the fit never leaves: all zeros, or, for the full
    // correction, constant (the fit refuses such a reference spectrum).
    QString fittedStateProblem(int width) const override;

    // Takes the method when the declaration (table()) accepts it, else keeps the old one and returns false.
    bool setParm(CDataPretreat::MSCMethod method);
    CDataPretreat::MSCMethod getMethod() const { return m_parms.method; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        CDataPretreat::MSCMethod method{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_MSC"); }
    static NodeCommandPretreatMSC* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    // With the centre and spread (the reference, the components) of the data last fitted.
    Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
