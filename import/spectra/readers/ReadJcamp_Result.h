#pragma once

#include "ReadFoss_Result.h"

// The spectra of one JCAMP-DX file as the import takes them: xCount points
// from firstX to lastX (those of the file's first spectrum), one row of
// xCount values per data set in xValues, the data sets' titles in
// sampleNames; no Y values.
using ReadJcamp_Result = ReadFoss_Result;
