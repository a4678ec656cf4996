#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/Normalization.h"

namespace KVB {
namespace Interfaces {

// Row normalisation by one of six divisors (area, maximum, unit vector, range, mean, peak), and the
// group of the normalisation methods. The peak index is stored 0-based; dialogs show it 1-based. A
// subclass fixes the method: its declaration admits that method only, so its setParm refuses another.
class NodeCommandPretreatNormalize : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalize(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalize(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalize; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::NormalizeMethod method, int peakIndex);
    CDataPretreat::NormalizeMethod getMethod() const { return m_parms.method; }
    int getPeakIndex() const { return m_parms.peakIndex; }

    // The method this command is fixed to, or -1 when any may be chosen.
    int fixedMethod() const { return m_fixed; }

    // The parameters are those of the computation; their keys, ranges and defaults are declared once, in table().
    using Parms = CDataPretreat::NormalizeParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    // The declaration of a command fixed to method fixed (-1: any method).
    static const ParmTable& table(int fixed = -1);

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    NodeCommandPretreatNormalize(const QString& name, NodeBase* parent, CDataPretreat::NormalizeMethod fixed);

private:
    int m_fixed = -1;
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
