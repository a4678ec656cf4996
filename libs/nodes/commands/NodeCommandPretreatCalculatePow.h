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

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(double exponent);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(double exponent);
    double getExponent() const { return m_exponent; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_Calculate_Pow"); }
    static NodeCommandPretreatCalculatePow* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
protected:
    double exponent() const override { return m_exponent; }
public:

private:
    double m_exponent = 2.0;
};

} // namespace Interfaces
} // namespace KVB
