#pragma once

#include <QSharedPointer>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "batch/BatchRunWorker.h"

class SvmGridJob;

// Runs one grid search on the runner's worker thread with the runner's
// control record (Pause, Cancel, closing), and passes the search's progress
// on as copies the GUI thread may keep.
class GridSearchWorker : public BatchRunWorker
{
    Q_OBJECT
public:
    // The job must outlive the run.
    GridSearchWorker(SvmGridJob* job, QThread* home);

signals:
    void progress(QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> record);

protected:
    int compute() override;

private:
    static void relay(const KVB_OrvaneDLL_CallBackFun_Data* data, void* context);

    SvmGridJob* m_job;
};

Q_DECLARE_METATYPE(QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data>)
