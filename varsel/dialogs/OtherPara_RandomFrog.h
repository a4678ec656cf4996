/*
 * Declares a value record of Random Frog settings with a builder and a comparison, so that
 * settings kept from earlier can be checked against current ones.
 */
#pragma once

#include <armadillo>

#include <QStringList>

// The Random Frog parameters that need a new run when they change.
struct OtherPara_RandomFrog
{
    int runTimes = 0;
    int initVarNum = 0;
    int evaluation = 0;
    QStringList yNames;
    int maxPC = 0;
    int center = 0;
    int scale = 0;
    int cvType = 0;
    int fold = 0;
    arma::Col<unsigned int> cvIndex;
};

OtherPara_RandomFrog makeOtherPara_RandomFrog(int runTimes, int initVarNum, int evaluation, const QStringList& yNames,
                                              int maxPC, int center, int scale, int cvType, int fold,
                                              const arma::Col<unsigned int>& cvIndex);
// True as soon as one field differs; segment vectors of unequal length count as different.
bool isOtherParaDiff_RandomFrog(const OtherPara_RandomFrog& a, const OtherPara_RandomFrog& b);
