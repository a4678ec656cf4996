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

    // Takes the parameters when they pass checkParm, else keeps the old ones and returns false.
    bool setParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options);
    // Empty when the parameters are acceptable, else the reason.
    static QString checkParm(int standardIndex, int seg, int slack, arma::Col<unsigned int> options);
    int getStandardIndex() const { return m_standardIndex; }
    int getSeg() const { return m_seg; }
    int getSlack() const { return m_slack; }
    arma::Col<unsigned int> getOptions() const { return m_options; }

    // Key and node of this method's default parameters in NodeDefultValue.
    static QString defaultKey() { return QStringLiteral("CommandPretreat_COW_Aliment"); }
    static NodeCommandPretreatAlimentCOW* defaultRecord();

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx) override;

private:
    int m_standardIndex = 0;
    int m_seg = 20;
    int m_slack = 1;
    arma::Col<unsigned int> m_options = arma::Col<unsigned int>{0, 1, 0, 0, 0};
};

} // namespace Interfaces
} // namespace KVB
