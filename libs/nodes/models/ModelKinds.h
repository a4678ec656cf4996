#pragma once

#include <QList>
#include <QVector>

struct QMetaObject;

namespace KVB {
namespace Interfaces {

class NodeBase;
class NodeNewSampleResult;
class NewSampleBuilder;

// What the program does with one kind of model, described once, keyed by
// the node type of the fitted model: the dialogs, menus, workflow steps and
// result windows read it instead of keeping lists of model kinds. Filled by
// registerModelKinds (registration/RegisterModelNodes.cpp) beside the
// kind's factory lines; the program's own parts of a kind (set-up and
// parameter dialogs, panels, batch rules) are its MethodRegistry entry,
// keyed by the command type named here.
struct ModelKind
{
    enum Purpose { Regression, Classification, Exploration, Clustering };

    // Where models of the kind are taken.
    enum Use : unsigned {
        CrossValidated = 1u << 0,   // the command takes a cross-validation
        Validated = 1u << 1,        // the validation dialogs (new samples with reference y)
        Predicted = 1u << 2,        // the prediction dialogs
        Transferred = 1u << 3,      // the PDS and CCA transfers
        Updated = 1u << 4,          // slope and bias, and model update
        // A batch holding the command offers a validation set, or a
        // prediction set (Apply Batch, model modification): the sets a run
        // is handed are applied to its models once they are fitted.
        ValidationSet = 1u << 5,
        PredictionSet = 1u << 6,
    };

    int modelType = 0;
    int commandType = 0;
    Purpose purpose = Regression;
    unsigned uses = 0;

    // The result plot nodes a fit makes in the model's plots folder; each
    // opens as a result window.
    QVector<int> resultTypes;

    // How a fitted model of the kind is applied to new samples: every
    // validation and prediction (the dialogs, the workflow, the sets of a
    // run that fits the model, the sets of a transfer) and the predictions
    // a transfer or update takes from it go through here. The class it
    // reads the model as, the validation or prediction node it fills (null
    // for a validation: the kind is not validated), and the computation
    // (NewSampleApply). A kind without one is refused, with its own reason
    // where the dialogs list it all the same (refusal, a source text of the
    // context "KVB::Interfaces::NewSampleResults").
    struct NewSamples
    {
        const QMetaObject* modelClass = nullptr;
        NodeNewSampleResult* (*make)(bool validation) = nullptr;
        int (*apply)(NewSampleBuilder& builder) = nullptr;
        const char* refusal = nullptr;
    } newSamples;

    // The guided workflow: the pattern of a project of this kind
    // (Pattern_NodeProjectInfo::PatternClassification or
    // PatternRegression; 0: the New entries offer no such project), and the
    // selection commands its variable-selection step offers, in order.
    int projectPattern = 0;
    QVector<int> selections;

    // A command of the kind with the method's stored defaults (owned by the
    // caller).
    NodeBase* (*defaultCommand)() = nullptr;

    bool takes(Use use) const { return (uses & use) != 0; }
    bool appliedToNewSamples() const { return newSamples.modelClass && newSamples.make && newSamples.apply; }
};

// The model kinds by the type code of their model node. The node library
// registers its kinds before the first lookup; the entries live as long as
// the program.
class ModelKinds
{
public:
    // Adds a kind; one of a model type already registered replaces it.
    // Register before looking up from other threads.
    static void add(const ModelKind& kind);
    // The kind of that model type, or null.
    static const ModelKind* find(int modelType);
    // The kind whose command has that type, or null.
    static const ModelKind* ofCommand(int commandType);
    // Every kind, by model type ascending.
    static QVector<const ModelKind*> all();

    // The model types of the kinds that pass, ascending.
    template <class Which>
    static QList<int> modelTypes(Which which)
    {
        QList<int> out;
        for (const ModelKind* k : all())
            if (which(*k))
                out << k->modelType;
        return out;
    }
};

} // namespace Interfaces
} // namespace KVB
