#include "algorithms/pretreat/ParallelFor.h"

#include <algorithm>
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
    const int chunks = std::max(1, std::min(std::max(1, threads), (count + minChunk - 1) / minChunk));
    if (chunks == 1) {
        body(0, count);
        return;
    }
    std::vector<std::exception_ptr> errors(chunks);
    std::vector<std::thread> pool;
    pool.reserve(chunks - 1);
    auto run = [&](int c) {
        const int begin = int(qint64(count) * c / chunks);
        const int end = int(qint64(count) * (c + 1) / chunks);
        try {
            body(begin, end);
        } catch (...) {
            errors[c] = std::current_exception();
        }
    };
    for (int c = 1; c < chunks; ++c)
        pool.emplace_back(run, c);
    run(0);
    for (std::thread& t : pool)
        t.join();
    for (const std::exception_ptr& e : errors)
        if (e)
            std::rethrow_exception(e);
}

} // namespace KVB
