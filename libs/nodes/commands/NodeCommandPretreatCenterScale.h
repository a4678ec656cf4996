#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/CenterScale.h"

namespace KVB {
namespace Interfaces {

// Column centring (-1 none, 0 mean, 1 median, 2 minimum) and scaling (-1 none, 0 Pareto, 1 standard
// deviation, 2 interquartile range, 3 range, 4 MAD).
class NodeCommandPretreatCenterScale : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCenterScale(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCenterScale(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCenterScale; }
    bool keepsWidth() const override { return true; }
    QStringList fittedKeys() const override { return {QStringLiteral("Center"), QStringLiteral("Spread")}; }
    // One centre and one positive spread per variable.
    QString fittedStateProblem(int width) const override;

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    CDataPretreat::CenterMethod getCenter() const { return m_parms.center; }
    CDataPretreat::ScaleMethod getScale() const { return m_parms.scale; }

    // The parameters are those of the computation; their keys, ranges and defaults are declared once, in table().
    using Parms = CDataPretreat::CenterScaleParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_CenterScale"); }
    static NodeCommandPretreatCenterScale* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    // With the centre and spread (the reference, the components) of the data last fitted.
    Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
