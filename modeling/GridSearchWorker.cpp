#include "modeling/GridSearchWorker.h"

#include "batch/RunnerFeed.h"
#include "modeling/SvmGridJob.h"

GridSearchWorker::GridSearchWorker(SvmGridJob* job, RunnerFeed* feed, QThread* home)
    : BatchRunWorker(nullptr, home, "GridSearchWorker"), m_job(job), m_feed(feed)
{
}

int GridSearchWorker::compute()
{
    return m_job ? m_job->run(control, &GridSearchWorker::relay, this) : KVB::ResultError;
}

void GridSearchWorker::relay(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
{
    auto* worker = static_cast<GridSearchWorker*>(context);
    if (data && worker && worker->m_feed)
        worker->m_feed->postProgress(*data);
}
