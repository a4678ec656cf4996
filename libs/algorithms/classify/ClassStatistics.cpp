/*
 * Checks a column of class values and turns predictions into class labels and quality figures.
 * classesOf comes first: its ascending list of integer classes is what nearestClass and summarise
 * work with. summarise compares predicted and true classes per model size and calls rocAuc for
 * each class when scores are given.
 */
#include "algorithms/classify/ClassStatistics.h"

#include <QCoreApplication>

#include <cmath>

namespace KVB {
namespace ClassStats {

Result classesOf(const arma::vec& y, arma::vec& classes, QString& message)
{
    if (y.is_empty()) {
        message = QCoreApplication::translate("KVB::ClassStats", "The class variable holds no samples.");
        return ResultError;
    }
    for (arma::uword i = 0; i < y.n_elem; ++i) {
        const double v = y[i];
        if (!std::isfinite(v)) {
            message = QCoreApplication::translate("KVB::ClassStats", "Sample %1 has no class value (NaN or infinite).")
                          .arg(i + 1);
            return ResultError;
        }
        // The allowance grows with the value: 3.000000002 is off by 2e-9, within the 3e-9 allowed,
        // and counts as class 3.
        if (std::abs(v - std::round(v)) > 1e-9 * std::max(1.0, std::abs(v))) {
            message = QCoreApplication::translate("KVB::ClassStats",
                                                  "Sample %1 has the class value %2; class values must be integers.")
                          .arg(i + 1)
                          .arg(v);
            return ResultError;
        }
    }
    // Rounding first keeps 2 and 2.0000000001 from becoming two classes; unique also sorts them in
    // ascending order.
    classes = arma::unique(arma::round(y));
    if (classes.n_elem < 2) {
        message = QCoreApplication::translate("KVB::ClassStats",
                                              "A classification needs at least two classes; the data hold one.");
        return ResultError;
    }
    for (double c : classes) {
        const arma::uword count = arma::accu(arma::round(y) == c);
        if (count < 2) {
            message = QCoreApplication::translate("KVB::ClassStats",
                                                  "Class %1 has a single sample; every class needs at least two.")
                          .arg(c);
            return ResultError;
        }
    }
    return ResultOk;
}

// classes must hold at least one value, in ascending order for the tie rule to work: 1.5 between
// classes 1 and 2 gives 1. A NaN prediction gets the first class, since no comparison with it is
// true.
arma::vec nearestClass(const arma::vec& yhat, const arma::vec& classes)
{
    arma::vec out(yhat.n_elem);
    for (arma::uword i = 0; i < yhat.n_elem; ++i) {
        arma::uword best = 0;
        double bestD = std::abs(yhat[i] - classes[0]);
        for (arma::uword c = 1; c < classes.n_elem; ++c) {
            const double d = std::abs(yhat[i] - classes[c]);
            if (d < bestD) {   // strict: a tie keeps the smaller class
                bestD = d;
                best = c;
            }
        }
        out[i] = classes[best];
    }
    return out;
}

double rocAuc(const arma::vec& score, const arma::uvec& positive)
{
    // The sum counts the positives only because the marks are 0 or 1.
    const double nPos = double(arma::accu(positive));
    const double nNeg = double(positive.n_elem) - nPos;
    if (nPos == 0 || nNeg == 0)
        return arma::datum::nan;
    // Thresholds from the highest score down; tied scores move together.
    const arma::uvec order = arma::stable_sort_index(score, "descend");
    double tp = 0, fp = 0, prevTpr = 0, prevFpr = 0, area = 0;
    arma::uword k = 0;
    while (k < order.n_elem) {
        const double s = score[order[k]];
        while (k < order.n_elem && score[order[k]] == s) {
            if (positive[order[k]])
                tp += 1;
            else
                fp += 1;
            ++k;
        }
        const double tpr = tp / nPos, fpr = fp / nNeg;
        // Adds the trapezoid between the last two points of the curve. Scores 3, 2, 2, 1 with
        // marks 1, 1, 0, 0 give 0, then 0.375 for the tied pair, then 0.5, together 0.875.
        area += 0.5 * (fpr - prevFpr) * (tpr + prevTpr);
        prevTpr = tpr;
        prevFpr = fpr;
    }
    return area;
}

ClassificationSummary summarise(const arma::vec& y, const arma::vec& classes, const arma::mat& predicted,
                                const std::vector<arma::mat>& scores)
{
    ClassificationSummary s;
    const arma::uword S = predicted.n_cols, C = classes.n_elem, n = y.n_elem;
    s.predicted = predicted;
    s.errors.set_size(S);
    s.sensitivity.set_size(S, C);
    s.specificity.set_size(S, C);
    if (!scores.empty())
        s.auc.set_size(S, C);
    for (arma::uword a = 0; a < S; ++a) {
        const arma::vec pred = predicted.col(a);
        // Classes are integers, so two different ones are at least 1 apart and a threshold of 0.5
        // separates equal from unequal.
        s.errors[a] = double(arma::accu(arma::abs(pred - y) > 0.5)) / double(n);
        for (arma::uword c = 0; c < C; ++c) {
            const arma::uvec isC = arma::abs(y - classes[c]) < 0.5;
            const arma::uvec saysC = arma::abs(pred - classes[c]) < 0.5;
            // The masks hold 0 and 1, so the elementwise product is a logical "and" and 1 - mask a
            // "not".
            const double tp = arma::accu(isC % saysC), fn = arma::accu(isC % (1 - saysC));
            const double fp = arma::accu((1 - isC) % saysC), tn = arma::accu((1 - isC) % (1 - saysC));
            s.sensitivity(a, c) = tp + fn > 0 ? tp / (tp + fn) : arma::datum::nan;
            s.specificity(a, c) = tn + fp > 0 ? tn / (tn + fp) : arma::datum::nan;
            if (!scores.empty())
                s.auc(a, c) = rocAuc(scores[a].col(c), isC);
        }
    }
    return s;
}

} // namespace ClassStats
} // namespace KVB
