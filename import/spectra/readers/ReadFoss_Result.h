#pragma once

#include <QStringList>

#include <vector>

// The samples of one FOSS text file as read by FossReader: the header's
// counts and wavelengths, and per sample its name, xCount spectral values
// and yCount Y values (stored sample after sample).
struct ReadFoss_Result
{
    qint32 xCount = 0;
    qint32 yCount = 0;
    double firstX = 0;
    double lastX = 0;
    double stepX = 0;
    std::vector<double> xValues;
    std::vector<double> yValues;
    QStringList yNames;
    QStringList sampleNames;
};
