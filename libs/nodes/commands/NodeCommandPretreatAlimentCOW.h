#pragma once

#include "nodes/commands/NodeCommandPretreatAliment.h"
#include "algorithms/pretreat/Alignment.h"
#include <armadillo>

namespace KVB {
namespace Interfaces {

// Correlation optimised warping of every sample onto the reference sample. The reference sample is
// stored 0-based (standardIndex); dialogs show it 1-based. options: (0, power, 0, 0, 0), the second
// entry the correlation power 1 to 4.
class NodeCommandPretreatAlimentCOW : public NodeCommandPretreatAliment
{
    Q_OBJECT
public:
    explicit NodeCommandPretreatAlimentCOW(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreatAlimentCOW(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreatAlimentCOW; }
    bool keepsWidth() const override { return true; }
    QStringList fittedKeys() const override { return {QStringLiteral("Reference")}; }

    // Takes the parameters when the declaration (table()) accepts them, else keeps the old ones and returns false.
    bool setParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options);
    int getStandardIndex() const { return m_parms.referenceIndex; }
    int getSeg() const { return m_parms.segmentLength; }
    int getSlack() const { return m_parms.slack; }
    arma::Col<unsigned int> getOptions() const { return m_parms.options; }

    // The parameters are those of the computation. The keys, ranges and defaults of the three numbers
    // are declared once, in table(); the option list is checked by the table's check across fields and
    // kept in the content by this class.
    using Parms = CDataPretreat::COWParameters;
    const Parms& parms() const { return m_parms; }
    bool setParms(const Parms& parms) { return takeParms(m_parms, parms); }
    static const ParmTable& table();

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_COW_Aliment"); }
    static NodeCommandPretreatAlimentCOW* defaultRecord();

    // Also the same options.
    bool sameMethodAs(const NodeCommand& other) const override;
    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;
    // With the centre and spread (the reference, the components) of the data last fitted.
    Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    Parms m_parms;
};

} // namespace Interfaces
} // namespace KVB
