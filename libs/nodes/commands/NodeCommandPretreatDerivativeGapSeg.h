#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "algorithms/pretreat/Derivative.h"

namespace KVB {
namespace Interfaces {

// Norris gap-segment derivative of order 1 to 4; the result keeps only the variables where the stencil
// fits.
class NodeCommandPretreatDerivativeGapSeg : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeGapSeg(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeGapSeg(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeGapSeg; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int segment, int gap, int order);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int segment, int gap, int order);
    int getSegment() const { return m_segment; }
    int getGap() const { return m_gap; }
    int getOrder() const { return m_order; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_GapSeg"); }
    static NodeCommandPretreatDerivativeGapSeg* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_segment = 5;
    int m_gap = 5;
    int m_order = 1;
};

} // namespace Interfaces
} // namespace KVB
