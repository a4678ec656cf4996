#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Quantile normalisation of the samples onto the mean (1) or median (2) distribution.
class NodeCommandPretreatQuantileNorm : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatQuantileNorm(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatQuantileNorm(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatQuantileNorm; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(CDataPretreat::QuantileNormMethod method);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(CDataPretreat::QuantileNormMethod method);
    CDataPretreat::QuantileNormMethod getMethod() const { return m_method; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_QuantileNorm"); }
    static NodeCommandPretreatQuantileNorm* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    CDataPretreat::QuantileNormMethod m_method = CDataPretreat::QuantileNormMean;
};

} // namespace Interfaces
} // namespace KVB
