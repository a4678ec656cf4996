#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;

// Step 6: modelling. Takes the variable-selected matrix of step 5 (or no
// input when step 5 was left out), keeps a batch child holding the model
// command of the project's model kind, and records the model it built.
class Pattern_Modeling : public Pattern_NodeBase
{
    Q_OBJECT
public:
    explicit Pattern_Modeling(const QString& name = QStringLiteral("Modeling"), NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepModeling; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 6; }

    // Input: recorded when guid names a data matrix of this project, else null.
    NodeBase* get_VarSelectedMatrix_FromProjectTree(const QString& guid);
    NodeBase* getInputMatrix() const { return m_input.resolve(this); }
    QString getInputMatrixGUID() const { return m_input.guid(); }

    NodeBatchTreatment* getBatch() const;

    // Fills the batch with the model command of the model kind the user chose
    // for the project: a copy of the project's own command of that kind when
    // the project-information node holds one (the command the earlier steps
    // judge their methods by), else a command with the method's stored
    // defaults. False, the batch left empty, when the kind has no command.
    bool InitModelingUserSelected();
    // The type code of the command that builds models of modelType
    // (0x2MM000 is built by 0x2(MM+2)00), 0 for a code that is no model.
    static int modelCommandType(int modelType);

    // Output: the model, which the validation and prediction steps apply.
    QString getModelGUID() const { return m_model.guid(); }
    void setModelGUID(const QString& guid) { m_model.setGUID(guid); }
    NodeBase* getModel() const { return m_model.resolve(this); }

    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    QList<QPair<QString, QString>> ownedBatchSpecs() const override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_input;
    NodeGUIDRef m_model;
};

} // namespace Interfaces
} // namespace KVB
