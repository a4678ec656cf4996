/*
 * Supplies a table of model kinds, each pairing a factory for its default command with a function
 * that flattens the fitted model's prediction into one matrix, so that a test can loop over unlike
 * models with the same code. The path is kinds(), then build() with an entry and a data matrix,
 * then the entry's predict on Built::model. build() reads neither flag of Kind, so the caller has
 * to shape the data to them first. A predictor given no model, or one of another class, returns -1
 * instead of dereferencing it, so it can be called even after a build that produced nothing.
 */
#pragma once
// Every model kind the program builds, as the tree's dialogs build it: the
// kind's command with its default parameters in a batch of its own, run on
// a matrix; and what each kind's model predicts for new samples.
#include <QSharedPointer>
#include <QStringList>

#include <functional>
#include <memory>

#include "algorithms/models/LatentPrediction.h"
#include "algorithms/models/Opls.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/Msg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSIMCA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/NodeModelClustering.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelMLR.h"
#include "nodes/models/NodeModelOPLS.h"
#include "nodes/models/NodeModelPCAMD.h"
#include "nodes/models/NodeModelSIMCA.h"
#include "nodes/models/NodeModelSVM.h"

namespace AllModelKinds {

using namespace KVB;
using namespace KVB::Interfaces;


// What a model predicts for X, as one matrix whatever the kind.
using Predict = std::function<int(const NodeBase*, const arma::mat&, arma::mat&, QString&)>;

// Filled by position in kinds(): command, predict, classes, narrow. An entry that sets narrow must
// therefore spell out classes too, as MLR does with false, true; a new field goes at the end or
// the existing entries shift.
struct Kind
{
    // Makes a new command at each call, so one entry can serve several builds.
    std::function<NodeCommandModel*()> command;
    Predict predict;
    bool classes = false;   // the y column holds two classes instead of octane
    bool narrow = false;    // every 40th wavelength only (MLR needs fewer variables than samples)
};

// Gives null both for a null node and for a node of another class, so the predictors need a single
// test of the pointer before they use it.
template <class T>
const T* as(const NodeBase* n)
{
    return qobject_cast<const T*>(n);
}

// Shared by the kinds read through NodeModel itself. The second argument of predict is an empty
// matrix, so no reference y is passed in. Scores come first and predicted y after them: 5 samples
// with 2 score columns and 1 y column give a 5 by 3 matrix. An empty 0 by 0 part is accepted by
// join_rows and adds no column.
inline int latentScoresAndY(const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    const NodeModel* m = as<NodeModel>(n);
    LatentPrediction p;
    const int code = m ? m->predict(X, arma::mat(), p) : -1;
    // Overwrites msg on every path, so text the caller left in it does not survive the call.
    msg = p.message;
    out = arma::join_rows(p.scores, p.yPredicted);
    return code;
}

// The map iterates in key order, not in the order written here: HCA comes first, and K-means
// precedes KNN because '-' sorts before 'N'. Nothing is created until an entry's command is
// called.
inline QMap<QString, Kind> kinds()
{
    QMap<QString, Kind> k;
    k[QStringLiteral("PCA")] = {[] { return NodeCommandModelPCA::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PCR")] = {[] { return NodeCommandModelPCR::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PLS")] = {[] { return NodeCommandModelPLS::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PLS2")] = {[] { return NodeCommandModelPLS2::createDefaultNode(nullptr); }, latentScoresAndY};
    k[QStringLiteral("PCA-MD")] = {[] { return NodeCommandModelPCAMD::createDefaultNode(nullptr); },
                                   [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                       const auto* m = as<NodeModelPCAMD>(n);
                                       return m ? m->predictClasses(X, out, msg) : -1;
                                   },
                                   true};
    k[QStringLiteral("MLR")] = {[] { return NodeCommandModelMLR::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                    const auto* m = as<NodeModelMLR>(n);
                                    return m ? m->predictMlr(X, out, msg) : -1;
                                },
                                false, true};
    k[QStringLiteral("O-PLS")] = {[] { return NodeCommandModelOPLS::createDefaultNode(nullptr); },
                                  [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                      const auto* m = as<NodeModelOPLS>(n);
                                      OPLS::OplsPrediction p;
                                      const int code = m ? m->predictOpls(X, p, msg) : -1;
                                      // Column order is predictive scores, orthogonal scores, then
                                      // y. When the cast fails the three parts are still
                                      // default-constructed, and the join simply works on those.
                                      out = arma::join_rows(p.tPredictive, p.tOrthogonal, p.yPredicted);
                                      return code;
                                  }};
    k[QStringLiteral("O-PLS-DA")] = {[] { return NodeCommandModelOPLSDA::createDefaultNode(nullptr); },
                                     [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                         const auto* m = as<NodeModelOPLSDA>(n);
                                         return m ? m->predictClasses(X, out, msg) : -1;
                                     },
                                     true};
    // One predictor for both PLS-DA kinds, reached through their common base class. It first
    // receives the class result in out, then appends y on the right, so the columns of out keep
    // their positions.
    auto plsDa = [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
        const auto* m = as<NodeModelPlsDaBase>(n);
        arma::mat y;
        const int code = m ? m->predictClasses(X, out, y, msg) : -1;
        // Reading and assigning out in one statement is fine, since Armadillo handles the
        // aliasing.
        out = arma::join_rows(out, y);
        return code;
    };
    k[QStringLiteral("PLS-DA")] = {[] { return NodeCommandModelPLSDA::createDefaultNode(nullptr); }, plsDa, true};
    k[QStringLiteral("PLS2-DA")] = {[] { return NodeCommandModelPLS2DA::createDefaultNode(nullptr); }, plsDa, true};
    // Serves SVR and SVC alike; the result is a single column, one row per element of y. The two
    // entries differ only in their command and in the classes flag.
    auto svm = [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
        const auto* m = as<NodeModelSVM>(n);
        arma::vec y;
        const int code = m ? m->predictY(X, y, msg) : -1;
        out = y;
        return code;
    };
    k[QStringLiteral("SVR")] = {[] { return NodeCommandModelSVR::createDefaultNode(nullptr); }, svm};
    k[QStringLiteral("SVC")] = {[] { return NodeCommandModelSVC::createDefaultNode(nullptr); }, svm, true};
    k[QStringLiteral("KNN")] = {[] { return NodeCommandModelKNN::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                    const auto* m = as<NodeModelKNN>(n);
                                    arma::vec c;
                                    const int code = m ? m->predictClasses(X, 0, c, msg) : -1;
                                    out = c;
                                    return code;
                                },
                                true};
    k[QStringLiteral("K-means")] = {[] { return NodeCommandModelKMeans::createDefaultNode(nullptr); },
                                    [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                        const auto* m = as<NodeModelKMeans>(n);
                                        arma::uvec labels;
                                        arma::mat d;
                                        const int code = m ? m->predictClusters(X, labels, d, msg) : -1;
                                        // The labels are unsigned integers and join_rows needs one
                                        // element type, hence the conversion to double. Labels are
                                        // column 0: 4 labels and a 4 by 3 d give a 4 by 4 matrix.
                                        out = arma::join_rows(arma::conv_to<arma::mat>::from(labels), d);
                                        return code;
                                    }};
    k[QStringLiteral("HCA")] = {[] { return NodeCommandModelHCA::createDefaultNode(nullptr); },
                                [](const NodeBase* n, const arma::mat&, arma::mat& out, QString&) {
                                    // A tree places no new sample: its "prediction" is the tree.
                                    const auto* m = as<NodeModelHCA>(n);
                                    // X and msg are ignored here, so the result is the same for
                                    // any samples and msg keeps what the caller had in it.
                                    out = m ? m->getLinkage() : arma::mat();
                                    return m ? 0 : -1;
                                }};
    k[QStringLiteral("SIMCA")] = {[] { return NodeCommandModelSIMCA::createDefaultNode(nullptr); },
                                  [](const NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg) {
                                      const auto* m = as<NodeModelSIMCA>(n);
                                      arma::vec c;
                                      arma::mat d;
                                      const int code = m ? m->predictClasses(X, c, d, msg) : -1;
                                      // The column c goes first and d follows, so column 0 can be
                                      // compared by itself.
                                      out = arma::join_rows(c, d);
                                      return code;
                                  },
                                  true};
    return k;
}

// One model built as the tree's dialogs build it: a batch holding the
// command, run on the data.
struct Built
{
    std::unique_ptr<NodeBase> model;
    // Stays -1 until the batch has run, then holds the batch's own return code.
    int code = -1;
    QStringList messages;
};

// Runs one command in a throwaway batch and hands back the model, the return code and the message
// texts in the order they were emitted. Failure is not raised here: callers check code and model
// themselves.
inline Built build(const Kind& kind, NodeMatrix* data)
{
    // Declared before the batch on purpose: the message handler holds a reference to b, and locals
    // are destroyed in reverse order, so b is still alive while the batch is torn down.
    Built b;
    NodeBatchTreatment batch;
    NodeCommandModel* command = kind.command();
    batch.PushBackChildNode(command);
    // Must be connected before Apply2Matrix, or messages sent during the run are lost. Only the
    // text is kept, so no Msg outlives the handler through b.
    QObject::connect(&batch, &NodeBase::reportMsg, [&b](QSharedPointer<Msg> m) { b.messages << m->text(); });
    NodeBase* out = nullptr;
    b.code = batch.Apply2Matrix(out, data, false, nullptr, nullptr, nullptr, nullptr, {}, KVB_OrvaneDLL_Control_Data());
    // Takes ownership of whatever the run handed back, whatever the code says, so a node returned
    // along with an error is deleted too. If out was left null the model is empty.
    b.model.reset(out);
    return b;
}

} // namespace AllModelKinds
