#include "modeling/GridSearchRunner.h"

#include "modeling/GridSearchWorker.h"

GridSearchRunner::GridSearchRunner(SvmGridJob* job, QWidget* parent)
    : BatchRunnerBase(false, false, parent), m_job(job)
{
    setWindowTitle(tr("Grid Search Running"));
    startOnceShown();
}

BatchRunWorker* GridSearchRunner::makeWorker()
{
    // The search reports after each row of the grid, from the threads that
    // share out its cells: the feed takes the reports there and the dialog
    // shows them on its timer, as it shows a batch's.
    return new GridSearchWorker(m_job, &feed(), thread());
}
