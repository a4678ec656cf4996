#pragma once

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <functional>

#include "batch/BatchRunnerBase.h"
#include "nodes/core/NodeBase.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"

#include <qwt_plot.h>

// What the GUI thread still does while a background run goes on behind the
// runner's modal dialog: the queued slots of the open plot windows run, and
// what they trigger. While installed, every runner that shows (the batch
// runner, the new-sample runner, the grid search) starts a timer that, until
// the runner hides, again and again has every open plot window store its
// drawn objects and marks into its plot node (which frees and makes the
// node's mark records), relay its node's marks to every view of the node
// and redraw, and runs `extra` when set.
//
// The plot nodes and matrices under the trees given to watch() are probed:
// offThread counts the signals they send from any thread but the GUI thread
// (a run that touched them from its worker). A run that keeps to its own
// copies leaves it at 0, and the sanitizers find nothing while the timer
// goes.
class RunDisturbance : public QObject
{
public:
    RunDisturbance()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poke(); });
        qApp->installEventFilter(this);
    }
    ~RunDisturbance() override { qApp->removeEventFilter(this); }

    // Probes every plot node and matrix of root's tree (as it is now).
    void watch(KVB::Interfaces::NodeBase* root)
    {
        using namespace KVB::Interfaces;
        QList<NodeBase*> nodes = root->GetChildrenAll();
        nodes.prepend(root);
        const auto probe = [this] {
            if (QThread::currentThread() != qApp->thread())
                ++offThread;
        };
        for (NodeBase* n : nodes) {
            if (auto* plot = qobject_cast<NodeMatrixSubSetPlot*>(n)) {
                QObject::connect(plot, &NodeMatrixSubSetPlot::savedObjPropertySignal, this, probe,
                                 Qt::DirectConnection);
                QObject::connect(plot, &NodeMatrixSubSetPlot::markThisSignal, this, probe, Qt::DirectConnection);
            } else if (auto* matrix = qobject_cast<NodeMatrix*>(n)) {
                QObject::connect(matrix, &NodeMatrix::updataModel, this, probe, Qt::DirectConnection);
                QObject::connect(matrix, &NodeMatrix::valuesModified, this, probe, Qt::DirectConnection);
            }
        }
    }

    std::function<void()> extra;
    int runs = 0;           // runner windows shown
    int pokes = 0;          // rounds done while a runner showed
    std::atomic<int> offThread{0};

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Show && e->type() != QEvent::Hide)
            return false;
        auto* runner = qobject_cast<BatchRunnerBase*>(o);
        if (!runner)
            return false;
        if (e->type() == QEvent::Show) {
            ++runs;
            m_runner = runner;
            m_timer.start();
        } else if (runner == m_runner) {
            m_timer.stop();
        }
        return false;
    }

private:
    void poke()
    {
        if (!m_runner || !m_runner->isVisible()) {
            m_timer.stop();
            return;
        }
        ++pokes;
        for (QWidget* w : QApplication::allWidgets()) {
            if (auto* property = qobject_cast<Property*>(w))
                property->savedObjPropertySlot();
            if (auto* window = qobject_cast<MdiChildMatrixPlot*>(w)) {
                if (KVB::Interfaces::NodeMatrixSubSetPlot* node = window->plotNode()) {
                    QStringList marks = node->getMarkedGUIDs();
                    node->markThisSlot(marks, node->isMarkedRows());
                }
                if (window->plotWidget() && window->plotWidget()->getPlot())
                    window->plotWidget()->getPlot()->replot();
            }
        }
        if (extra)
            extra();
    }

    QTimer m_timer;
    QPointer<BatchRunnerBase> m_runner;
};
