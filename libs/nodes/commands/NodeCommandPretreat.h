#pragma once

#include <QMap>

#include <armadillo>

#include "nodes/commands/NodeCommand.h"
#include "nodes/commands/PretreatCommandTypes.h"
#include "algorithms/pretreat/ComputeContext.h"

namespace KVB {
namespace Interfaces {

// Base of the pretreatment commands, and the folder of the method catalogue
// that holds them. Apply2Matrix runs the subclass's computation on a copy of
// the values and writes the result back only when it succeeded: a failed run
// (bad parameters for this data, cancel, an exception) leaves the matrix
// untouched and reports why. The result keeps the matrix's name; rows and
// columns that stand for the same sample or variable keep their GUIDs,
// names, X and Y.
//
// A method whose result for one sample depends on the other samples (column
// centring and scaling, MSC, quantile normalisation, OSC, COW alignment)
// keeps what Apply2Matrix fitted on its data (centre and spread, reference
// spectrum, components, ...): it is saved, read and cloned with the command,
// so the copy of a batch kept by a model holds the state of the calibration
// run. applyFitted treats new samples with that state instead of fitting
// again; a sample-wise method (no state) runs as Apply2Matrix does, and a
// method that keeps state but holds none (or not all of it) is refused,
// never fitted on the new samples. Read from a file as a part of a model
// (its methods, or those that made its copy of the data), such a command
// must hold its whole state, in the shapes the method fits.
class NodeCommandPretreat : public NodeCommand
{
    Q_OBJECT
public:
    explicit NodeCommandPretreat(const QString& name = QString(), NodeBase* parent = nullptr);
    explicit NodeCommandPretreat(NodeBase* parent);
    int GetNodeType() const override { return NodeType::CommandPretreat; }

    int Apply2Matrix(NodeMatrix* matrix, QStringList yNames, bool flag,
                     const KVB_OrvaneDLL_Control_Data& control) final;
    // Treats matrix with the fitted state, the state left as it is; a
    // sample-wise method, as Apply2Matrix but keeping no state of these
    // samples. A method that keeps state but holds no usable state fails
    // with the reason (fittedStateProblem). Same codes and messages as
    // Apply2Matrix.
    int applyFitted(NodeMatrix* matrix, QStringList yNames, const KVB_OrvaneDLL_Control_Data& control);

    bool hasFitted() const { return !m_fitted.isEmpty(); }
    void clearFitted() { m_fitted.clear(); }

    // This class itself names no method (a group of the catalogue, or a
    // step of the data's making that no command can repeat, such as an
    // expression or a result matrix taken as data): it cannot be repeated.
    NewSampleUse newSampleUse() const override;
    // Also the same fitted state; two entries of this class itself are the
    // same when they have the same name.
    bool sameMethodAs(const NodeCommand& other) const override;
    // The keys of the state run() fits; empty for a method whose result for
    // a sample depends on that sample alone.
    virtual QStringList fittedKeys() const { return QStringList(); }
    // Whether the result always has the columns of the data (the variables
    // keep their number); false where that is not known.
    virtual bool keepsWidth() const { return false; }
    // Why the stored state cannot treat data of width variables (any width
    // for -1): a key missing, a shape the method never fits; empty when it
    // can, and for a method without state. The base takes every key as one
    // row of values, all of one length.
    virtual QString fittedStateProblem(int width) const;

    void Save2XML_Content(QDomDocument& doc, QDomElement& content) override;
    void ReadFromXML_Content(QDomElement& content) override;

protected:
    bool treatsNewSamples() const override { return true; }
    // The method on matrix (non-empty); on failure the reason goes to
    // ctx.message and the matrix must be unchanged. The base has no method.
    virtual Result run(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx);
    // The method with the fitted state on matrix (non-empty, hasFitted()).
    // The base runs the method as fitted anew; a class that keeps state
    // overrides it, checking the state against the data.
    virtual Result runFitted(NodeMatrix* matrix, const QStringList& yNames, const ComputeContext& ctx);
    // Replaces the values of matrix by values of the same shape.
    static Result writeSameShape(NodeMatrix* matrix, arma::mat&& values, const ComputeContext& ctx);
    void parmsChanged() override { m_fitted.clear(); }

    // The fitted state, by key (an XML name); run sets it after a success.
    void setFitted(const QString& key, const arma::mat& values) { m_fitted.insert(key, values); }
    // The stored values of key; empty when absent.
    arma::mat fitted(const QString& key) const { return m_fitted.value(key); }
    // The stored values of key as one row; empty unless they are a vector.
    arma::rowvec fittedRow(const QString& key) const;

private:
    int execute(NodeMatrix* matrix, const QStringList& yNames, const KVB_OrvaneDLL_Control_Data& control,
                bool useFitted);

    QMap<QString, arma::mat> m_fitted;
};

} // namespace Interfaces
} // namespace KVB
