/*
 * Picks the widest level by testing AVX-512 before AVX2; the static makes that single result safe
 * to share between threads.
 */
#include "algorithms/pretreat/VectorLevel.h"

namespace KVB {

VectorLevel vectorLevel()
{
    static const VectorLevel level = [] {
#if defined(__x86_64__)
        __builtin_cpu_init();
        if (__builtin_cpu_supports("avx512f"))
            return VectorLevel::Avx512;
        if (__builtin_cpu_supports("avx2"))
            return VectorLevel::Avx2;
#endif
        return VectorLevel::Base;
    }();
    return level;
}

} // namespace KVB
