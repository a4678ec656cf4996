#pragma once

#include "nodes/commands/NodeCommandPretreatCalculate.h"

namespace KVB {
namespace Interfaces {

// Element-wise power x^exponent of the values.
class NodeCommandPretreatCalculatePow : public NodeCommandPretreatCalculate
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatCalculatePow(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatCalculatePow(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatCalculatePow; }

    // Takes the exponent when it is a finite number, else keeps the old one and returns false.
    bool setParm(double exponent);
    double getExponent() const { return m_parms.exponent; }

    // The parameters; their keys, ranges and defaults are declared once, in table().
    struct Parms
    {
        double exponent{};
    };
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Calculate_Pow"); }
    static NodeCommandPretreatCalculatePow* defaultRecord();

protected:
    double exponent() const override { return m_parms.exponent; }

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
