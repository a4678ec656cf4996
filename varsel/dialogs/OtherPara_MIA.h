#pragma once

#include <armadillo>

#include <QStringList>

#include <libsvm/svm.h>

// The MIA parameters that need a new run when they change (both flavours).
struct OtherPara_MIA
{
    svm_parameter svm{};                 // no class weights
    int varNumEachTime = 0;
    int runTimes = 0;
    int criterion = 0;
    QStringList yNames;
    int center = 0;
    int scale = 0;
    int cvType = 0;
    int fold = 0;
    arma::Col<unsigned int> cvIndex;
};

OtherPara_MIA makeOtherPara_MIA(const svm_parameter& svm, int varNumEachTime, int runTimes, int criterion,
                                const QStringList& yNames, int center, int scale, int cvType, int fold,
                                const arma::Col<unsigned int>& cvIndex);
// Whether a run would differ: type, kernel, degree and the integers exactly,
// gamma, C and nu beyond 1e-8, the names and the segment vectors element by
// element. The regression flavour also compares p.
bool isOtherParaDiff_MIA_SVC(const OtherPara_MIA& a, const OtherPara_MIA& b);
bool isOtherParaDiff_MIA_SVR(const OtherPara_MIA& a, const OtherPara_MIA& b);
