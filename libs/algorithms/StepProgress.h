#pragma once

#include <QString>

#include <mutex>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"

namespace KVB {

// Tells a computation's progress callback how far the work is, in steps of
// a total fixed at the start, with a line of text. Worker threads may report
// at once: the calls reach the callback one at a time. Without a callback
// it does nothing.
class StepProgress
{
public:
    StepProgress(KVB_OrvaneDLL_CallBackFun callback, void* context, int totalSteps);

    // `units` more steps are done (none: where the work stands, with a new
    // text). The count never passes the total.
    void step(const QString& text, int units = 1);

private:
    KVB_OrvaneDLL_CallBackFun m_callback;
    void* m_context;
    KVB_OrvaneDLL_CallBackFun_Data m_data;
    std::mutex m_mutex;
};

} // namespace KVB
