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

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(double lambda, double wep, double dp, int orderDiff, double noise, int maxIter);
    double getLambda() const { return m_lambda; }
    double getWEP() const { return m_wep; }
    double getDP() const { return m_dp; }
    int getOrderDiff() const { return m_orderDiff; }
    double getNoise() const { return m_noise; }
    int getMaxIter() const { return m_maxIter; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_BaseLineRemove_AirPLS"); }
    static NodeCommandPretreatBaseLineRemoveAirPLS* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    double m_lambda = 100.0;
    double m_wep = 0.1;
    double m_dp = 0.05;
    int m_orderDiff = 2;
    double m_noise = 0.001;
    int m_maxIter = 15;
};

} // namespace Interfaces
} // namespace KVB
