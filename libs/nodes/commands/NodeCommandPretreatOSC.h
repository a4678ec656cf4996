#pragma once

#include "nodes/commands/NodeCommandPretreat.h"
#include "algorithms/pretreat/PretreatTypes.h"

namespace KVB {
namespace Interfaces {

// Orthogonal signal correction against the Y columns named by the run's yNames (at least one).
class NodeCommandPretreatOSC : public NodeCommandPretreat
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatOSC(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatOSC(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatOSC; }

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int comp, CDataPretreat::OSCMethod method);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int comp, CDataPretreat::OSCMethod method);
    int getComp() const { return m_comp; }
    CDataPretreat::OSCMethod getMethod() const { return m_method; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_OSC"); }
    static NodeCommandPretreatOSC* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    // Sets the number of components and keeps the method.
    bool setParm(int comp) { return setParm(comp, m_method); }

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_comp = 1;
    CDataPretreat::OSCMethod m_method = CDataPretreat::OSCWold;
};

} // namespace Interfaces
} // namespace KVB
