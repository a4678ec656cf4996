#pragma once

#include "nodes/commands/NodeCommandPretreatBaseLineRemove.h"
#include "algorithms/pretreat/Baseline.h"

namespace KVB {
namespace Interfaces {

// Baseline removal by airPLS: the result is each spectrum minus its fitted baseline. lambda and the
// noise level (a fraction, 0 to 1) are real numbers.
class NodeCommandPretreatBaseLineRemoveAirPLS : public NodeCommandPretreatBaseLineRemove
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatBaseLineRemoveAirPLS(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatBaseLineRemoveAirPLS(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatBaseLineRemoveAirPLS; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter);
    double getLambda() const { return m_parms.lambda; }
    double getWEP() const { return m_parms.wep; }
    double getDP() const { return m_parms.dp; }
    int getOrderDiff() const { return m_parms.orderDiff; }
    double getNoise() const { return m_parms.noise; }
    int getMaxIter() const { return m_parms.maxIter; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        double lambda{};
        double wep{};
        double dp{};
        int orderDiff{};
        double noise{};
        int maxIter{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_BaseLineRemove_AirPLS"); }
    static NodeCommandPretreatBaseLineRemoveAirPLS* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
