/*
 * Shares work among short-lived threads, with the calling thread as worker 0. The task queue is
 * built on the plain fan-out: its workers draw indices from one atomic counter until it runs out
 * or a shared flag stops them.
 */
#include "algorithms/models/WorkerThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace KVB {
namespace Models {

void WorkerThreads::run(int workers, const std::function<void(int)>& work)
{
    std::vector<std::thread> pool;
    try {
        for (int w = 1; w < workers; ++w)
            pool.emplace_back(work, w);
    } catch (const std::system_error&) {
    }
    work(0);
    for (auto& t : pool)
        t.join();
}

bool WorkerThreads::runTasks(std::size_t count, int threads, const std::function<bool(std::size_t, int)>& task)
{
    // Never more workers than tasks: 8 threads for 3 tasks give 3, and a count of 0 gives one,
    // whose first draw ends it.
    const int workers = int(std::max<size_t>(1, std::min<size_t>(size_t(std::max(1, threads)), count)));
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto work = [&](int worker) {
        while (!stop) {
            const size_t i = next++;
            if (i >= count)
                return;
            try {
                if (!task(i, worker))
                    stop = true;
            } catch (...) {
                std::lock_guard<std::mutex> lock(failureMutex);
                if (!failure)
                    failure = std::current_exception();
                stop = true;
            }
        }
    };
    run(workers, work);
    // No lock needed here: run has joined the other workers.
    if (failure)
        std::rethrow_exception(failure);
    return !stop;
}

} // namespace Models
} // namespace KVB
