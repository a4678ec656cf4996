#pragma once

#include <armadillo>
#include <memory>
#include <vector>

#include <libsvm/svm.h>

#include <QString>

#include "algorithms/classify/ClassStatistics.h"
#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/models/CenterScaler.h"
#include "algorithms/models/ModelCodes.h"
#include "algorithms/Result.h"

namespace KVB {
namespace SVM {

// Support vector machines through libsvm (Chang & Lin (2011), ACM TIST 2,
// 27), never re-implemented here. The svm_parameter record is libsvm's own;
// before any training it is checked: C > 0 (C-SVC, epsilon-SVR, nu-SVR),
// 0 < nu <= 1 (nu types), gamma >= 0, then libsvm's svm_check_parameter on
// the training problem; an infinite C, gamma or epsilon is refused with
// ModelStats::magnitudeMessage(). Class weights are handed on only as consistent
// arrays: a record with nr_weight > 0 but no weight_label or weight array
// trains without class weights. X is centred and scaled (center, scale,
// xWeights) on the training rows of each fit; y enters in its own units,
// and so do epsilon (p), C and the stopping tolerance (eps) of regression:
// y of any magnitude with those in its units is the same problem. Where
// y's largest magnitude lies beyond 2^400 (or below 2^-400), libsvm is
// handed the problem divided by a power of two near it, exactly; the model
// keeps libsvm's coefficients in those units and its predictions are
// scaled back, so that y up to the largest double is predicted where the
// predictions are representable. A fit, grid search or prediction whose
// predictions, residuals or RMSE a double cannot hold is refused with
// ModelStats::magnitudeMessage(). libsvm caches kernel values in single
// precision: a linear kernel of rows beyond 2^32 (or below 2^-32) in size
// runs on the rows divided by a power of two near it, C multiplied by its
// square (nu-SVC's tolerance divided by it), and polynomial kernel
// values beyond single precision are refused. Where C, epsilon or the
// tolerance so scaled leave the range of a double, the fit and the grid
// search refuse with ModelStats::magnitudeMessage(). nu-SVR, which sums
// its coefficients to C nu l, is solved in units of y divided further by
// a power of two where C in y's units would overflow that sum, so that a
// C up to the largest double trains as with epsilon-SVR. A trained model
// whose coefficients are not finite refuses the fit or the grid search
// with ModelStats::magnitudeMessage(); a regression that fits its own
// training samples worse than the constant model at y's median, in the
// loss it minimises (no optimum does, to within libsvm's tolerance; nu-SVR
// where C is some 1e15 times y's spread, its coefficients lost to
// rounding), refuses them saying so (worseThanConstantMessage). nu-SVR
// whose coefficients, held to about C nu 2^-53 each, would move its
// predictions by y's whole range is refused before libsvm runs
// (nuSvrUnresolvableMessage): it would run to libsvm's iteration limit,
// seconds, for such a model. libsvm's messages are silenced; what it tells
// of its solver runs is heard (SolverRuns), and a fit or grid cell whose
// training stopped at libsvm's iteration limit (max(10^7, 100 l)
// iterations) is kept with a warning that names those trainings (the
// result's `warning`; libsvm 3.24 writes its own "reaching max number of
// iterations" to standard error, past the hook that silences the rest).
// Cross-validation follows our segment vector, never libsvm's own folds.

// One trained libsvm model with the node storage its support vectors point
// into; shared, not copied, by copies of a result.
class SvmModel
{
public:
    SvmModel() = default;
    ~SvmModel();
    SvmModel(const SvmModel&) = delete;
    SvmModel& operator=(const SvmModel&) = delete;

    // libsvm's model. A regression of y beyond 2^400 (or below 2^-400) is
    // kept in units of y / 2^responseExponent(): its coefficients and
    // offset, and so its decision values; predict() scales them back.
    const svm_model* model() const { return m_model; }
    int supportVectorCount() const;
    int responseExponent() const { return m_yExponent; }
    // The prediction of a row in y's units (NaN or infinite where a double
    // cannot hold it).
    double predict(const svm_node* row) const;

private:
    friend struct SvmAccess;
    std::vector<svm_node> m_nodes;
    std::vector<svm_node*> m_rows;
    std::vector<double> m_y;
    std::vector<int> m_weightLabels;
    std::vector<double> m_weights;
    svm_model* m_model = nullptr;
    int m_yExponent = 0;
};

struct SvmParameters
{
    svm_parameter svm{};                 // libsvm record (svm_type 0, 1 classification; 3, 4 regression)
    CDataPretreat::CenterMethod center = CDataPretreat::CenterMean;
    CDataPretreat::ScaleMethod scale = CDataPretreat::ScaleNone;
    arma::rowvec xWeights;               // empty or one weight >= 0 per X column
    arma::Col<unsigned int> cvIndex;     // segment of every sample; empty for no cross-validation
    int threads = 1;                     // segments / grid cells trained in parallel
    const KVB_OrvaneDLL_Control_Data* control = nullptr;   // polled between trainings
    KVB_OrvaneDLL_CallBackFun progress = nullptr;   // after the whole-set model and each segment
    void* progressContext = nullptr;
};

// A default record: C-SVC, RBF, degree 3, gamma 1, C 1, nu 0.5, p 0.1,
// eps 0.001, cache 100 MB, shrinking, no probability, no class weights.
svm_parameter defaultParameter();

// SVC (svm_type 0 or 1) and SVR (3 or 4) models.
struct SvmResult
{
    Result status = ResultError;
    QString message;
    QString warning;                     // which trainings libsvm stopped at its iteration limit; empty when none
    bool wholeSetAtLimit = false;        // the model of all samples was one of them
    std::vector<int> segmentsAtLimit;    // the cross-validation segments (from 1) that were
    bool classification = false;
    CDataPretreat::CenterScaler xScaler;
    std::shared_ptr<SvmModel> model;     // trained on all samples
    int supportVectors = 0;
    arma::uvec supportVectorIndices;     // 0-based sample indices of the support vectors

    arma::vec yFit;                      // n: predicted y (class value) of the calibration samples
    arma::vec yCV;                       // n: cross-validated prediction; empty without segments
    // Regression: e = y - prediction.
    arma::vec yResiduals, yCVResiduals;  // n
    arma::mat diagnostics;               // 1 x ModelStats::kDiagnosticCount (RMSEC, RMSECV, R2C, ...)
    double rmsec = arma::datum::nan, rmsecv = arma::datum::nan;
    // Classification (one column: the model).
    arma::vec classes;                   // C class values, ascending
    double accuracy = arma::datum::nan;  // % correct, calibration
    double accuracyCV = arma::datum::nan;// % correct, cross-validation
    ClassStats::ClassificationSummary calibration, validation;   // errors, sensitivity, specificity (no AUC)
};

// Classification: y the integer class column (refused: NaN, fractions, one
// class, a class of one sample). Regression: y any finite column.
Result fitSvc(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result);
Result fitSvr(const arma::mat& X, const arma::vec& y, const SvmParameters& params, SvmResult& result);
Result predictSvm(const SvmResult& model, const arma::mat& Xnew, arma::vec& yPredicted, QString& message);

// Grid search over the first axis (log10 C; log10 nu for nu-SVC and
// nu-SVR) and log10 gamma. Each axis runs from the smaller to the larger of
// its two bounds (bounds typed in reverse order are swapped) in steps of
// |step|, both bounds included (to within 1e-9 of a step); at most 1000
// levels per axis. An axis with a level whose power of ten a double cannot
// hold (beyond the largest double, or below the smallest normal one) is
// refused with ModelStats::magnitudeMessage(). Every grid cell is cross-validated on the segment vector
// and its figure pooled over all validation samples. Best cell: the highest
// accuracy (SVC) or lowest RMSE (SVR); ties go to the smaller C index, then
// the smaller gamma index. A cell where libsvm stopped at its iteration
// limit in some segment keeps its score (its segments' models are where
// the solver stopped) and is named in `warning`.
struct SVC_GridSearch
{
    arma::vec cValues;          // first axis values (log10 C, or log10 nu)
    arma::vec gammaValues;      // log10 gamma
    arma::mat scores;           // nC x nGamma: SVC accuracy in %, SVR RMSE of the cross-validation
    arma::mat secondary;        // nC x nGamma: SVC misclassified count, SVR Q² (1 - PRESS / SS about the mean)
    arma::uword bestCIndex = 0;
    arma::uword bestGammaIndex = 0;
    Result status = ResultError;
    QString message;            // why a search failed
    arma::umat limited;         // nC x nGamma: segments of the cell libsvm stopped at its iteration limit
    QString warning;            // the cells of such segments; empty when there are none
};
using SVR_GridSearch = SVC_GridSearch;

struct GridSearchParameters
{
    SvmParameters svm;          // record (C, nu and gamma replaced per cell), preprocessing, segments, threads
    double cStart = -2, cEnd = 2, cStep = 1;
    double gammaStart = -2, gammaEnd = 2, gammaStep = 1;
    KVB_OrvaneDLL_CallBackFun progress = nullptr;   // after each grid row of C; one call at a time
    void* progressContext = nullptr;
};

Result gridSearch(const arma::mat& X, const arma::vec& y, const GridSearchParameters& params, SVC_GridSearch& result);

// The entry points of the grid search dialogs. `option` is accepted for
// their sake and not used. The segment vector is cvIndex when it has one
// entry per sample, otherwise Gfun::makeCVindex(cvType, nSegments,
// startingSample); yOrder is applied to it (Gfun::applyYOrder). Trainings
// run on KVB::allowedThreadCount() threads.
Result svcGridSearch(const arma::mat& X, const arma::mat& Y, const arma::rowvec& xWeights, const svm_parameter& param,
                     SVC_GridSearch& result, int option, double cStart, double cEnd, double gammaStart,
                     double gammaEnd, double cStep, double gammaStep, CV_Type cvType, CV_Y_Order yOrder,
                     int nSegments, int startingSample, const arma::Col<unsigned int>& cvIndex,
                     CDataPretreat::CenterMethod center, CDataPretreat::ScaleMethod scale,
                     const KVB_OrvaneDLL_Control_Data& control, KVB_OrvaneDLL_CallBackFun callback,
                     void* callbackContext);
Result svrGridSearch(const arma::mat& X, const arma::mat& Y, const arma::rowvec& xWeights,
                     const arma::rowvec& yWeights, const svm_parameter& param, SVR_GridSearch& result, int option,
                     double cStart, double cEnd, double gammaStart, double gammaEnd, double cStep, double gammaStep,
                     CV_Type cvType, CV_Y_Order yOrder, int nSegments, int startingSample,
                     const arma::Col<unsigned int>& cvIndex, CDataPretreat::CenterMethod center,
                     CDataPretreat::ScaleMethod scale, const KVB_OrvaneDLL_Control_Data& control,
                     KVB_OrvaneDLL_CallBackFun callback, void* callbackContext);

} // namespace SVM
} // namespace KVB
