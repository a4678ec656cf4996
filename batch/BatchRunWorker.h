#pragma once

#include <QObject>
#include <QPointer>

#include "algorithms/KVB_OrvaneDLL_Control_Data.h"

class QThread;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The part of a runner that lives on the worker thread: it calls the
// computation with its control record, turns exceptions into codes and hands
// the new node over to the thread of the dialog before it reports.
//
// The pause and cancel slots are called directly on the GUI thread while the
// computation polls the flags on the worker thread; the flags are atomic.
class BatchRunWorker : public QObject
{
    Q_OBJECT
public:
    // out: the caller's result slot (may be null); home: the thread the
    // result node must belong to when it is handed over.
    BatchRunWorker(KVB::Interfaces::NodeBase** out, QThread* home, const char* name);
    ~BatchRunWorker() override;

    int result = -1;
    KVB_OrvaneDLL_Control_Data control;

public slots:
    void doWork();
    void onPause();
    void onContinue();
    void onCancel();

signals:
    void resultReady(int result);

protected:
    // The computation itself, on the worker thread; returns its code.
    virtual int compute() = 0;

private:
    void settleResult();

    KVB::Interfaces::NodeBase** m_out;
    QThread* m_home;
    const char* m_name;
};
