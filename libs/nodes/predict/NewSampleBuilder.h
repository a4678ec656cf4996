#pragma once

#include <QStringList>

#include <armadillo>

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeMatrix;
class NodeModelTransfer;
class NodeModelX;
class NodeNewSampleResult;

// What a validation or prediction is asked for. Auto: a validation when
// reference values titled like every model response are among the
// samples' Y columns (and yNames is not empty), else a prediction.
// Validation: a validation node or a refusal (no reference values, a kind
// that is not validated); Prediction: a prediction node, the reference
// values left aside.
enum class NewSampleRequest { Auto, Validation, Prediction };

// One model applied to new samples: what the kind's computation reads.
struct NewSampleInput
{
    const NodeModelX* model = nullptr;
    const NodeModelTransfer* transfer = nullptr;   // corrects the predictions when set
    const NodeMatrix* samples = nullptr;    // after the batch, the model's columns
    const NodeMatrix* original = nullptr;   // as handed to the run: names, reference y
    QStringList yNames;                     // empty: no reference values are looked for
    NewSampleRequest request = NewSampleRequest::Auto;
};

// The folders of a validation or prediction node being built and the
// helpers every kind's computation fills them with (NodeNewSampleResult
// tells the layout). A kind's way of being applied (ModelKind::newSamples.
// apply) reads in and X (the samples' values), puts its result matrices
// and plot nodes into the folders, and says whether it built a validation
// (reference values found, or asked for by a kind without y) and, for a
// kind that predicts y, the predictions at the model's chosen size.
class NewSampleBuilder
{
public:
    NewSampleBuilder(NodeNewSampleResult* node, const NewSampleInput& in, const arma::mat& X);

    NodeNewSampleResult* node = nullptr;
    const NewSampleInput& in;
    const arma::mat& X;
    NodeBase* overview = nullptr;
    NodeBase* results = nullptr;
    NodeBase* calibration = nullptr;   // the validation folder: the model's calibration matrices
    NodeBase* plots = nullptr;
    QStringList samples;               // names of the new samples
    int A = 0;                         // components (or model sizes) of the result matrices
    bool orth = false;                 // components counted as O-PLS counts them

    // Out: a validation was built; the predicted y at the model's chosen
    // size (n x responses, empty for a kind that predicts no y); why a
    // computation failed.
    bool validation = false;
    arma::mat chosenY;
    QString message;

    // Whether the caller asked for a validation and for the reference
    // values a y kind looks for (the names are empty for a prediction).
    bool wantsValidation() const;
    bool looksForReference() const;

    NodeBase* folder(int type, const QString& tag = QString());
    // A result matrix of the new samples (one row per sample) in the result folder.
    NodeMatrix* result(const QString& tag, const arma::mat& values, const QStringList& cols);
    static NodeMatrix* add(NodeBase* f, const QString& tag, const arma::mat& values, const QStringList& rowNames,
                           const QStringList& colNames);
    // A copy of the model's matrix of that tag (folder 0x105, 0x106 or
    // 0x100) in the calibration folder; null when the model has none.
    NodeMatrix* calibrationCopy(int folderType, const QString& tag);
    // A plot node of the plots folder, carrying the node's suggested size.
    template <class T>
    T* plot(const QString& tag);

    // The reference values titled like names among the original samples'
    // Y columns; empty unless every name is there with finite values.
    arma::mat referenceOf(const QStringList& names) const;
    // The "Prediction Diagnostics" of each response (RMSEP, R², bias, SEP,
    // slope, offset per model size) in the "Overview" folder; yPred holds
    // response j of size c + 1 at column j + m·c; rows names the sizes
    // (empty: "PC 1", "PC 2", ...).
    void addDiagnostics(const arma::mat& Y, const arma::mat& yPred, const QStringList& rows = QStringList());
    // The predicted-versus-reference plot of a validation; discriminant
    // kinds name their one response.
    void predictedReference(NodeMatrix* reference, NodeMatrix* predicted, const QStringList& ownNames);

    static QStringList componentNames(int from, int A);
    // One name per response and component count, response fastest.
    static QStringList blockNames(int A, const QStringList& responses);
    // Misclassified samples and correct rate per column of classes.
    static arma::mat classErrors(const arma::mat& classes, const arma::vec& reference);
    // Explained variance in per cent of the variance at no component.
    static arma::mat totalExplained(const arma::mat& q);
};

// The computations of the model kinds the program applies to new samples
// (ModelKind::newSamples.apply of each kind, registered with the kind).
// Each returns 0 or a code with why in b.message.
namespace NewSampleApply {
int latentRegression(NewSampleBuilder& b);   // PCR, PLS, PLS2
int plsDa(NewSampleBuilder& b);
int pls2Da(NewSampleBuilder& b);
int pcaMd(NewSampleBuilder& b);
int pca(NewSampleBuilder& b);
int opls(NewSampleBuilder& b);               // O-PLS and O-PLS-DA
int svc(NewSampleBuilder& b);
int svr(NewSampleBuilder& b);
int mlr(NewSampleBuilder& b);
int knn(NewSampleBuilder& b);
int kMeans(NewSampleBuilder& b);
// Why a hierarchical clustering is not applied to new samples.
extern const char* const hcaRefusal;
} // namespace NewSampleApply

} // namespace Interfaces
} // namespace KVB

#include "nodes/predict/NodeNewSampleResult.h"

namespace KVB {
namespace Interfaces {

template <class T>
T* NewSampleBuilder::plot(const QString& tag)
{
    auto* p = new T(tag);
    p->SetTag(tag);
    const int s = node->getSuggestedPC();
    p->setSuggestedPC(s);
    p->setYNames(node->getYNames());
    p->setViewState(QStringLiteral("component"), s > 0 ? (orth ? s : s - 1) : 0);
    p->setAtSuggested(s > 0);
    p->setOrthNode(orth);
    plots->PushBackChildNode(p);
    return p;
}

} // namespace Interfaces
} // namespace KVB
