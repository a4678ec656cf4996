#pragma once

#include "nodes/commands/NodeCommandPretreatNormalize.h"

namespace KVB {
namespace Interfaces {

// Peak normalisation: every row divided by its value at the peak variable (0-based index).
class NodeCommandPretreatNormalizePeakNorm : public NodeCommandPretreatNormalize
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNormalizePeakNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNormalizePeakNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNormalizePeakNorm; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Normalize_PeakNorm"); }
    static NodeCommandPretreatNormalizePeakNorm* defaultRecord();
    using NodeCommandPretreatNormalize::setParm;
    // The peak variable, 0-based.
    bool setParm(int peakIndex) { return setParm(CDataPretreat::NormalizePeak, peakIndex); }

};

} // namespace Interfaces
} // namespace KVB
