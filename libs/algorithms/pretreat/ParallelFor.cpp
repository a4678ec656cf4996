#include "algorithms/pretreat/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <thread>
#include <vector>

#include <QtGlobal>

namespace KVB {

void parallelFor(int count, int threads, int minChunk, const std::function<void(int, int)>& body)
{
    if (count <= 0)
        return;
    minChunk = std::max(1, minChunk);
    threads = std::max(1, threads);
    // Pieces of at least minChunk items each.
    const int most = std::max(1, count / minChunk);
    const int workers = std::min(threads, most);
    if (workers == 1) {
        body(0, count);
        return;
    }
    // A few pieces per thread, taken in turn by whichever thread is free: a
    // thread that waits for a core (more threads than free cores, a busy
    // machine) then holds up only its current piece, not a fixed share.
    // The pieces themselves depend only on the arguments.
    const int pieces = std::min(most, workers * 4);
    std::vector<std::exception_ptr> errors(static_cast<std::size_t>(pieces));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int c = next.fetch_add(1, std::memory_order_relaxed); c < pieces;
             c = next.fetch_add(1, std::memory_order_relaxed)) {
            const int begin = int(qint64(count) * c / pieces);
            const int end = int(qint64(count) * (c + 1) / pieces);
            try {
                body(begin, end);
            } catch (...) {
                errors[std::size_t(c)] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(std::size_t(workers - 1));
    for (int t = 1; t < workers; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& t : pool)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

void copyDoubles(const double* from, double* to, std::size_t count, int threads)
{
    if (count == 0)
        return;
    // Below some megabytes a copy is over before threads have started.
    constexpr std::size_t stretch = std::size_t(1) << 19;     // 4 MB of doubles
    const std::size_t stretches = (count + stretch - 1) / stretch;
    if (stretches < 2 || threads < 2) {
        std::memcpy(to, from, count * sizeof(double));
        return;
    }
    const int pieces = int(std::min<std::size_t>(stretches, std::size_t(1) << 20));
    parallelFor(pieces, threads, 1, [&](int b, int e) {
        const std::size_t begin = count * std::size_t(b) / std::size_t(pieces);
        const std::size_t end = count * std::size_t(e) / std::size_t(pieces);
        std::memcpy(to + begin, from + begin, (end - begin) * sizeof(double));
    });
}

} // namespace KVB
