#pragma once

#include <QCoreApplication>
#include <QString>

#include <exception>
#include <new>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "algorithms/ResultText.h"
#include "algorithms/Result.h"

namespace KVB {

// How one call of a numerical routine runs: how many worker threads it may
// start, the control record it polls between steps (pause and cancel), and
// where it leaves the text of a failure. Callers build it once at their
// entry point (threads from allowedThreadCount()), so that no routine reads
// a process-wide switch itself.
struct ComputeContext
{
    int threads = 1;                                   // >= 1; values below 1 count as 1
    const KVB_OrvaneDLL_Control_Data* control = nullptr;
    QString* message = nullptr;                        // receives the failure text, if set

    // The same run on the calling thread alone where the work is a few
    // million multiply-adds: starting threads (and the BLAS's) would take
    // longer than the work itself.
    ComputeContext forWork(double multiplyAdds) const
    {
        ComputeContext c = *this;
        if (multiplyAdds < kSmallWork)
            c.threads = 1;
        return c;
    }
    static constexpr double kSmallWork = 3.2e7;

    // Records the failure text and returns the code.
    Result fail(const QString& text, Result code = ResultError) const
    {
        if (message)
            *message = text;
        return code;
    }

    // Waits while the pause flag is set; true once the cancel flag is set.
    bool cancelled() const
    {
        if (!control)
            return false;
        return control->cancelledAfterPause();
    }

    // Runs body() (which returns a Result) and turns an escaping exception
    // into a failure code with a message: nothing leaves a routine by throwing.
    template <typename Body>
    Result guarded(Body&& body) const
    {
        try {
            return body();
        } catch (const std::bad_alloc&) {
            return fail(QCoreApplication::translate("KVB::CDataPretreat", "Not enough memory for the computation."),
                        ResultOutOfMemory);
        } catch (const std::exception& e) {
            return fail(computationFailedMessage(e));
        } catch (...) {
            return fail(QCoreApplication::translate("KVB::CDataPretreat", "Computation failed."));
        }
    }
};

} // namespace KVB
