#include "modeling/GridSearchWorker.h"

#include "batch/RunnerFeed.h"
#include "modeling/SvmGridJob.h"

GridSearchWorker::GridSearchWorker(SvmGridJob* job, RunnerFeed* feed, QThread* home)
    : BatchRunWorker(nullptr, home, "GridSearchWorker"), m_job(job), m_feed(feed)
{
}

int GridSearchWorker::compute()
{
    if (!m_job)
        return KVB::ResultError;
    const int code = m_job->run(control, &GridSearchWorker::relay, this);
    // Grid points where libsvm stopped at its iteration limit: said in the
    // run's messages (the table marks them too).
    if (code == KVB::ResultOk && m_feed && !m_job->result.warning.isEmpty())
        m_feed->postMessage(m_job->result.warning);
    return code;
}

void GridSearchWorker::relay(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context)
{
    auto* worker = static_cast<GridSearchWorker*>(context);
    if (data && worker && worker->m_feed)
        worker->m_feed->postProgress(*data);
}
