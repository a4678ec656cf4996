/*
 * Counts the finished steps of a computation and passes them to its callback.
 */
#include "algorithms/StepProgress.h"

#include <algorithm>

namespace KVB {

StepProgress::StepProgress(KVB_OrvaneDLL_CallBackFun callback, void* context, int totalSteps)
    : m_callback(callback), m_context(context)
{
    m_data.totalSteps = std::max(1, totalSteps);
}

void StepProgress::step(const QString& text, int units)
{
    if (!m_callback)
        return;
    // The lock is held during the callback too, so a callback that calls step() on the same object
    // would block itself.
    std::lock_guard<std::mutex> lock(m_mutex);
    m_data.currentStep = std::min(m_data.totalSteps, m_data.currentStep + std::max(0, units));
    m_data.message = text.toStdString();
    m_callback(&m_data, m_context);
    // Later lines of the same computation replace this one.
    m_data.overwriteLastLine = true;
}

} // namespace KVB
