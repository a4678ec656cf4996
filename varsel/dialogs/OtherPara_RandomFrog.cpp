/*
 * Packs Random Frog settings into a record and compares two such records, exactly for the numbers
 * and names and through OtherParaCompare for the segment vectors.
 */
#include "varsel/dialogs/OtherPara_RandomFrog.h"

#include "varsel/dialogs/OtherParaCompare.h"

OtherPara_RandomFrog makeOtherPara_RandomFrog(int runTimes, int initVarNum, int evaluation, const QStringList& yNames,
                                              int maxPC, int center, int scale, int cvType, int fold,
                                              const arma::Col<unsigned int>& cvIndex)
{
    // Filled by position: inserting or reordering a struct member means changing this list too, as
    // the ints would silently shift.
    return OtherPara_RandomFrog{runTimes, initVarNum, evaluation, yNames, maxPC, center, scale, cvType, fold, cvIndex};
}

bool isOtherParaDiff_RandomFrog(const OtherPara_RandomFrog& a, const OtherPara_RandomFrog& b)
{
    return a.runTimes != b.runTimes || a.initVarNum != b.initVarNum || a.evaluation != b.evaluation
           || a.yNames != b.yNames || a.maxPC != b.maxPC || a.center != b.center || a.scale != b.scale
           || a.cvType != b.cvType || a.fold != b.fold || OtherParaCompare::differs(a.cvIndex, b.cvIndex);
}
