#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class VarSelectFrameCore;

namespace KVB {
namespace Interfaces {
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The run of a method's batch node in the background runner: on a working
// copy of the frame's data, with the frame's y names, collecting the reasons
// the method gives for a failure and telling them. Remembers whether the
// last run failed.
class VarSelectRunner
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    explicit VarSelectRunner(VarSelectFrameCore& frame) : m_frame(frame) {}

    // Resolves the data, makes the working copy, calls fillCommand, runs
    // the batch node on the copy and releases it. Returns the runner's
    // code, -1 when nothing ran.
    int runSelection(std::function<void()> fillCommand);
    // "Calculation Failed", with the reasons under it when there are any.
    void showCalculationFailed(const QString& reason = QString());
    // The copy a run or an apply works on; null when none can be made.
    static KVB::Interfaces::NodeMatrix* makeWorkingCopy(KVB::Interfaces::NodeMatrix* source);
    bool lastRunFailed() const { return m_lastRunFailed; }

private:
    VarSelectFrameCore& m_frame;
    bool m_lastRunFailed = false;
};
