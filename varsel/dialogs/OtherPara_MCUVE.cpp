/*
 * Builds and compares records of MC-UVE settings, with a tolerance for the ratio alone.
 */
#include "varsel/dialogs/OtherPara_MCUVE.h"

#include <cmath>

OtherPara_MCUVE makeOtherPara_MCUVE(int noiseCount, int times, double ratio, const QStringList& yNames, int maxPC,
                                    int center, int scale)
{
    OtherPara_MCUVE r;
    r.noiseCount = noiseCount;
    r.times = times;
    r.ratio = ratio;
    r.yNames = yNames;
    r.maxPC = maxPC;
    r.center = center;
    r.scale = scale;
    return r;
}

bool isOtherParaDiff_MCUVE(const OtherPara_MCUVE& a, const OtherPara_MCUVE& b)
{
    // The negated test makes a NaN ratio count as different, even from another NaN, while 0.8 and
    // 0.8 + 1e-9 count as equal.
    return a.noiseCount != b.noiseCount || a.times != b.times || !(std::fabs(a.ratio - b.ratio) <= 1e-8)
           || a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center || a.scale != b.scale;
}
