/*
 * Builds and compares records of UVE settings, testing the plain fields before the segment
 * vectors.
 */
#include "varsel/dialogs/OtherPara_UVE.h"

OtherPara_UVE makeOtherPara_UVE(int noiseVarNum, const QStringList& yNames, int maxPC, int center, int scale,
                                int cvType, int segNum, const arma::Col<unsigned int>& cvIndex)
{
    OtherPara_UVE r;
    r.noiseVarNum = noiseVarNum;
    r.yNames = yNames;
    r.maxPC = maxPC;
    r.center = center;
    r.scale = scale;
    r.cvType = cvType;
    r.segNum = segNum;
    r.cvIndex = cvIndex;
    return r;
}

bool isOtherParaDiff_UVE(const OtherPara_UVE& a, const OtherPara_UVE& b)
{
    if (a.noiseVarNum != b.noiseVarNum || a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center ||
        a.scale != b.scale || a.cvType != b.cvType || a.segNum != b.segNum)
        return true;
    // Armadillo's elementwise comparison throws on unequal sizes, so vectors of 40 and 50 entries
    // must be settled here before the last line.
    if (a.cvIndex.n_elem != b.cvIndex.n_elem)
        return true;
    // Two empty vectors give false, meaning no change.
    return arma::any(a.cvIndex != b.cvIndex);
}
