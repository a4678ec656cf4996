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

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(double noiseLevel, double std);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(double noiseLevel, double std);
    double getNoiseLevel() const { return m_noiseLevel; }
    double getStd() const { return m_std; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Noise"); }
    static NodeCommandPretreatNoise* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    double m_noiseLevel = 0.01;
    double m_std = 0.0;
};

} // namespace Interfaces
} // namespace KVB
