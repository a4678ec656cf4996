#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Row normalisation by one of six divisors (area, maximum, unit vector, range, mean, peak), and the
// group of the normalisation methods. The peak index is stored 0-based; dialogs show it 1-based. A
// subclass fixes the method: its setParm refuses another one.
class NodeCommandPretreatNormalize : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalize(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalize(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalize; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::NormalizeMethod method, int peakIndex);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(CDataPretreat::NormalizeMethod method, int peakIndex);
    CDataPretreat::NormalizeMethod getMethod() const { return m_method; }
    int getPeakIndex() const { return m_peakIndex; }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    // The method this command is fixed to, or -1 when any may be chosen.
    int fixedMethod() const { return m_fixed; }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    NodeCommandPretreatNormalize(const QString& name, NodeBase* parent, CDataPretreat::NormalizeMethod fixed);

private:
    int m_fixed = -1;
    CDataPretreat::NormalizeMethod m_method = CDataPretreat::NormalizeArea;
    int m_peakIndex = 0;
};

} // namespace Interfaces
} // namespace KVB
