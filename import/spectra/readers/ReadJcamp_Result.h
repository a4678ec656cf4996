#pragma once

#include <vector>

#include "import/spectra/readers/ReadFoss_Result.h"

// The spectra of one JCAMP-DX file as the import takes them: xCount points
// from firstX to lastX (those of the file's first spectrum), one row of
// xCount values per data set in xValues, the data sets' titles in
// sampleNames; no Y values. xAxis holds the x of every point of the rows as
// the file gives them: evenly spaced for an equidistant table, the table's
// own values for a table of (x, y) pairs.
struct ReadJcamp_Result : ReadFoss_Result
{
    std::vector<double> xAxis;
};
