#include "algorithms/varsel/search/BlockTeam.h"

#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace KVB {
namespace VarSelSearch {

namespace {

constexpr std::uint64_t kIndexBits = 16;
constexpr std::uint64_t kIndexMask = (std::uint64_t(1) << kIndexBits) - 1;

} // namespace

void BlockTeam::relax()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

bool BlockTeam::takeOne()
{
    std::uint64_t s = m_state.load(std::memory_order_acquire);
    for (;;) {
        const std::uint64_t next = s & kIndexMask, count = (s >> kIndexBits) & kIndexMask;
        if (next >= count)
            return false;
        // Taking block `next` of this generation; the owner keeps the body
        // until every block taken is done, so it may be read after.
        if (m_state.compare_exchange_weak(s, s + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
            try {
                (*m_body)(int(next));
            } catch (...) {
                std::lock_guard<std::mutex> g(m_errorLock);
                if (!m_error)
                    m_error = std::current_exception();
            }
            m_done.fetch_add(1, std::memory_order_acq_rel);
            return true;
        }
    }
}

bool BlockTeam::help()
{
    bool any = false;
    while (takeOne())
        any = true;
    return any;
}

void BlockTeam::run(int count, const std::function<void(int)>& body)
{
    if (count <= 0)
        return;
    if (std::uint64_t(count) > kIndexMask) {
        for (int i = 0; i < count; ++i)
            body(i);
        return;
    }
    // The previous loop is over (every block taken and done): no thread
    // reads the body or the done count until the new state is published.
    m_body = &body;
    m_done.store(0, std::memory_order_relaxed);
    const std::uint64_t generation = (m_state.load(std::memory_order_relaxed) >> (2 * kIndexBits)) + 1;
    m_state.store((generation << (2 * kIndexBits)) | (std::uint64_t(count) << kIndexBits),
                  std::memory_order_release);
    while (takeOne()) {
    }
    int spins = 0;
    while (m_done.load(std::memory_order_acquire) < count) {
        if (++spins < 4096) {
            relax();
        } else {
            std::this_thread::yield();
        }
    }
    std::exception_ptr error;
    {
        std::lock_guard<std::mutex> g(m_errorLock);
        std::swap(error, m_error);
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace VarSelSearch
} // namespace KVB
