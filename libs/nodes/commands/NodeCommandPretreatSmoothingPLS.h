#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Penalised least-squares (Whittaker) smoothing: (I + lambda D^T D) z = x, D the differences of
// orderDiff.
class NodeCommandPretreatSmoothingPLS : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingPLS(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingPLS(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingPLS; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(double lambda, int orderDiff);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(double lambda, int orderDiff);
    double getLambda() const { return m_lambda; }
    int getOrderDiff() const { return m_orderDiff; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_PLS"); }
    static NodeCommandPretreatSmoothingPLS* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    double m_lambda = 100.0;
    int m_orderDiff = 2;
};

} // namespace Interfaces
} // namespace KVB
