#pragma once

#include <armadillo>

#include <QStringList>

// The parameters of a UVE run that a re-selection cannot follow: a change
// of any of them needs a new run.
struct OtherPara_UVE
{
    int noiseVarNum = 0;
    QStringList yNames;
    int maxPC = 0;
    int center = -1;
    int scale = -1;
    int cvType = 0;
    int segNum = 0;
    arma::Col<unsigned int> cvIndex;
};

OtherPara_UVE makeOtherPara_UVE(int noiseVarNum, const QStringList& yNames, int maxPC, int center, int scale,
                                int cvType, int segNum, const arma::Col<unsigned int>& cvIndex);
// True at the first field that differs; segment vectors of different
// lengths differ.
bool isOtherParaDiff_UVE(const OtherPara_UVE& a, const OtherPara_UVE& b);
