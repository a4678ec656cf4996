#pragma once

#include "nodes/commands/NodeCommandPretreatDerivative.h"
#include "algorithms/pretreat/Smoothing.h"

namespace KVB {
namespace Interfaces {

// Savitzky-Golay derivative; keeps the row length.
class NodeCommandPretreatDerivativeSG : public NodeCommandPretreatDerivative
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatDerivativeSG(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatDerivativeSG(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatDerivativeSG; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int leftWnd, int rightWnd, int polyOrder, int derivOrder);
    int getLeftWnd() const { return m_leftWnd; }
    int getRightWnd() const { return m_rightWnd; }
    int getPolyOrder() const { return m_polyOrder; }
    int getDerivOrder() const { return m_derivOrder; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Derivative_SG"); }
    static NodeCommandPretreatDerivativeSG* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_leftWnd = 7;
    int m_rightWnd = 7;
    int m_polyOrder = 2;
    int m_derivOrder = 1;
};

} // namespace Interfaces
} // namespace KVB
