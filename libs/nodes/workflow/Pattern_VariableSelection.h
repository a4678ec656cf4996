#pragma once

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;

// Step 5: variable selection on the pretreated matrix of step 4. The step
// keeps three method sets as batch children: the method list (one command
// per offered method, keeping the last settings of each), the method holder
// (the copy of the chosen method's command being edited) and the store of
// optimised parameters (one command per optimised method). Its outputs are
// the variable-selected matrix and the marker plot that shows the selection.
class Pattern_VariableSelection : public Pattern_NodeBase
{
    Q_OBJECT
public:
    explicit Pattern_VariableSelection(const QString& name = QStringLiteral("Variable Selection"),
                                       NodeBase* parent = nullptr);

    int GetNodeType() const override { return NodeType::StepVariableSelection; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 5; }

    // Input: the pretreated matrix of step 4 (the data the methods run on);
    // recorded when guid names a data matrix of this project, else null.
    NodeBase* get_PretreatedMatrix_FromProjectTree(const QString& guid);
    NodeBase* getDataMatrix() const { return m_data.resolve(this); }
    QString getDataMatrixGUID() const { return m_data.guid(); }

    NodeBatchTreatment* getMethodList() const;
    NodeBatchTreatment* getMethodHolder() const;
    NodeBatchTreatment* getOptimizedParameters() const;

    // The command being edited (read by the parameter optimisation).
    NodeBase* getCurrentCommand() const { return m_currentCommand.resolve(this); }
    void setCurrentCommand(NodeBase* command) { m_currentCommand.setNode(command); }

    // Outputs.
    QString getMarkerPlotGUID() const { return m_markerPlot.guid(); }
    void setMarkerPlotGUID(const QString& guid) { m_markerPlot.setGUID(guid); }
    NodeBase* getMarkerPlot() const { return m_markerPlot.resolve(this); }
    QString getVarSelectedMatrixGUID() const { return m_varSelected.guid(); }
    void setVarSelectedMatrixGUID(const QString& guid) { m_varSelected.setGUID(guid); }
    NodeBase* getVarSelectedMatrix() const { return m_varSelected.resolve(this); }

    // The command takes the optimised parameters (and the selection they
    // gave) of its method from the store; false when the store holds none.
    bool RecoverParameter(NodeBase* command);

    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    QList<QPair<QString, QString>> ownedBatchSpecs() const override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    NodeGUIDRef m_data;
    NodeGUIDRef m_currentCommand;
    NodeGUIDRef m_markerPlot;
    NodeGUIDRef m_varSelected;
};

} // namespace Interfaces
} // namespace KVB
