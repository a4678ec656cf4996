/*
 * Builds the child folders of a prediction or validation node and fills them with matrices, copied
 * calibration matrices and plots. The constructor creates the folders first, because the later
 * helpers append to them. A computation typically takes reference values from referenceOf, stores
 * matrices through result or add, and hands the returned nodes to predictedReference. Matrices
 * holding several responses keep them side by side within each model size, and responseColumns,
 * blockNames and addDiagnostics all depend on that order.
 */
#include "nodes/predict/NewSampleBuilder.h"

#include <memory>

#include "algorithms/models/ModelStatistics.h"
#include "nodes/core/NodeFolder.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixDataRef.h"
#include "nodes/models/ModelResultNodes.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/PredictionResultPlots.h"

namespace KVB {
namespace Interfaces {

namespace NewSampleBuilding {

// Columns j, j + m, j + 2m, ... of a block matrix.
arma::mat responseColumns(const arma::mat& blocks, arma::uword j, arma::uword m)
{
    // An incomplete last block is dropped by the integer division, and m = 0 gives no columns.
    // With 6 columns, m = 2 and j = 1, columns 1, 3 and 5 are taken.
    arma::mat out(blocks.n_rows, m ? blocks.n_cols / m : 0);
    for (arma::uword c = 0; c < out.n_cols; ++c)
        out.col(c) = blocks.col(j + m * c);
    return out;
}

QStringList validationNames()
{
    QStringList out;
    for (const char* s : ModelStats::kValidationNames)
        out << QString::fromLatin1(s);
    return out;
}

} // namespace NewSampleBuilding

// input and values are kept as references, so both must outlive the builder. input.original must
// be set, since it is dereferenced for the sample names.
NewSampleBuilder::NewSampleBuilder(NodeNewSampleResult* n, const NewSampleInput& input, const arma::mat& values)
    : node(n)
    , in(input)
    , X(values)
{
    samples = ModelResultNodes::sampleNames(*in.original, int(X.n_rows));
    overview = folder(NodeType::FolderOverview, QStringLiteral("Overview"));
    results = folder(NodeType::FolderResults);
    calibration = folder(NodeType::FolderValidation);
    plots = folder(NodeType::FolderPlots);
}

bool NewSampleBuilder::wantsValidation() const
{
    return in.request == NewSampleRequest::Validation;
}

bool NewSampleBuilder::looksForReference() const
{
    // An explicit validation looks even when yNames is empty; Auto needs at least one name.
    return in.request == NewSampleRequest::Validation || (in.request == NewSampleRequest::Auto && !in.yNames.isEmpty());
}

NodeBase* NewSampleBuilder::folder(int type, const QString& tag)
{
    auto* f = new NodeFolder(type, NodeFolder::defaultName(type));
    f->SetTag(tag);
    node->PushBackChildNode(f);
    return f;
}

NodeMatrix* NewSampleBuilder::add(NodeBase* f, const QString& tag, const arma::mat& values, const QStringList& rowNames,
                                  const QStringList& colNames)
{
    // Empty values create no node, so callers must expect null.
    if (!f || values.is_empty())
        return nullptr;
    auto* m = new NodeMatrixDataRef(tag, values, true, true);
    m->SetTag(tag);
    // Names are applied only when their count fits the matrix exactly; otherwise the whole list is
    // ignored.
    if (rowNames.size() == int(values.n_rows))
        for (int i = 0; i < rowNames.size(); ++i)
            m->setRowName(i, 0, rowNames.at(i));
    if (colNames.size() == int(values.n_cols))
        for (int j = 0; j < colNames.size(); ++j)
            m->setColName(0, j, colNames.at(j));
    f->PushBackChildNode(m);
    return m;
}

NodeMatrix* NewSampleBuilder::result(const QString& tag, const arma::mat& values, const QStringList& cols)
{
    return add(results, tag, values, samples, cols);
}

NodeMatrix* NewSampleBuilder::calibrationCopy(int folderType, const QString& tag)
{
    NodeMatrix* source = in.model->findResult(folderType, tag);
    if (!source)
        return nullptr;
    // The clone stays owned here until the cast succeeds, so a clone of another type is deleted on
    // the early return.
    std::unique_ptr<NodeBase> copy(source->Clone());
    auto* m = qobject_cast<NodeMatrix*>(copy.get());
    if (!m)
        return nullptr;
    copy.release();
    // Only the matrix itself is wanted, not the nodes that hung below the model's one.
    m->RemoveAllChildren();
    m->SetTag(tag);
    calibration->PushBackChildNode(m);
    return m;
}

arma::mat NewSampleBuilder::referenceOf(const QStringList& names) const
{
    if (names.isEmpty() || !in.original)
        return arma::mat();
    const arma::mat& allY = *in.original->getY();
    const QVector<QString>& titles = in.original->getY_Title();
    arma::mat Y(allY.n_rows, arma::uword(names.size()));
    for (int j = 0; j < names.size(); ++j) {
        const int c = titles.indexOf(names.at(j));
        // One missing title, or a title without a matching column, rejects the whole set. With
        // duplicate titles the first one counts.
        if (c < 0 || arma::uword(c) >= allY.n_cols)
            return arma::mat();
        Y.col(arma::uword(j)) = allY.col(arma::uword(c));
    }
    // A single NaN or infinite value in the chosen columns also discards everything.
    return Y.is_finite() ? Y : arma::mat();
}

void NewSampleBuilder::addDiagnostics(const arma::mat& Y, const arma::mat& yPred, const QStringList& sizes)
{
    using namespace NewSampleBuilding;
    const arma::uword m = Y.n_cols;
    // Without given names the number of sizes follows from the columns: 12 predicted columns for 3
    // responses give "PC 1" to "PC 4".
    const QStringList rows = sizes.isEmpty() ? componentNames(1, int(m ? yPred.n_cols / m : 0)) : sizes;
    std::vector<arma::mat> diagnostics;
    for (arma::uword j = 0; j < m; ++j)
        diagnostics.push_back(ModelStats::validationDiagnostics(Y.col(j), responseColumns(yPred, j, m)));
    if (overview)
        ModelResultNodes::addDiagnostics(overview, diagnostics, rows, validationNames(), node->getYNames());
}

void NewSampleBuilder::predictedReference(NodeMatrix* reference, NodeMatrix* predicted, const QStringList& ownNames)
{
    if (!reference || !predicted)
        return;
    auto* n = plot<NodeValidationPredictedReference>(QStringLiteral("Predicted vs. Reference"));
    n->setMatrices(reference, predicted);
    n->setResponseNames(ownNames);
    // The suggested size counts from 1 and the index from 0; without a suggestion the first size
    // is shown.
    n->setPCIndex(n->getSuggestedPC() > 0 ? n->getSuggestedPC() - 1 : 0);
}

QStringList NewSampleBuilder::componentNames(int from, int A)
{
    QStringList out;
    for (int a = from; a <= A; ++a)
        out << QStringLiteral("PC %1").arg(a);
    return out;
}

QStringList NewSampleBuilder::blockNames(int A, const QStringList& responses)
{
    QStringList out;
    // The response loop must stay inside to match the column order j + m·c. A = 2 with y1 and y2
    // gives PC 1 (y1), PC 1 (y2), PC 2 (y1), PC 2 (y2).
    for (int a = 1; a <= A; ++a)
        for (const QString& y : responses)
            out << (responses.size() == 1 ? QStringLiteral("PC %1").arg(a)
                                          : QStringLiteral("PC %1 (%2)").arg(a).arg(y));
    return out;
}

arma::mat NewSampleBuilder::classErrors(const arma::mat& classes, const arma::vec& reference)
{
    arma::mat out(classes.n_cols, 2);
    for (arma::uword a = 0; a < classes.n_cols; ++a) {
        // Labels are compared exactly, element by element, so reference needs one entry per row of
        // classes. 2 mismatches among 20 samples give a rate of 90.
        const double wrong = double(arma::accu(classes.col(a) != reference));
        out(a, 0) = wrong;
        out(a, 1) = 100.0 * (1.0 - wrong / double(reference.n_elem));
    }
    return out;
}

arma::mat NewSampleBuilder::totalExplained(const arma::mat& q)
{
    // Column 0 of q is the baseline without components. Column sums of 50, 20 and 5 become 0, 60
    // and 90 per cent; a baseline that is not positive yields 0 throughout instead of a division
    // by zero.
    const arma::rowvec total = arma::sum(q, 0);
    arma::mat out(q.n_cols, 1);
    for (arma::uword a = 0; a < q.n_cols; ++a)
        out(a, 0) = total(0) > 0.0 ? 100.0 * (1.0 - total(a) / total(0)) : 0.0;
    return out;
}

} // namespace Interfaces
} // namespace KVB
