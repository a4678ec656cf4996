#pragma once

#include <armadillo>

#include <QStringList>

// The CARS parameters that need a new run when they change.
struct OtherPara_CARS
{
    bool randSampling = false;
    double ratio = 0.0;
    int maxRunTimes = 0;
    QStringList yNames;
    int maxPC = 0;
    int center = 0;
    int scale = 0;
    int cvType = 0;
    int fold = 0;
    arma::Col<unsigned int> cvIndex;
};

OtherPara_CARS makeOtherPara_CARS(bool randSampling, double ratio, int maxRunTimes, const QStringList& yNames,
                                  int maxPC, int center, int scale, int cvType, int fold,
                                  const arma::Col<unsigned int>& cvIndex);
// The ratio beyond 1e-8, everything else exactly.
bool isOtherParaDiff_CARS(const OtherPara_CARS& a, const OtherPara_CARS& b);
