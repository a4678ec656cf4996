#pragma once

#include "nodes/commands/NodeCommandPretreatSmoothing.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Savitzky-Golay smoothing: least-squares polynomial of polyOrder through leftWnd points before and
// rightWnd after each variable.
class NodeCommandPretreatSmoothingSG : public NodeCommandPretreatSmoothing
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatSmoothingSG(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatSmoothingSG(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatSmoothingSG; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd, int polyOrder);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int leftWnd, int rightWnd, int polyOrder);
    int getLeftWnd() const { return m_leftWnd; }
    int getRightWnd() const { return m_rightWnd; }
    int getPolyOrder() const { return m_polyOrder; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Smoothing_SG"); }
    static NodeCommandPretreatSmoothingSG* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_leftWnd = 7;
    int m_rightWnd = 7;
    int m_polyOrder = 2;
};

} // namespace Interfaces
} // namespace KVB
