/*
 * Runs a support vector machine grid search on data copied beforehand. prepare() checks the setup
 * and copies its matrix, y column and settings into the job, and run() then works from those
 * members, so prepare() must have succeeded first. The limits and steps of the grid are not part
 * of the setup: they keep the job's own values unless a caller changes them.
 */
#include "modeling/SvmGridJob.h"

#include <QCoreApplication>

#include "modeling/SvmGridSetup.h"
#include "nodes/matrix/NodeMatrix.h"

bool SvmGridJob::prepare(const SvmGridSetup& setup, bool isRegression, QString& error)
{
    regression = isRegression;
    const KVB::Interfaces::NodeMatrix* m = setup.training;
    if (!m || !m->getMat()) {
        error = QCoreApplication::translate("SvmGridJob", "There is no training matrix to search on.");
        return false;
    }
    const int column = m->getY_Title().indexOf(setup.yName);
    const arma::mat* y = m->getY();
    // The title alone is not enough: y must hold that column and have one row for each row of X.
    // Index 2 with two y columns is refused.
    if (column < 0 || !y || arma::uword(column) >= y->n_cols || y->n_rows != m->getMat()->n_rows) {
        error = QCoreApplication::translate("SvmGridJob", "The training matrix has no dependent variable \"%1\".")
                    .arg(setup.yName);
        return false;
    }
    X = *m->getMat();
    Y = y->col(arma::uword(column));
    parameter = setup.parameter;
    cvType = setup.cvType;
    segments = setup.segments;
    cvIndex = setup.cvIndex;
    center = setup.center;
    scale = setup.scale;
    return true;
}

KVB::Result SvmGridJob::run(const KVB_OrvaneDLL_Control_Data& control, KVB_OrvaneDLL_CallBackFun callback,
                            void* context)
{
    // Drops the scores of an earlier run.
    result = KVB::SVM::SVC_GridSearch();
    // Ones give each column of X the same weight.
    const arma::rowvec xWeights(X.n_cols, arma::fill::ones);
    if (regression) {
        const arma::rowvec yWeights(Y.n_cols, arma::fill::ones);
        return KVB::SVM::svrGridSearch(X, Y, xWeights, yWeights, parameter, result, 10, cStart, cEnd, gammaStart,
                                       gammaEnd, cStep, gammaStep, cvType, KVB::CV_Y_Original, segments, 1, cvIndex,
                                       center, scale, control, callback, context);
    }
    return KVB::SVM::svcGridSearch(X, Y, xWeights, parameter, result, 10, cStart, cEnd, gammaStart, gammaEnd, cStep,
                                   gammaStep, cvType, KVB::CV_Y_Original, segments, 1, cvIndex, center, scale,
                                   control, callback, context);
}
