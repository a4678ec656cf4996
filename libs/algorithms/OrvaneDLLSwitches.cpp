#include "algorithms/OrvaneDLLSwitches.h"

#include <QThread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

quint16 gOpenMP_core_num = 0;
bool gCalculate_x_residual = false;
bool gHotellingT2_limit_F = true;

namespace KVB {

quint16 get_CPU_Core_Num()
{
    int n = QThread::idealThreadCount();
#ifdef Q_OS_LINUX
    // The cores this process may run on: fewer than the machine has when it
    // runs in a container or under taskset, and more threads than those
    // would only take turns.
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 0)
        n = n > 0 ? qMin(n, CPU_COUNT(&allowed)) : CPU_COUNT(&allowed);
#endif
    return quint16(n > 0 ? qMin(n, 0xffff) : 1);
}

int allowedThreadCount()
{
    const int cores = get_CPU_Core_Num();
    return gOpenMP_core_num == 0 ? cores : qMin<int>(gOpenMP_core_num, cores);
}

} // namespace KVB
