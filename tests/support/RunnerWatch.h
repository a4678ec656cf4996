#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>

#include "batch/BatchRunnerBase.h"

// Counts the background runner windows shown while it is installed: model
// runs and applications of a batch to new samples. While cancel is set it
// cancels each runner as it shows (the runner then waits for the run and
// closes rejected).
class RunnerWatch : public QObject
{
public:
    RunnerWatch() { qApp->installEventFilter(this); }
    ~RunnerWatch() override { qApp->removeEventFilter(this); }
    int models = 0;
    int applications = 0;
    bool cancel = false;
    int runs() const { return models + applications; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show)
            return false;
        if (o->objectName() == QLatin1String("BatchTreatmentDlg"))
            ++models;
        else if (o->objectName() == QLatin1String("BatchTreatment4NewSampleDlg"))
            ++applications;
        else
            return false;
        if (cancel)
            if (auto* runner = qobject_cast<BatchRunnerBase*>(o))
                runner->reject();
        return false;
    }
};
