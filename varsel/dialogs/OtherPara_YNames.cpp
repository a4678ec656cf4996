/*
 * Takes a snapshot of the chosen y names and compares two, order of names included.
 */
#include "varsel/dialogs/OtherPara_YNames.h"

OtherPara_YNames makeOtherPara_YNames(const QStringList& yNames)
{
    OtherPara_YNames r;
    r.yNames = yNames;
    return r;
}

bool isOtherParaDiff_YNames(const OtherPara_YNames& a, const OtherPara_YNames& b)
{
    return a.yNames != b.yNames;
}
