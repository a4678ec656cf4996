#include "batch/BatchRunWorker.h"

#include <QThread>

#include <exception>
#include <new>

#include "algorithms/LogFile.h"
#include "algorithms/ThreadTurns.h"
#include "batch/RunOrder.h"
#include "nodes/core/NodeBase.h"

using KVB::Interfaces::NodeBase;

BatchRunWorker::BatchRunWorker(NodeBase** out, QThread* home, const char* name)
    : QObject(nullptr), m_out(out), m_home(home), m_name(name)
{
}

BatchRunWorker::~BatchRunWorker() = default;

void BatchRunWorker::doWork()
{
    // The thread was started by the GUI thread, whose short turns it took
    // on; the computation, and the threads it starts, take standard ones.
    KVB::ThreadTurns::standard();
    result = -1;
    try {
        result = compute();
    } catch (const std::bad_alloc&) {
        result = -4;
    } catch (const std::exception& e) {
        result = -1;
        // Kept for whoever looks into a failed run; the user sees the run fail.
        KVB::LogFile::writeLog(QStringLiteral("exception in %1::doWork():  %2")
                                   .arg(QLatin1String(m_name), QString::fromLocal8Bit(e.what())),
                               KVB::LogError);
    } catch (...) {
        result = -1;
    }
    // A cancel the computation did not see in time still cancels the run:
    // the user asked for nothing to come of it.
    if (result == 0 && control.isCancelled())
        result = -3;
    settleResult();
    RunOrder::published(this);
    emit resultReady(result);
}

void BatchRunWorker::settleResult()
{
    if (!m_out || !*m_out)
        return;
    NodeBase* node = *m_out;
    if (result != 0) {
        // A failed or cancelled run hands nothing over: a node it left in the
        // slot that belongs to no tree is half built, and nobody else would
        // free it.
        if (!node->GetParent()) {
            delete node;
            *m_out = nullptr;
        }
        return;
    }
    // Made on this thread: the tree and its views live on the dialog's.
    if (m_home && node->thread() == QThread::currentThread()) {
        const QList<NodeBase*> all = node->GetChildrenAll();
        node->moveToThread(m_home);
        for (NodeBase* child : all)
            if (child->thread() == QThread::currentThread())
                child->moveToThread(m_home);
    }
}

void BatchRunWorker::onPause()
{
    control.setPause(true);
}

void BatchRunWorker::onContinue()
{
    control.setPause(false);
}

void BatchRunWorker::onCancel()
{
    control.setCancel(true);
}
