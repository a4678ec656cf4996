#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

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

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale);
    CDataPretreat::CenterMethod getCenter() const { return m_center; }
    CDataPretreat::ScaleMethod getScale() const { return m_scale; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_CenterScale"); }
    static NodeCommandPretreatCenterScale* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    CDataPretreat::CenterMethod m_center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod m_scale = CDataPretreat::ScaleNone;
};

} // namespace Interfaces
} // namespace KVB
