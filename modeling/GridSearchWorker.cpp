#include "modeling/GridSearchWorker.h"

#include "batch/RunnerFeed.h"
#include "modeling/SvmGridJob.h"

GridSearchWorker::GridSearchWorker(SvmGridJob* job, QThread* home)
    : BatchRunWorker(nullptr, home, "GridSearchWorker"), m_job(job)
{
}

int GridSearchWorker::compute()
{
    return m_job ? m_job->run(control, &GridSearchWorker::relay, this) : KVB::ResultError;
}

void GridSearchWorker::relay(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
{
    if (data && context)
        emit static_cast<GridSearchWorker*>(context)->progress(RunnerFeed::copyOf(*data));
}
