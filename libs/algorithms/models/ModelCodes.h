#pragma once

// Codes shared by the model functions, the model commands and the parameter
// dialogs. The numeric values are stored in project files: never renumber.

#include "algorithms/CenterScaleCodes.h"

namespace KVB {

// How the calibration samples are divided into cross-validation segments.
enum CV_Type {
    CV_LeaveOneOut = 0,   // one segment per sample
    CV_Random = 1,        // seeded random division, the same for the same inputs
    CV_Blocks = 2,        // contiguous blocks "112233"
    CV_Interleaved = 3,   // interleaved "123123"
    CV_Custom = 4         // segment vector supplied by the caller
};

// Order of the samples before the segments are laid over them.
enum CV_Y_Order { CV_Y_Original = 10, CV_Y_Sorted = 11 };

namespace PCA {
enum PCA_Algorithm { PCA_SVD = 0, PCA_NIPALS = 1 };
}

namespace PCR1 {
enum PCR_Algorithm { PCR_SVD = 0, PCR_NIPALS = 1 };
}

namespace PLS1 {
// PLS_OPLS is carried by the orthogonal models; the plain PLS functions
// refuse it.
enum PLS_Algorithm { PLS_SIMPLS = 0, PLS_NIPALS = 1, PLS_Kernel = 2, PLS_OPLS = 3 };
}

namespace PLS2 {
using PLS_Algorithm = PLS1::PLS_Algorithm;
}

} // namespace KVB
