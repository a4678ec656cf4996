/*
 * Packs the CARS settings into one record and tells whether two records differ, leaving the
 * tolerance and the segment comparison to OtherParaCompare.
 */
#include "varsel/dialogs/OtherPara_CARS.h"

#include "varsel/dialogs/OtherParaCompare.h"

OtherPara_CARS makeOtherPara_CARS(bool randSampling, double ratio, int maxRunTimes, const QStringList& yNames,
                                  int maxPC, int center, int scale, int cvType, int fold,
                                  const arma::Col<unsigned int>& cvIndex)
{
    // The values fill the members by position, so their order must match the struct; swapping two
    // neighbouring ints would still compile.
    return OtherPara_CARS{randSampling, ratio, maxRunTimes, yNames, maxPC, center, scale, cvType, fold, cvIndex};
}

bool isOtherParaDiff_CARS(const OtherPara_CARS& a, const OtherPara_CARS& b)
{
    using namespace OtherParaCompare;
    return a.randSampling != b.randSampling || differs(a.ratio, b.ratio) || a.maxRunTimes != b.maxRunTimes
           || a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center || a.scale != b.scale
           || a.cvType != b.cvType || a.fold != b.fold || differs(a.cvIndex, b.cvIndex);
}
