#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Averages groups of `factor` adjacent variables (Variable) or samples (Sample); the last group
// averages what remains. Each group becomes a new variable (sample) with a fresh GUID, the labels
// (names) of its first member and the mean of its members' X (Y) values.
class NodeCommandPretreatReduceAverage : public NodeCommandPretreat
{
    Q_OBJECT
public:
    // Direction of the averaging; the numbers are stored in files.
    enum ReduceRowColType : int { Variable = 0, Sample = 1 };

    explicit NodeCommandPretreatReduceAverage(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatReduceAverage(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatReduceAverage; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(ReduceRowColType type, int factor);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(ReduceRowColType type, int factor);
    ReduceRowColType getReduceType() const { return m_type; }
    int getFactor() const { return m_factor; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_ReduceAverage"); }
    static NodeCommandPretreatReduceAverage* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    ReduceRowColType m_type = Variable;
    int m_factor = 2;
};

} // namespace Interfaces
} // namespace KVB
