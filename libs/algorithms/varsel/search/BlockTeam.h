#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>

namespace KVB {
namespace VarSelSearch {

// Shares the block loops of one owner thread with threads that would
// otherwise wait: the owner runs a loop over blocks 0..count-1 and computes
// blocks itself, while any thread that calls help() in the meantime takes
// blocks too, one at a time. Which thread computes a block changes nothing
// in it, so a loop's result does not depend on how many threads helped.
// One loop at a time, always from the same owner thread.
class BlockTeam
{
public:
    // body(0) .. body(count - 1), each exactly once; returns when all are
    // done, rethrowing the first exception a body threw.
    void run(int count, const std::function<void(int)>& body);

    // Computes blocks of the loop running now; true when it computed any.
    bool help();

    // A short pause for a thread that waits by polling.
    static void relax();

private:
    bool takeOne();

    // The loop's generation (high 32 bits), its block count (next 16) and
    // its next block (low 16), changed together so that a block is only
    // ever taken from the loop it belongs to.
    std::atomic<std::uint64_t> m_state{0};
    std::atomic<int> m_done{0};
    const std::function<void(int)>* m_body = nullptr;
    std::mutex m_errorLock;
    std::exception_ptr m_error;
};

} // namespace VarSelSearch
} // namespace KVB
