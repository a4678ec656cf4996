#pragma once

#include <QtGlobal>

// Process-wide switches of the algorithm library. Start-up writes them from
// setting.ini; the preference dialog changes the first two. Numerical code
// receives them as arguments at its entry points rather than reading them
// deep inside, so that a computation sees one consistent setting.

// How many processor cores the algorithms may use; 0 means all.
extern quint16 gOpenMP_core_num;
// Whether models also compute X residuals.
extern bool gCalculate_x_residual;
// Convention of the Hotelling T² limits: true (default) uses the F
// distribution form a(n-1)/(n-a) F(a, n-a), false the beta distribution form
// of the calibration samples themselves.
extern bool gHotellingT2_limit_F;

namespace KVB {

// Key names of the switches in the group "CoreDLL" of setting.ini.
constexpr const char* kSettingCoreNum = "CoreDLL/parallel_coputer_core_num";
constexpr const char* kSettingXResidual = "CoreDLL/calculate_x_residual";
constexpr const char* kSettingT2LimitF = "CoreDLL/hotelling_t2_limit_f";

// Number of processor cores this program may run on.
quint16 get_CPU_Core_Num();

// The number of worker threads a computation may start: gOpenMP_core_num
// when set, otherwise every core.
int allowedThreadCount();

} // namespace KVB
