/*
 * Fills a map, keyed by model name, with six entries for discriminant, orthogonal and support
 * vector models. Each entry joins a factory for a configured command, the model's node type, a
 * prediction function, the folder type and name of one result, and a function that computes that
 * result by calling the algorithm directly. The settings are therefore written twice, once in the
 * factory's setParm call and once in the parameters of the direct call. Change both together, or
 * the two sides no longer describe the same model.
 */
#pragma once
// The discriminant and orthogonal kinds of test_model_kinds: their commands
// set up like the direct calls of the algorithms they are compared with.
#include "algorithms/models/Gfun.h"
#include "algorithms/models/Opls.h"
#include "algorithms/models/PlsDa.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeModelDiscriminant.h"
#include "nodes/models/NodeModelOPLS.h"
#include "algorithms/svm/Svm.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "nodes/models/NodeModelSVM.h"

namespace {

// The parameters the commands below hand to the algorithm.
inline KVB::LatentModelParameters kindsLatentParameters(int n, int A)
{
    // These values mirror kindsLatentCommand and the O-PLS entry: algorithm 1, blocks in 5
    // segments, mean centring, no scaling. The commands receive only the cross-validation scheme,
    // whereas the direct call needs the finished index, which is why the row count n is passed in.
    KVB::LatentModelParameters p;
    p.kind = KVB::LatentModelKind::PLS;
    p.algorithm = 1;
    p.maxComponents = A;
    p.center = KVB::CDataPretreat::CenterMean;
    p.scale = KVB::CDataPretreat::ScaleNone;
    KVB::Gfun::makeCVindex(KVB::CV_Blocks, 5, 1, n, p.cvIndex);
    return p;
}

// Serves the commands whose setParm takes exactly this argument list; O-PLS takes one more empty
// argument and so has its own factory. The 5 is the segment count and the 4 the component limit,
// which must equal the A given to kindsLatentParameters. The command has no parent, so whoever
// calls this has to take charge of it.
template <class Command, class Algorithm>
KVB::Interfaces::NodeCommandModel* kindsLatentCommand()
{
    auto* c = new Command();
    c->setParm(Algorithm(1), KVB::CV_Blocks, KVB::CV_Y_Original, 5, 4, 1, {}, {}, KVB::CDataPretreat::CenterMean,
               KVB::CDataPretreat::ScaleNone);
    return c;
}

// Shared by the PLS-DA and PLS2-DA entries through their common base class. A null node or one of
// another class gives -1 with out and msg untouched. The second matrix that predictClasses fills
// is dropped.
inline int kindsPredictPlsDa(const KVB::Interfaces::NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const KVB::Interfaces::NodeModelPlsDaBase*>(n);
    arma::mat y;
    return m ? m->predictClasses(X, out, y, msg) : -1;
}

inline int kindsPredictOpls(const KVB::Interfaces::NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const KVB::Interfaces::NodeModelOPLS*>(n);
    KVB::OPLS::OplsPrediction p;
    // The assignment after this runs even when the code is -1, so out loses its old content on
    // failure too. Check the code before using out.
    const int code = m ? m->predictOpls(X, p, msg) : -1;
    out = p.yPredicted;
    return code;
}

inline int kindsPredictOplsDa(const KVB::Interfaces::NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const KVB::Interfaces::NodeModelOPLSDA*>(n);
    return m ? m->predictClasses(X, out, msg) : -1;
}

inline int kindsPredictSvm(const KVB::Interfaces::NodeBase* n, const arma::mat& X, arma::mat& out, QString& msg)
{
    auto* m = qobject_cast<const KVB::Interfaces::NodeModelSVM*>(n);
    arma::vec y;
    // On a failed cast y is still empty, and out becomes empty with it. Otherwise the vector turns
    // into a matrix of one column, the form the other prediction functions deliver.
    const int code = m ? m->predictY(X, y, msg) : -1;
    out = y;
    return code;
}

// The libsvm record of the SVM rows: type, RBF, gamma and C.
inline svm_parameter kindsSvm(int type, double gamma, double c)
{
    // Starting from the defaults keeps every field not set below at a defined value. The p of 0.1
    // is the width of the error-free tube in EPSILON_SVR; C_SVC ignores it, so one function can
    // serve both types.
    svm_parameter s = KVB::SVM::defaultParameter();
    s.svm_type = type;
    s.kernel_type = RBF;
    s.gamma = gamma;
    s.C = c;
    s.p = 0.1;
    return s;
}

// Classify selects both the SVM type and the fit function. It is a plain if, so both calls are
// compiled in either case and must accept the same arguments. The 0.01 and 10 repeat the gamma and
// C of the SVC and SVR entries.
template <bool Classify>
arma::mat kindsSvmExpected(const arma::mat& X, const arma::vec& y)
{
    KVB::SVM::SvmParameters p;
    p.svm = kindsSvm(Classify ? C_SVC : EPSILON_SVR, 0.01, 10);
    p.center = KVB::CDataPretreat::CenterMean;
    p.scale = KVB::CDataPretreat::ScaleStandardDeviation;
    KVB::Gfun::makeCVindex(KVB::CV_Blocks, 5, 1, int(X.n_rows), p.cvIndex);
    KVB::SVM::SvmResult r;
    if (Classify)
        KVB::SVM::fitSvc(X, y, p, r);
    else
        KVB::SVM::fitSvr(X, y, p, r);
    return r.yCV;
}

} // namespace

// Map is a template parameter, so the entry type need not be named here, but it must accept the
// six values in the order used below. An entry already stored under the same name is replaced.
template <class Map>
void addExtraKinds(Map& k)
{
    using namespace KVB;
    using namespace KVB::Interfaces;
    k[QStringLiteral("PLS-DA")] = {
        [] { return kindsLatentCommand<NodeCommandModelPLSDA, PLS1::PLS_Algorithm>(); }, NodeType::ModelPLSDA,
        kindsPredictPlsDa, NodeType::FolderValidation, QStringLiteral("Class Predicted Validation"),
        [](const arma::mat& X, const arma::vec& y) {
            PLSDA::PlsDaResult r;
            PLSDA::fitPlsDa(X, y, kindsLatentParameters(int(X.n_rows), 4), r);
            return r.validation.predicted;
        }};
    // Differs from PLS-DA in the algorithm enum and in what is compared: the calibration
    // sensitivity instead of the cross-validated classes.
    k[QStringLiteral("PLS2-DA")] = {
        [] { return kindsLatentCommand<NodeCommandModelPLS2DA, PLS2::PLS_Algorithm>(); }, NodeType::ModelPLS2DA,
        kindsPredictPlsDa, NodeType::FolderResults, QStringLiteral("Sensitivity"),
        [](const arma::mat& X, const arma::vec& y) {
            PLSDA::PlsDaResult r;
            PLSDA::fitPls2Da(X, y, kindsLatentParameters(int(X.n_rows), 4), r);
            return r.calibration.sensitivity;
        }};
    k[QStringLiteral("O-PLS")] = {
        [] {
            // The extra empty argument before the centring is what keeps this command out of
            // kindsLatentCommand. The cast on return gives the lambda the base pointer as its
            // return type, as that template's signature does for the others.
            auto* c = new NodeCommandModelOPLS();
            c->setParm(PLS1::PLS_Algorithm(1), CV_Blocks, CV_Y_Original, 5, 4, 1, {}, {}, {},
                       CDataPretreat::CenterMean, CDataPretreat::ScaleNone);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelOPLS, kindsPredictOpls, NodeType::FolderValidation, QStringLiteral("Y Predicted Validation"),
        [](const arma::mat& X, const arma::vec& y) {
            OPLS::OplsResult r;
            OPLS::fitOpls(X, arma::mat(y), kindsLatentParameters(int(X.n_rows), 4), r);
            return r.yCV;
        }};
    k[QStringLiteral("O-PLS-DA")] = {
        [] { return kindsLatentCommand<NodeCommandModelOPLSDA, PLS1::PLS_Algorithm>(); }, NodeType::ModelOPLSDA,
        kindsPredictOplsDa, NodeType::FolderResults, QStringLiteral("Errors Validation"),
        [](const arma::mat& X, const arma::vec& y) {
            OPLS::OplsDaResult r;
            OPLS::fitOplsDa(X, y, kindsLatentParameters(int(X.n_rows), 4), r);
            // The explicit conversion makes the lambda return a matrix that owns its values, since
            // r ends with the call.
            return arma::mat(r.validation.errors);
        }};
    k[QStringLiteral("SVC")] = {
        [] {
            auto* c = new NodeCommandModelSVC();
            // There is no component limit here, so the 5 segments are followed directly by the 1.
            // SVR below takes one more empty argument than SVC.
            c->setParm(kindsSvm(C_SVC, 0.01, 10), CV_Blocks, CV_Y_Original, 5, 1, {}, {}, CDataPretreat::CenterMean,
                       CDataPretreat::ScaleStandardDeviation);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelSVC, kindsPredictSvm, NodeType::FolderValidation, QStringLiteral("Y Predicted Validation"),
        kindsSvmExpected<true>};
    k[QStringLiteral("SVR")] = {
        [] {
            auto* c = new NodeCommandModelSVR();
            c->setParm(kindsSvm(EPSILON_SVR, 0.01, 10), CV_Blocks, CV_Y_Original, 5, 1, {}, {}, {},
                       CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation);
            return static_cast<NodeCommandModel*>(c);
        },
        NodeType::ModelSVR, kindsPredictSvm, NodeType::FolderValidation, QStringLiteral("Y Predicted Validation"),
        kindsSvmExpected<false>};
}
