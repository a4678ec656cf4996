#pragma once

#include <atomic>
#include <chrono>
#include <thread>

// Control record of a long computation: the GUI thread sets the flags, the
// computation polls them between steps. Passed by const reference; the flags
// are atomic so that a write on one thread is seen on the other.
struct KVB_OrvaneDLL_Control_Data
{
    mutable std::atomic<bool> pause{false};
    mutable std::atomic<bool> cancel{false};

    KVB_OrvaneDLL_Control_Data() = default;
    KVB_OrvaneDLL_Control_Data(bool paused, bool cancelled) : pause(paused), cancel(cancelled) {}
    KVB_OrvaneDLL_Control_Data(const KVB_OrvaneDLL_Control_Data& o)
        : pause(o.pause.load()), cancel(o.cancel.load()) {}
    KVB_OrvaneDLL_Control_Data& operator=(const KVB_OrvaneDLL_Control_Data& o)
    {
        pause = o.pause.load();
        cancel = o.cancel.load();
        return *this;
    }

    bool isPaused() const { return pause.load(); }
    bool isCancelled() const { return cancel.load(); }
    void setPause(bool on) const { pause = on; }
    void setCancel(bool on) const { cancel = on; }

    // Waits while the computation is paused, unless it is cancelled; true
    // when it is cancelled. What a computation calls between its steps.
    bool cancelledAfterPause() const
    {
        while (isPaused() && !isCancelled())
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return isCancelled();
    }
};
