#pragma once

#include <QVector>

#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

class NodeMatrix;

// A step of a record (MakingMethods): the data were cut to some of the
// columns of what they were taken from (a column set, a subset, a row set
// and a column set of one matrix). It keeps the variables of the source
// (GUIDs and wavelengths) and the positions kept, so that samples met later
// are cut to the same variables: matched to the source by variable
// (VariableMatch), then cut. Saved, read and cloned with the record.
class NodeCommandColumns : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandColumns(const QString& name = QString(), NodeBase* parent = nullptr);
    int GetNodeType() const override { return NodeType::CommandColumns; }

    // The step that cuts source to its columns at kept (0-based, in that
    // order), named after the set that made the cut; null when kept holds
    // a position outside source.
    static NodeCommandColumns* cut(const NodeMatrix& source, const QVector<int>& kept, const QString& setName);

    const Variables& source() const { return m_source; }
    const QVector<int>& kept() const { return m_kept; }
    // The variables kept.
    Variables keptVariables() const { return m_source.at(m_kept); }

    // Cuts matrix, which must hold the source's variables, to the kept ones
    // (-2 with the reason when it does not).
    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) override;
    // The same on data, with the reason in error instead of a message.
    bool cutData(NodeMatrix& data, QString& error) const;

    // Two cuts are the same when they keep the same variables.
    bool sameMethodAs(const NodeCommand& other) const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

private:
    Variables m_source;
    QVector<int> m_kept;
};

} // namespace Interfaces
} // namespace KVB
