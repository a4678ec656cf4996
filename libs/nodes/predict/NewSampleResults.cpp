/*
 * Applies a fitted model to samples through the functions registered for its kind, giving either a
 * result node or bare predicted responses. Both routes look the kind up first, let it make an
 * empty result node, wrap that node with the input in a builder, and run the kind's apply on the
 * builder. Success is 0; a non-zero code from apply is passed on unchanged, and refusals found
 * here give -1 with a message.
 */
#include "nodes/predict/NewSampleResults.h"

#include <QCoreApplication>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/NodeModelX.h"
#include "nodes/predict/NodeNewSampleResult.h"

namespace KVB {
namespace Interfaces {

// Null unless the kind is found, is applied to new samples, and the model object really inherits
// the class that kind names. The order matters: a null model leaves k null, which ends the test
// before model is dereferenced.
const ModelKind* NewSampleResults::appliedKind(const NodeModelX* model)
{
    const ModelKind* k = model ? ModelKinds::find(model->GetNodeType()) : nullptr;
    if (!k || !k->appliedToNewSamples() || !model->metaObject()->inherits(k->newSamples.modelClass))
        return nullptr;
    return k;
}

// Asks the kind for a validation node and discards it at once; a null one means the kind has no
// validation form.
bool NewSampleResults::takesValidation(const NodeModelX* model)
{
    const ModelKind* k = appliedKind(model);
    return k && std::unique_ptr<NodeNewSampleResult>(k->newSamples.make(true)) != nullptr;
}

QString NewSampleResults::refusal(const NodeModelX* model)
{
    // A null model gets an empty text too, so empty does not prove that the model can be applied.
    if (!model || appliedKind(model))
        return QString();
    const ModelKind* k = ModelKinds::find(model->GetNodeType());
    if (k && k->newSamples.refusal)
        return tr(k->newSamples.refusal);
    return tr("Models of this kind are not applied to new samples.");
}

int NewSampleResults::build(const Input& in, std::unique_ptr<NodeNewSampleResult>& out, QString& message)
{
    // Cleared first, so that every failing return leaves out null.
    out.reset();
    if (!in.model || !in.samples || !in.original || in.samples->isMatEmpty()) {
        message = tr("There are no samples to apply the model to.");
        return -1;
    }
    const ModelKind* kind = appliedKind(in.model);
    if (!kind) {
        message = refusal(in.model);
        return -1;
    }
    const arma::mat X = *in.samples->getMat();

    // Asked for either: built as a validation first; a prediction when the
    // samples hold no reference values.
    QList<bool> attempts{true, false};
    if (in.request == Request::Validation)
        attempts = {true};
    else if (in.request == Request::Prediction)
        attempts = {false};
    for (bool asValidation : attempts) {
        std::unique_ptr<NodeNewSampleResult> node(kind->newSamples.make(asValidation));
        if (!node) {
            // With both attempts open, a kind without a validation node moves on from true to
            // false and is built as a prediction.
            if (in.request != Request::Validation)
                continue;
            message = tr("Models of this kind are not validated with reference values; apply the samples as a "
                         "prediction set.");
            return -1;
        }
        // A fresh copy for each attempt: clearing yNames for a prediction leaves the caller's
        // input intact.
        Input run = in;
        if (!asValidation)
            run.yNames.clear();
        NewSampleBuilder b(node.get(), run, X);
        const int code = kind->newSamples.apply(b);
        if (code != 0) {
            message = b.message.isEmpty() ? tr("Applying the model failed.") : b.message;
            return code;
        }
        // Read only after apply has succeeded.
        if (b.validation != asValidation) {
            if (in.request != Request::Validation)
                continue;   // no reference values: built again as a prediction
            message = tr("The validation set holds no reference values of %1: a validation compares the model's "
                         "predictions with them.")
                          .arg(node->getYNames().join(QStringLiteral(", ")));
            return -1;
        }
        node->setModel(in.model->GetGUID(), in.model->GetName());
        out = std::move(node);
        return 0;
    }
    message = tr("Applying the model failed.");
    return -1;
}

int NewSampleResults::predictResponses(const NodeModelX& model, const arma::mat& X, arma::mat& y, QString& message)
{
    y.reset();
    const ModelKind* kind = appliedKind(&model);
    if (!kind) {
        message = refusal(&model);
        return -1;
    }
    std::unique_ptr<NodeNewSampleResult> node(kind->newSamples.make(false));
    if (!node) {
        message = tr("Applying the model failed.");
        return -1;
    }
    // Serves as both samples and original, and must outlive the builder, since the input holds
    // only its address.
    NodeMatrix samples(QStringLiteral("Samples"), X, false, false);
    Input in;
    in.model = &model;
    in.samples = &samples;
    in.original = &samples;
    in.request = Request::Prediction;
    NewSampleBuilder b(node.get(), in, X);
    const int code = kind->newSamples.apply(b);
    if (code != 0) {
        message = b.message;
        return code;
    }
    if (b.chosenY.is_empty()) {
        message = QCoreApplication::translate("KVB::Interfaces::NodeCommandModelTransfer", "The model predicts no y.");
        return -1;
    }
    y = b.chosenY;
    return 0;
}

} // namespace Interfaces
} // namespace KVB
