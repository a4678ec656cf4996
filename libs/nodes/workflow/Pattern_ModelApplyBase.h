#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;

// Common part of the steps that apply the project's model to samples
// (validation with the validation set, validation and prediction of new
// samples): the input samples, the model applied, a batch child with the
// methods applied to the samples before the model, and the result node.
class Pattern_ModelApplyBase : public Pattern_NodeBase
{
    Q_OBJECT
public:
    NodeBase* getInputData() const { return m_input.resolve(this); }
    QString getInputDataGUID() const { return m_input.guid(); }

    QString getModelGUID() const { return m_model.guid(); }
    void setModelGUID(const QString& guid) { m_model.setGUID(guid); }
    NodeBase* getModel() const { return m_model.resolve(this); }
    void setModel(NodeBase* model) { m_model.setNode(model); }

    NodeBatchTreatment* getBatch() const;

    // Fills the batch with what the input samples go through before the
    // step's model (the modelling step's without one): the methods that made
    // the model's data, less those the samples record already
    // (NewSampleMethods). A model whose data record none leaves the batch
    // empty: the samples reach the model as they are. False only when the
    // step has no batch or the methods cannot be copied.
    bool InitValidationBatch();

    // Output: the validation or prediction node.
    QString getResultGUID() const { return m_result.guid(); }
    void setResultGUID(const QString& guid) { m_result.setGUID(guid); }
    NodeBase* getResult() const { return m_result.resolve(this); }

    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    explicit Pattern_ModelApplyBase(const QString& name);

    // Records node as the input when it is one of types.
    NodeBase* takeInput(const QString& guid, std::initializer_list<int> types);
    QList<QPair<QString, QString>> ownedBatchSpecs() const override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_input;
    NodeGUIDRef m_model;
    NodeGUIDRef m_result;
};

} // namespace Interfaces
} // namespace KVB
