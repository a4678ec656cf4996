#include "nodes/core/MatrixReaper.h"

#include <QCoreApplication>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace KVB {
namespace Interfaces {

namespace {

class Reaper
{
public:
    Reaper() : m_thread([this] { loop(); }) { m_thread.detach(); }

    void post(std::unique_ptr<arma::mat> m)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_queue.push_back(std::move(m));
        m_wake.notify_one();
    }

    void drain()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_queue.empty() && !m_busy; });
    }

private:
    void loop()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return !m_queue.empty(); });
            std::unique_ptr<arma::mat> m = std::move(m_queue.front());
            m_queue.pop_front();
            m_busy = true;
            lock.unlock();
            m.reset();
            lock.lock();
            m_busy = false;
            if (m_queue.empty())
                m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::unique_ptr<arma::mat>> m_queue;
    bool m_busy = false;
    std::thread m_thread;
};

// Never destroyed: nodes may be let go during the program's exit, after
// any static object of this file would be gone; what is still queued then
// goes with the process.
Reaper& reaper()
{
    static Reaper* r = new Reaper;
    return *r;
}

bool onMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

} // namespace

void MatrixReaper::release(arma::mat& m)
{
    // A matrix over memory it does not own (a view kept while a save reads
    // its blocks back) has nothing to free, and must not be resized.
    if (m.mem_state != 0)
        return;
    if (m.n_elem * sizeof(double) < kLargeBytes || !onMainThread()) {
        m.reset();
        return;
    }
    // The move takes the memory itself: nothing is copied.
    auto owned = std::make_unique<arma::mat>(std::move(m));
    m.reset();
    reaper().post(std::move(owned));
}

void MatrixReaper::drain()
{
    reaper().drain();
}

} // namespace Interfaces
} // namespace KVB
