#pragma once

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "batch/BatchRunWorker.h"

class RunnerFeed;
class SvmGridJob;

// Runs one grid search on the runner's worker thread with the runner's
// control record (Pause, Cancel, closing), and copies the search's progress
// into the runner's feed, which the GUI thread drains at its own pace.
class GridSearchWorker : public BatchRunWorker
{
    Q_OBJECT
public:
    // The job and the feed must outlive the run.
    GridSearchWorker(SvmGridJob* job, RunnerFeed* feed, QThread* home);

protected:
    int compute() override;

private:
    static void relay(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context);

    SvmGridJob* m_job;
    RunnerFeed* m_feed;
};
