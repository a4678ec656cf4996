#pragma once

#include <armadillo>

#include <memory>
#include <vector>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"

#include "nodes/core/NodeGUIDRef.h"
#include "nodes/workflow/Pattern_NodeBase.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;
class NodeMatrixSubSetPlot;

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
    ~Pattern_VariableSelection() override;

    int GetNodeType() const override { return NodeType::StepVariableSelection; }
    QString GetIconPath() const override;
    int getStepNum() const override { return 5; }

    // Input: the pretreated matrix of step 4 (the data the methods run on);
    // recorded when guid names a data matrix of this project, else null.
    // The first time, the method list is filled for the project's model
    // kind (initMethodList).
    NodeBase* get_PretreatedMatrix_FromProjectTree(const QString& guid);
    NodeBase* getDataMatrix() const { return m_data.resolve(this); }
    NodeMatrix* getDataNodeMatrix() const;
    QString getDataMatrixGUID() const { return m_data.guid(); }

    // Fills an empty method list with one command per method offered for
    // a model kind (a model type code such as 0x20a000): the selections
    // that model y the way that model does. A kind without y (PCA, PCA-MD)
    // offers none. False when the list held methods already.
    bool initMethodList(int modelType);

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

    // ------------------------------------------------------------ the selection
    // The data matrix's column GUIDs at the command's selected indices, in
    // the order of the indices; indices beyond the columns are skipped.
    QStringList selectedColumnGUIDs(const NodeBase* command) const;
    // Positions in the data matrix of column GUIDs (unknown ones skipped).
    arma::Col<unsigned int> columnIndices(const QStringList& colGUIDs) const;

    // A new marker plot: a copy of the first row-set plot of the data
    // matrix's plot folder, named name, tagged markerPlotTag(), marking
    // variables. The folder's former marker plot is removed. Null (nothing
    // removed) without a folder or without a row-set plot in it. The caller
    // files the copy with fileMarkerPlot.
    NodeMatrixSubSetPlot* newMarkerPlot(const QString& name);
    // Appends plot to the data matrix's plot folder, marks the columns of
    // colGUIDs on it and records it as the step's marker plot.
    void fileMarkerPlot(NodeMatrixSubSetPlot* plot, const QStringList& colGUIDs);
    static QString markerPlotTag();

    // The variable-selected matrix of the columns colGUIDs of the data
    // matrix, in the data's column order: appended to the project root and recorded as
    // the output; every command of the method holder takes those columns as
    // its selection. Null when no column is known.
    NodeMatrix* makeVarSelectedMatrix(const QStringList& colGUIDs);
    // Takes a run's output (a matrix that belongs to no tree) as the
    // variable-selected matrix: appended to the root and recorded.
    bool takeVarSelectedMatrix(NodeMatrix* matrix);
    // All variables: a copy of the data matrix becomes the output, and every
    // command of the method holder selects every column.
    NodeMatrix* selectAllVariables();
    // Deletes the variable-selected matrix and the marker plot and clears
    // both references.
    void clearOutputs();
    void deleteVarSelectedMatrix();

    // Optimises the parameters of the current command: the search minimises
    // the cross-validated error of the project's model on the data matrix
    // cut to each candidate's selection. The best command, with its result
    // and selection, goes into the store of optimised parameters (named as
    // the method), replacing the one of its type.
    int runSearch(const KVB_OrvaneDLL_Control_Data& control) override;
    // Copies, for the search, the data matrix (its data alone), the current
    // command and the project's model command with the model kind; GUI
    // thread, after the current command is set.
    void prepareSearch() override;
    void endSearch() override;

    QStringList getOutputNodeGUIDs() const override;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    void UpdateNodeGUID2NodePtr() override;

protected:
    QList<QPair<QString, QString>> ownedBatchSpecs() const override;
    void RemapNodeGUIDs(const QHash<QString, QString>& oldToNew) override;

private:
    // The batch that made a matrix of the selection: the data matrix's own
    // batch followed by a copy of the current command.
    void attachMakingBatch(NodeMatrix* matrix) const;

    struct SearchCopies;
    std::unique_ptr<SearchCopies> m_search;
    NodeGUIDRef m_data;
    // Progress records of the search, kept until the next one.
    std::vector<std::unique_ptr<KVB_OrvaneDLL_CallBackFun_Data>> m_progress;
    NodeGUIDRef m_currentCommand;
    NodeGUIDRef m_markerPlot;
    NodeGUIDRef m_varSelected;
};

} // namespace Interfaces
} // namespace KVB
