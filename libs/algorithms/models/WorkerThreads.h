#pragma once

#include <cstddef>
#include <functional>

namespace KVB {
namespace Models {

// Threads for the parts of one model: a fixed set of workers, or a queue of
// tasks shared among them.
class WorkerThreads
{
public:
    // Runs work(w) for w = 0..workers-1, each on a thread of its own (w = 0
    // on this one) and returns once all have. When the system gives no more
    // threads, the ones started and this one do the work.
    static void run(int workers, const std::function<void(int)>& work);

    // Runs task(i, worker) for i = 0..count-1 on up to `threads` threads
    // (this one among them), each task once; worker (0..threads-1) names the
    // thread, for buffers of its own. A task answering false (cancelled)
    // stops the rest; so does an exception, which is thrown again here.
    // False when stopped.
    static bool runTasks(std::size_t count, int threads, const std::function<bool(std::size_t, int)>& task);
};

} // namespace Models
} // namespace KVB
