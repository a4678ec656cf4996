#include "modeling/GridSearchRunner.h"

#include "modeling/GridSearchWorker.h"

GridSearchRunner::GridSearchRunner(SvmGridJob* job, QWidget* parent)
    : BatchRunnerBase(false, false, parent), m_job(job)
{
    qRegisterMetaType<QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data>>();
    setWindowTitle(tr("Grid Search Running"));
    on_pushButtonStart_clicked();
}

BatchRunWorker* GridSearchRunner::makeWorker()
{
    auto* worker = new GridSearchWorker(m_job, thread());
    // The search reports once per row of the grid: few enough to show as
    // they come.
    connect(worker, &GridSearchWorker::progress, this,
            [this](QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> record) { onReportMsg2(record.data()); },
            Qt::QueuedConnection);
    return worker;
}
