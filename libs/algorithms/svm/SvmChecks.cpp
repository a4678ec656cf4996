/*
 * Refuses input a training could not use, before libsvm sees it, and says why in a translated
 * sentence. The record, the data and the segment vector are tested by separate functions that
 * share no state. Each stops at its first finding, writes message and returns ResultError; on
 * ResultOk it leaves message as it was. The type predicates decide which limits of the record
 * apply, so that a bad nu, for instance, is not held against epsilon-SVR.
 */
#include "algorithms/svm/SvmChecks.h"

#include <QCoreApplication>

#include <cmath>

#include "algorithms/models/ModelStatistics.h"

namespace KVB {
namespace SVM {

bool isClassification(int type)
{
    return type == C_SVC || type == NU_SVC;
}

bool usesC(int type)
{
    return type == C_SVC || type == EPSILON_SVR || type == NU_SVR;
}

bool usesNu(int type)
{
    return type == NU_SVC || type == NU_SVR;
}

// libsvm's one-class type (2) belongs to neither family, so this is not the negation of
// isClassification().
bool isRegression(int type)
{
    return type == EPSILON_SVR || type == NU_SVR;
}

// Our own checks, before libsvm's.
Result checkRecord(const svm_parameter& p, bool classification, QString& message)
{
    if (classification && !isClassification(p.svm_type)) {
        message = QCoreApplication::translate("KVB::SVM",
                                              "SVC needs the SVM type C-SVC (0) or nu-SVC (1); the record has %1.")
                      .arg(p.svm_type);
        return ResultError;
    }
    if (!classification && p.svm_type != EPSILON_SVR && p.svm_type != NU_SVR) {
        message = QCoreApplication::translate(
                      "KVB::SVM", "SVR needs the SVM type epsilon-SVR (3) or nu-SVR (4); the record has %1.")
                      .arg(p.svm_type);
        return ResultError;
    }
    // PRECOMPUTED (4) lies above SIGMOID (3) and is refused here. The grid search therefore checks
    // its records with the kernel the caller chose and switches them to PRECOMPUTED afterwards.
    if (p.kernel_type < LINEAR || p.kernel_type > SIGMOID) {
        message = QCoreApplication::translate("KVB::SVM", "Unknown kernel type %1.").arg(p.kernel_type);
        return ResultError;
    }
    // The limits are written as negated comparisons so that NaN is refused too: every ordered
    // comparison with NaN is false, and a test for C <= 0 would let it pass.
    if (usesC(p.svm_type) && !(p.C > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "C must be greater than 0 (it is %1).").arg(p.C);
        return ResultError;
    }
    if (usesNu(p.svm_type) && !(p.nu > 0.0 && p.nu <= 1.0)) {
        message = QCoreApplication::translate("KVB::SVM", "nu must lie in (0, 1] (it is %1).").arg(p.nu);
        return ResultError;
    }
    // Tested for each kernel type, the linear one included, although its value does not depend on
    // gamma.
    if (!(p.gamma >= 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "gamma must not be negative (it is %1).").arg(p.gamma);
        return ResultError;
    }
    if (p.kernel_type == POLY && p.degree < 0) {
        message = QCoreApplication::translate("KVB::SVM", "The polynomial degree must not be negative.");
        return ResultError;
    }
    if (p.svm_type == EPSILON_SVR && !(p.p >= 0.0)) {
        message = QCoreApplication::translate("KVB::SVM", "p (epsilon) must not be negative (it is %1).").arg(p.p);
        return ResultError;
    }
    if (!(p.eps > 0.0) || !(p.cache_size > 0.0)) {
        message = QCoreApplication::translate("KVB::SVM",
                                              "The stopping tolerance and the cache size must be greater than 0.");
        return ResultError;
    }
    // A C, gamma or epsilon beyond the largest double (a grid axis or a
    // scaled problem that passed it) is no parameter libsvm can use.
    if ((usesC(p.svm_type) && std::isinf(p.C)) || std::isinf(p.gamma)
        || (p.svm_type == EPSILON_SVR && std::isinf(p.p))) {
        message = ModelStats::magnitudeMessage();
        return ResultError;
    }
    return ResultOk;
}

Result checkData(const arma::mat& X, const arma::vec& y, QString& message)
{
    if (X.n_rows == 0 || X.n_cols == 0) {
        message = QCoreApplication::translate("KVB::SVM", "No data: X has no samples or no variables.");
        return ResultError;
    }
    if (y.n_elem != X.n_rows) {
        message =
            QCoreApplication::translate("KVB::SVM", "y has %1 values for %2 samples.").arg(y.n_elem).arg(X.n_rows);
        return ResultError;
    }
    // Goes down the columns, the order in which Armadillo stores them, so the bad value reported
    // is the first by column, not by row. Positions are given counting from 1.
    for (arma::uword j = 0; j < X.n_cols; ++j)
        for (arma::uword i = 0; i < X.n_rows; ++i)
            if (!std::isfinite(X(i, j))) {
                message = QCoreApplication::translate(
                              "KVB::SVM",
                              "Row %1, column %2 of X is NaN or infinite; only finite values can be processed.")
                              .arg(i + 1)
                              .arg(j + 1);
                return ResultError;
            }
    for (arma::uword i = 0; i < y.n_elem; ++i)
        if (!std::isfinite(y[i])) {
            message = QCoreApplication::translate("KVB::SVM", "y of sample %1 is NaN or infinite.").arg(i + 1);
            return ResultError;
        }
    return ResultOk;
}

Result checkSegments(const arma::Col<unsigned int>& cvIndex, arma::uword n, QString& message)
{
    // Valid here because a fit may go without cross-validation; gridImpl() refuses an empty vector
    // itself before it calls this.
    if (cvIndex.is_empty())
        return ResultOk;
    if (cvIndex.n_elem != n) {
        message = QCoreApplication::translate("KVB::SVM", "The segment vector has %1 entries for %2 samples.")
                      .arg(cvIndex.n_elem)
                      .arg(n);
        return ResultError;
    }
    // Counts distinct segment numbers, which need not be consecutive: 1, 1, 4, 4 has two and
    // passes. 1, 1, 1 has one and is refused, since leaving that segment out would leave no rows
    // to train on.
    if (arma::uvec(arma::unique(arma::conv_to<arma::uvec>::from(cvIndex))).n_elem < 2) {
        message = QCoreApplication::translate("KVB::SVM", "A cross-validation needs at least two segments.");
        return ResultError;
    }
    return ResultOk;
}

} // namespace SVM
} // namespace KVB
