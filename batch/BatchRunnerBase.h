#pragma once

#include <QColor>
#include <QDialog>
#include <QList>
#include <QMessageBox>
#include <QSharedPointer>
#include <QThread>
#include <QTimer>

#include <mutex>

#include "algorithms/KVB_OrvaneDLL_CallBackFun_Data.h"
#include "batch/RunnerFeed.h"
#include "nodes/core/Msg.h"

class QListView;
class QProgressBar;
class QPushButton;
class QStringListModel;
class QwtPlot;
class QwtPlotZoomerEx;
class BatchRunWorker;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// What the two background runners share: the window (trace plot, message
// list, Start/Pause/Continue/Cancel, progress bar), the worker thread and
// the life of one run.
//
// A run: the dialog moves a fresh worker to its thread and starts it; the
// node's messages and progress records are copied into the feed on the
// worker thread and shown by the GUI thread on a timer, at most one batch
// per tick; the worker's result ends the run, and the dialog closes rejected
// when the user cancelled, else accepted. A run the user cancelled is a
// cancelled run (result -3) also when the computation finished before it saw
// the cancel: what it made is not the user's to keep. The dialog never stops the thread
// by force: Cancel and closing set the computation's cancel flag, and the
// dialog waits for the computation to return.
//
// A runner told to start at once starts its run when its window is first
// shown and painted (startOnceShown), not while it is being made: making a
// new window on a display is the GUI thread's longest work of the run, and
// a computation already holding every processor then made the window wait
// for each answer of the display server. Shown, the window looks running
// from its first paint (Pause and Cancel enabled); a Pause, Cancel, Escape
// or close before the computation has begun is kept and applied when it
// would begin, and a cancelled run that never began ends as any cancelled
// run (rejected, result -3) without calling the computation.
class BatchRunnerBase : public QDialog
{
    Q_OBJECT
public:
    ~BatchRunnerBase() override;

    // The code of the last run: -1 until a run has reported; -3 when the
    // user cancelled it, whatever the computation returned.
    int result = -1;

    // How often the GUI thread takes what the computation reported.
    static constexpr int DrainIntervalMs = 40;
    // Lines the message list keeps at most.
    static constexpr int MaxLines = 101;
    // How long a run asked to start once shown waits for its shown window
    // to be painted before it begins anyway (a window the display never
    // shows, or one it takes that long to).
    static constexpr int StartFallbackMs = 1000;

    // True from the moment a run is asked for (at once or once shown) until
    // it has reported.
    bool isRunning() const { return m_running || m_startPending; }

    // Why the last run gave no result, as the computation said it (its
    // refusal messages, one a line); empty when it said nothing.
    QString failureReason() const;
    // A failure box of the callers: text, with the run's reason under it
    // when there is one.
    static void showFailure(QMessageBox::Icon icon, const QString& title, const QString& text,
                            const QString& reason);

public slots:
    void on_pushButtonStart_clicked();
    void on_pushButtonPause_clicked();
    void on_pushButtonContinue_clicked();
    virtual void on_pushButtonCancel_clicked();
    virtual void handleResults(int result);
    // Called on the GUI thread; the node's own reports reach the dialog
    // through the feed.
    void onReportMsg(QSharedPointer<KVB::Interfaces::Msg> msg);
    void onReportMsg2(const KVB_OrvaneDLL_CallBackFun_Data* msg);
    void retranslateUi(QWidget* dialog);

    void reject() override;

signals:
    void operate();
    void aboutToClose();

protected:
    BatchRunnerBase(bool showTracePlot, bool showStartButton, QWidget* parent);

    // Builds the worker of a new run (no parent; moved to the thread here).
    virtual BatchRunWorker* makeWorker() = 0;
    // Whether a progress record of that step is shown at all.
    virtual bool acceptsStep(int currentStep);

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // What a constructor told to start at once calls: the run begins once
    // the window has been shown and painted; when the window is not shown by
    // the time the event loop gets to it, it begins then.
    void startOnceShown();

    // Relays a node's reports into the feed, on whatever thread it reports.
    void listenTo(KVB::Interfaces::NodeBase* node);
    // Shows what the feed gathered so far.
    void drainFeed();
    void appendLine(const QString& text, bool removeOldest);
    // Called first when a run has reported (handleResults): what the
    // worker did comes before what the dialog does next (RunOrder).
    void runHasReported() const;
    // Waits for the thread of a run to end (asking the computation to stop
    // when it still runs). A runner holding what its run works on calls it
    // from its own destructor, before its members go.
    void stopThread();
    // Where a worker that reports other than through a node (listenTo)
    // posts its reports; any thread.
    RunnerFeed& feed() { return m_feed; }

    bool m_cancelRequested = false;
    // Whether a run ending in -2 (data not matching the model) is told.
    bool m_warnMismatch = false;
    QPushButton* m_start = nullptr;
    QPushButton* m_pause = nullptr;
    QPushButton* m_continue = nullptr;
    QPushButton* m_cancel = nullptr;

private:
    void buildUi();
    // Begins the run asked for by startOnceShown (once).
    void startPendingRun();
    // Starts a run, its computation held from the start when paused.
    void beginRun(bool paused);
    void setupPlot();
    void setButtons(bool start, bool pause, bool cont, bool cancel);
    void applyLine(QStringList& lines, const QString& text, bool overwrite) const;
    void showRecord(const KVB_OrvaneDLL_CallBackFun_Data& record);
    void finishLines(const QStringList& lines);
    // Closes the window with the run's result (m_closeAccepted) once the
    // run's thread has ended.
    void closeOnceThreadEnded();

    QThread m_thread;
    QStringListModel* m_messages = nullptr;
    QProgressBar* m_progress = nullptr;
    QListView* m_list = nullptr;
    QwtPlot* m_plot = nullptr;
    QwtPlotZoomerEx* m_zoomer = nullptr;
    QList<QColor> m_colors;
    bool m_showTracePlot;
    bool m_showStart;
    bool m_running = false;
    bool m_startPending = false;   // asked to start, not begun yet
    bool m_closePending = false;   // the run has reported; closing once its thread has ended
    bool m_closeAccepted = false;  // and closing as accepted (else rejected)
    bool m_paused = false;         // the buttons' state: Pause pressed, no Continue since
    QTimer m_startFallback;        // begins a shown run whose window never reports being painted
    RunnerFeed m_feed;
    QTimer m_drainTimer;
    QList<QMetaObject::Connection> m_listening;
    mutable std::mutex m_reasonsLock;
    const void* m_runKey = nullptr;   // the worker of the current run (RunOrder)
    QStringList m_reasons;   // the run's refusal messages (type 1)
};
