#include "algorithms/ThreadTurns.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#endif

namespace KVB {
namespace ThreadTurns {

#ifdef Q_OS_LINUX
namespace {

// The kernel's sched_attr as of its first version (48 bytes); glibc has no
// wrapper for the two calls.
struct SchedAttr
{
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;   // for the fair policies: the requested turn, ns (0: standard)
    std::uint64_t deadline;
    std::uint64_t period;
};

bool current(SchedAttr& a)
{
    a = SchedAttr{};
    return syscall(SYS_sched_getattr, 0, &a, sizeof a, 0) == 0;
}

void request(std::uint64_t ns)
{
    SchedAttr a;
    // Only the fair policies have turns of this kind; a thread someone made
    // real-time or idle is left as it is, and so are its nice value and
    // policy. A kernel that does not know the request leaves it unused.
    if (!current(a) || (a.policy != SCHED_OTHER && a.policy != SCHED_BATCH))
        return;
    a.size = sizeof a;
    a.flags = 0;
    a.runtime = ns;
    a.deadline = 0;
    a.period = 0;
    syscall(SYS_sched_setattr, 0, &a, 0);
}

} // namespace

void preferShort()
{
    request(std::uint64_t(kShortTurnMicroseconds) * 1000);
}

void standard()
{
    request(0);
}

long turnMicroseconds()
{
    SchedAttr a;
    return current(a) ? long(a.runtime / 1000) : 0;
}
#else
void preferShort() {}
void standard() {}
long turnMicroseconds()
{
    return 0;
}
#endif

} // namespace ThreadTurns
} // namespace KVB
