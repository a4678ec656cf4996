#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Median filter over leftWnd points before and rightWnd after each variable.
class NodeCommandPretreatSmoothingMedianFilter : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingMedianFilter(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingMedianFilter(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingMedianFilter; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int leftWnd, int rightWnd);
    int getLeftWnd() const { return m_leftWnd; }
    int getRightWnd() const { return m_rightWnd; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_MedianFilter"); }
    static NodeCommandPretreatSmoothingMedianFilter* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_leftWnd = 3;
    int m_rightWnd = 3;
};

} // namespace Interfaces
} // namespace KVB
