#pragma once

namespace KVB {

// Outcome of an algorithm function: 0 is success, negative values are the
// failure codes the callers tell apart.
using Result = int;

constexpr Result ResultOk = 0;
constexpr Result ResultError = -1;          // bad input or failed computation
constexpr Result ResultDataMismatch = -2;   // data do not match the model
constexpr Result ResultCancelled = -3;      // the control record's cancel flag was set
constexpr Result ResultOutOfMemory = -4;
constexpr Result ResultNothingSelected = -5; // a variable selection ran, but no variable passed

} // namespace KVB
