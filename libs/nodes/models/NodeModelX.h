#pragma once

#include <QStringList>

#include <armadillo>

#include "nodes/core/NodeBase.h"
#include "nodes/matrix/Variables.h"

namespace KVB {
namespace Interfaces {

class NodeBatchTreatment;
class NodeMatrix;

// Base of every model node: what a model knows of the data it was built
// on, whatever its kind. The number of X variables, and the samples and
// variables by GUID in six lists: all of them, the marked ones and the
// unmarked ones (the model-modify dialog starts from these). At a fit every
// training sample and variable is in "all" and "unmarked".
//
// Models without y (PCA, K-means, HCA, SIMCA) are used through this class;
// models with y through NodeModelXY.
class NodeModelX : public NodeBase
{
    Q_OBJECT
public:
    explicit NodeModelX(const QString& name = QString(), NodeBase* parent = nullptr);

    int getXVariableCount() const { return m_variables; }
    // Whether the model knows how its data were made: made by this version
    // (its copy of the data then records the methods, or none for data as
    // imported), or its copy holds a record. A model of an earlier file
    // without either cannot tell raw data from pretreated ones.
    bool knowsHowDataWereMade() const;
    // Whether the model was written by a version that records how data
    // were made (and so keeps every part of that record).
    bool recordsMaking() const { return m_recordsMaking; }

    const QStringList& getAllSampleGUIDs() const { return m_samplesAll; }
    const QStringList& getMarkedSampleGUIDs() const { return m_samplesMarked; }
    const QStringList& getUnmarkedSampleGUIDs() const { return m_samplesUnmarked; }
    const QStringList& getAllVariableGUIDs() const { return m_variablesAll; }
    // The variables the model was fitted to, kept at the fit (GUIDs and
    // wavelengths): what it takes, whatever is later done to its copy of
    // the data. Unknown (count 0) in files of earlier versions, which kept
    // no wavelengths.
    Variables fittedVariables() const;
    const QStringList& getMarkedVariableGUIDs() const { return m_variablesMarked; }
    const QStringList& getUnmarkedVariableGUIDs() const { return m_variablesUnmarked; }
    // Marks the given samples and variables (GUIDs not in "all" are left
    // out); the unmarked lists are the rest, in the order of "all".
    void setMarked(const QStringList& samples, const QStringList& variables);

    // The model whose copy of its data node is, or null.
    static const NodeModelX* ofDataCopy(const NodeBase* node);
    // Why node cannot be edited (values, axis, rows or columns): it is a
    // model's copy of its data, kept as the model saw it; empty for any
    // other node.
    static QString copyEditRefusal(const NodeBase* node);

    // The training matrix of the data folder and the batch that made the
    // model, or null.
    NodeMatrix* getTrainMatrix() const;
    NodeBatchTreatment* getBatch() const;
    // The result matrix of that tag in the folder of that type (0x100 for
    // the overview folder), or null.
    NodeMatrix* findResult(int folderType, const QString& tag) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;
    // A model cannot be without its data folder, the copy of its data in
    // it, the batch under that copy (the methods that made the data), its
    // own batch and every method in those two batches: new samples are
    // treated by those methods, then the model is applied. A file whose
    // copy of any of them is refused leaves out the model whole.
    QString essentialPartName(const NodeBase* node) const override;
    // Reads the children, then, reading a file, refuses the model whose
    // parts are not whole (see partsProblem).
    void ReadFromXML_Children(QDomElement& elem) override;

protected:
    // Replaces the children by the data folder with a copy of train and a
    // copy of batch (may be null), and takes the lists from train.
    void adoptSources(const NodeMatrix& train, const NodeBatchTreatment* batch);

private:
    // Why the parts read are not those of a whole model: a data folder
    // without the copy of the data, a model that names the data it was
    // fitted to (its variables) but holds no copy of them or one of another
    // width, or a stored method fitted on data of another width than it
    // treats, or a variable selection among those methods that keeps no
    // variable, one twice or one beyond those it was run on. Every method
    // from the last one that changes the number of variables to the model's
    // copy of the data (the methods that made the data, then the model's
    // own) treats data of that copy's width; when that last one is a
    // selection, it keeps as many variables as that width. Empty when
    // whole.
    QString partsProblem() const;

    int m_variables = 0;
    bool m_recordsMaking = false;
    // The wavelengths of the variables at the fit (empty where the data
    // had none), and whether they were kept (files of this version).
    arma::rowvec m_variableAxis;
    bool m_axisKept = false;
    QStringList m_samplesAll, m_samplesMarked, m_samplesUnmarked;
    QStringList m_variablesAll, m_variablesMarked, m_variablesUnmarked;
};

// A model with dependent variables: their titles besides the X side.
class NodeModelXY : public NodeModelX
{
    Q_OBJECT
public:
    explicit NodeModelXY(const QString& name = QString(), NodeBase* parent = nullptr)
        : NodeModelX(name, parent)
    {
    }
    virtual QStringList getYNames() const = 0;
};

} // namespace Interfaces
} // namespace KVB
