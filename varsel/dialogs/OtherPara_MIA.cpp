/*
 * Builds and compares records of MIA settings; the regression comparison extends the
 * classification one.
 */
#include "varsel/dialogs/OtherPara_MIA.h"

#include <cmath>

#include "varsel/dialogs/OtherParaCompare.h"

OtherPara_MIA makeOtherPara_MIA(const svm_parameter& svm, int varNumEachTime, int runTimes, int criterion,
                                const QStringList& yNames, int center, int scale, int cvType, int fold,
                                const arma::Col<unsigned int>& cvIndex)
{
    OtherPara_MIA r;
    r.svm = svm;
    // Copying svm_parameter copies its weight pointers, not the arrays behind them. Clearing them
    // and the count lets the record outlive the caller's arrays.
    r.svm.nr_weight = 0;
    r.svm.weight_label = nullptr;
    r.svm.weight = nullptr;
    r.varNumEachTime = varNumEachTime;
    r.runTimes = runTimes;
    r.criterion = criterion;
    r.yNames = yNames;
    r.center = center;
    r.scale = scale;
    r.cvType = cvType;
    r.fold = fold;
    r.cvIndex = cvIndex;
    return r;
}

bool isOtherParaDiff_MIA_SVC(const OtherPara_MIA& a, const OtherPara_MIA& b)
{
    using namespace OtherParaCompare;
    // The double settings go through differs, so a gamma of 0.1 against 0.1 + 1e-9 is no change,
    // while 0.1 against 0.101 is one.
    return a.svm.svm_type != b.svm.svm_type || a.svm.kernel_type != b.svm.kernel_type || a.svm.degree != b.svm.degree
           || differs(a.svm.gamma, b.svm.gamma) || differs(a.svm.C, b.svm.C) || differs(a.svm.nu, b.svm.nu)
           || a.varNumEachTime != b.varNumEachTime || a.runTimes != b.runTimes || a.criterion != b.criterion
           || a.center != b.center || a.scale != b.scale || a.cvType != b.cvType || a.fold != b.fold
           || a.yNames != b.yNames || differs(a.cvIndex, b.cvIndex);
}

bool isOtherParaDiff_MIA_SVR(const OtherPara_MIA& a, const OtherPara_MIA& b)
{
    // In libsvm p is the width of the regression loss's insensitive zone and has no effect on
    // classification.
    return isOtherParaDiff_MIA_SVC(a, b) || OtherParaCompare::differs(a.svm.p, b.svm.p);
}
