#pragma once

#include "nodes/commands/NodeCommandPretreat.h"

namespace KVB {
namespace Interfaces {

// Adds reproducible Gaussian noise: a part proportional to the signal (level, a fraction: 0.03 for 3
// %) and a constant part of standard deviation std. The same data and parameters give the same result
// on every run.
class NodeCommandPretreatNoise : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatNoise(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatNoise(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatNoise; }
    // Noise is added to make a model robust, not to put samples in a form:
    // samples a model meets later are not given any.
    NewSampleUse newSampleUse() const override { return NewSampleUse::PassOver; }
    bool keepsWidth() const override { return true; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(double noiseLevel, double std);
    double getNoiseLevel() const { return m_parms.noiseLevel; }
    double getStd() const { return m_parms.std; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        double noiseLevel{};
        double std{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Noise"); }
    static NodeCommandPretreatNoise* defaultRecord();

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
