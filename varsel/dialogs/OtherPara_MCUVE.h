#pragma once

#include <QStringList>

// What an MC-UVE run depends on besides the fixed parameters: the Monte-Carlo
// settings (noise variables, runs, share of the samples per run), the y
// names, the latent variables, the centring and the scaling codes.
struct OtherPara_MCUVE
{
    int noiseCount = 0;
    int times = 0;
    double ratio = 0;
    QStringList yNames;
    int maxPC = 0;
    int center = -1;
    int scale = -1;
};

OtherPara_MCUVE makeOtherPara_MCUVE(int noiseCount, int times, double ratio, const QStringList& yNames, int maxPC,
                                    int center, int scale);
// True when an integer or the name list differs, or the ratios differ by
// more than 1e-8.
bool isOtherParaDiff_MCUVE(const OtherPara_MCUVE& a, const OtherPara_MCUVE& b);
