/*
 * Finds the OpenBLAS thread functions by name at run time and uses them to hold a thread count for
 * the lifetime of an object.
 */
#include "algorithms/models/BlasThreads.h"

#include <dlfcn.h>

namespace KVB {

namespace {

using SetFn = void (*)(int);
using GetFn = int (*)();
using ConfigFn = char* (*)();

template <typename F>
F lookup(const char* name)
{
    // Null when the symbol is not found; callers test for that.
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

} // namespace

// The old count is read in the initialiser, before the body changes it.
BlasThreads::BlasThreads(int threads) : m_previous(count())
{
    if (threads > 0)
        setCount(threads);
}

BlasThreads::~BlasThreads()
{
    if (m_previous > 0)
        setCount(m_previous);
}

int BlasThreads::count()
{
    static const GetFn get = lookup<GetFn>("openblas_get_num_threads");
    return get ? get() : 0;
}

void BlasThreads::setCount(int threads)
{
    static const SetFn set = lookup<SetFn>("openblas_set_num_threads");
    if (set && threads > 0)
        set(threads);
}

QString BlasThreads::description()
{
    static const ConfigFn config = lookup<ConfigFn>("openblas_get_config");
    if (config)
        return QStringLiteral("OpenBLAS ") + QString::fromLatin1(config());
    return QStringLiteral("unknown BLAS (not OpenBLAS)");
}

} // namespace KVB
