#include "algorithms/OrvaneDLLSwitches.h"

#include <QThread>

quint16 gOpenMP_core_num = 0;
bool gCalculate_x_residual = false;
bool gHotellingT2_limit_F = true;

namespace KVB {

quint16 get_CPU_Core_Num()
{
    const int n = QThread::idealThreadCount();
    return quint16(n > 0 ? qMin(n, 0xffff) : 1);
}

int allowedThreadCount()
{
    const int cores = get_CPU_Core_Num();
    return gOpenMP_core_num == 0 ? cores : qMin<int>(gOpenMP_core_num, cores);
}

} // namespace KVB
