#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/Baseline.h"

namespace KVB {
namespace Interfaces {

// Detrending: the least-squares polynomial of polyOrder through every row is subtracted.
class NodeCommandPretreatDeTrending : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDeTrending(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDeTrending(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDeTrending; }
    bool keepsWidth() const override { return true; }

    // Takes the order when the declaration (table()) accepts it, else keeps the old one and returns false.
    bool setParm(int polyOrder);
    int getPolyOrder() const { return m_parms.polynomialOrder; }

    // The parameters are those of the computation; their keys, ranges and defaults are declared once, in table().
    using Parms = CDataPretreat::DeTrendingParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_DeTrending"); }
    static NodeCommandPretreatDeTrending* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
