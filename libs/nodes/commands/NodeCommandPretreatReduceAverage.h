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
    // Averaging variables is done again on each new sample; averaging
    // samples has no counterpart for samples met one by one.
    NewSampleUse newSampleUse() const override
    {
        return m_parms.type == Sample ? NewSampleUse::CannotRepeat : NewSampleUse::Repeat;
    }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(ReduceRowColType type, int factor);
    ReduceRowColType getReduceType() const { return m_parms.type; }
    int getFactor() const { return m_parms.factor; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        ReduceRowColType type{};
        int factor{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_ReduceAverage"); }
    static NodeCommandPretreatReduceAverage* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
