#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

// Step 1: the imported data. Its output is the project's raw data matrix.
class Pattern_ImportData : public Pattern_NodeBase
{
    Q_OBJECT
public:
    explicit Pattern_ImportData(const QString& name = QStringLiteral("Import Data"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepImportData; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 1; }

    // The raw data matrix: the one recorded here, or, while none is recorded,
    // the project's first data matrix.
    NodeBase* getRawDataMatrix() const;
    QString getRawDataMatrixGUID() const { return m_rawData.guid(); }
    void setRawDataMatrixGUID(const QString& guid) { m_rawData.setGUID(guid); }

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_rawData;
};

} // namespace Interfaces
} // namespace KVB
