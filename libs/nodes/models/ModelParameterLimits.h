#pragma once

#include "algorithms/models/ModelCodes.h"

namespace KVB {
namespace Interfaces {

// Accepted ranges of the model commands' parameters, shared by setParm, the
// default records and the readers of stored commands.
struct ModelParameterLimits
{
    static constexpr int kMinCVType = CV_LeaveOneOut;
    static constexpr int kMaxCVType = CV_Custom;
    static constexpr int kMinYOrder = CV_Y_Original;
    static constexpr int kMaxYOrder = CV_Y_Sorted;
    static constexpr int kMinCenter = CDataPretreat::CenterNone;
    static constexpr int kMaxCenter = CDataPretreat::CenterMinimum;
    static constexpr int kMinScale = CDataPretreat::ScaleNone;
    static constexpr int kMaxScale = CDataPretreat::ScaleIQR;
    // Counts (segments, components, starting sample, segment vector length,
    // weights) above this are refused: no data set of the program comes near.
    static constexpr int kMaxCount = 10000000;
};

} // namespace Interfaces
} // namespace KVB
