#pragma once

#include "batch/BatchRunnerBase.h"

class SvmGridJob;

// The background runner of a grid search: the runner's progress window with
// Pause and Cancel, the search on its worker thread. Constructed, it starts
// once its window is shown (BatchRunnerBase::startOnceShown); exec() returns
// when the search has returned, with result 0 after a complete search, -3
// after Cancel and another code after a failure (the job's result says why).
class GridSearchRunner : public BatchRunnerBase
{
    Q_OBJECT
public:
    GridSearchRunner(SvmGridJob* job, QWidget* parent = nullptr);

protected:
    BatchRunWorker* makeWorker() override;

private:
    SvmGridJob* m_job;
};
