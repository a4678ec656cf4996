#include "batch/BatchRunnerBase.h"

#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QWindow>
#include <QHBoxLayout>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QStringListModel>
#include <QVBoxLayout>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_plot_magnifier.h>
#include <qwt_plot_panner.h>
#include <qwt_scale_draw.h>
#include <qwt_scale_widget.h>

#include "batch/BatchRunWorker.h"
#include "batch/RunOrder.h"
#include "nodes/core/NodeBase.h"
#include "plot2d/view/QwtPickerPopMenu.h"
#include "qwtext/QwtPlotZoomerEx.h"

using KVB::Interfaces::Msg;
using KVB::Interfaces::NodeBase;

namespace {

// In the ThreadSanitizer build: deleted on the worker thread when it
// finishes, after the worker (in the order they were handed over), it is
// the last of our code there, and tells the sanitizer so (RunOrder).
class RunThreadEndMark : public QObject
{
public:
    explicit RunThreadEndMark(const void* key) : m_key(key) {}
    ~RunThreadEndMark() override { RunOrder::published(m_key); }

private:
    const void* m_key;
};

} // namespace

BatchRunnerBase::BatchRunnerBase(bool showTracePlot, bool showStartButton, QWidget* parent)
    : QDialog(parent),
      m_colors{QColor(Qt::red), QColor(Qt::blue), QColor(Qt::darkGreen), QColor(Qt::black), QColor(Qt::darkCyan)},
      m_showTracePlot(showTracePlot),
      m_showStart(showStartButton)
{
    buildUi();
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    m_messages = new QStringListModel(this);
    m_list->setModel(m_messages);
    setButtons(true, false, false, false);
    m_drainTimer.setInterval(DrainIntervalMs);
    connect(&m_drainTimer, &QTimer::timeout, this, &BatchRunnerBase::drainFeed);
    m_startFallback.setSingleShot(true);
    m_startFallback.setInterval(StartFallbackMs);
    connect(&m_startFallback, &QTimer::timeout, this, &BatchRunnerBase::startPendingRun);
}

BatchRunnerBase::~BatchRunnerBase()
{
    for (const QMetaObject::Connection& c : m_listening)
        disconnect(c);
    stopThread();
}

void BatchRunnerBase::stopThread()
{
    if (m_thread.isRunning()) {
        // A computation still running is asked to stop and waited for; it
        // polls the cancel flag, and killing the thread would leave its
        // nodes and locks half-way.
        if (m_running)
            emit aboutToClose();
        m_thread.quit();
    }
    // Waited for in every state: a thread whose event loop has ended is no
    // longer "running" to Qt while it deletes the worker, and the worker's
    // connections reach back into this dialog, which its destructor would be
    // taking apart at the same time. (A thread never started or already
    // done returns at once.)
    m_thread.wait();
    RunOrder::taken(&m_thread);
}

void BatchRunnerBase::buildUi()
{
    setObjectName(QStringLiteral("BatchRunnerBase"));
    resize(600, 300);
    auto* layout = new QVBoxLayout(this);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setOpaqueResize(false);
    splitter->setChildrenCollapsible(false);
    // The trace plot only where it is shown: made and laid out for nothing
    // it cost every run a part of the time the runner adds.
    if (m_showTracePlot) {
        m_plot = new QwtPlot(splitter);
        m_plot->setObjectName(QStringLiteral("m_qwtPlot"));
        splitter->addWidget(m_plot);
    }
    m_list = new QListView(splitter);
    m_list->setObjectName(QStringLiteral("listViewMsg"));
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    splitter->addWidget(m_list);
    if (m_plot) {
        splitter->setStretchFactor(0, 2);
        splitter->setStretchFactor(1, 1);
    }
    layout->addWidget(splitter);

    auto* buttons = new QHBoxLayout;
    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("pushButtonStart"));
    m_pause = new QPushButton(this);
    m_pause->setObjectName(QStringLiteral("pushButtonPause"));
    m_continue = new QPushButton(this);
    m_continue->setObjectName(QStringLiteral("pushButtonContinue"));
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName(QStringLiteral("pushButtonCancel"));
    for (QPushButton* b : {m_start, m_pause, m_continue, m_cancel}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    layout->addLayout(buttons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("progressBar"));
    m_progress->setValue(0);
    m_progress->setAlignment(Qt::AlignCenter);
    m_progress->setTextVisible(true);
    m_progress->setOrientation(Qt::Horizontal);
    layout->addWidget(m_progress);

    connect(m_start, &QPushButton::clicked, this, &BatchRunnerBase::on_pushButtonStart_clicked);
    connect(m_pause, &QPushButton::clicked, this, &BatchRunnerBase::on_pushButtonPause_clicked);
    connect(m_continue, &QPushButton::clicked, this, &BatchRunnerBase::on_pushButtonContinue_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &BatchRunnerBase::on_pushButtonCancel_clicked);

    if (m_plot)
        setupPlot();
    m_start->setVisible(m_showStart);
    retranslateUi(this);
}

void BatchRunnerBase::setupPlot()
{
    auto* canvas = new QwtPlotCanvas;
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    QPalette white = canvas->palette();
    white.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(white);
    m_plot->setCanvas(canvas);
    m_plot->setMinimumSize(120, 80);
    m_plot->setCanvasBackground(Qt::white);
    QPalette plotPalette = m_plot->palette();
    plotPalette.setColor(QPalette::Window, Qt::white);
    m_plot->setPalette(plotPalette);
    m_plot->setAutoFillBackground(true);
    for (int axis = 0; axis < QwtPlot::axisCnt; ++axis) {
        if (QwtScaleWidget* w = m_plot->axisWidget(axis))
            w->setMargin(0);
        if (QwtScaleDraw* d = m_plot->axisScaleDraw(axis))
            d->enableComponent(QwtAbstractScaleDraw::Backbone, false);
    }
    m_plot->plotLayout()->setAlignCanvasToScales(true);
    m_plot->setAutoReplot(false);
    auto* grid = new QwtPlotGrid;
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine, Qt::SquareCap, Qt::BevelJoin));
    grid->attach(m_plot);
    m_zoomer = new QwtPlotZoomerEx(m_plot->canvas(), true);
    auto* panner = new QwtPlotPanner(m_plot->canvas());
    panner->setMouseButton(Qt::LeftButton, Qt::ControlModifier);
    new QwtPlotMagnifier(m_plot->canvas());
    new QwtPickerPopMenu(m_plot);
}

void BatchRunnerBase::retranslateUi(QWidget* dialog)
{
    dialog->setWindowTitle(tr("Batch Running Information"));
    m_start->setText(tr("Start"));
    m_pause->setText(tr("Pause"));
    m_continue->setText(tr("Continue"));
    m_cancel->setText(tr("Cancel"));
}

void BatchRunnerBase::setButtons(bool start, bool pause, bool cont, bool cancel)
{
    m_start->setEnabled(start);
    m_pause->setEnabled(pause);
    m_continue->setEnabled(cont);
    m_cancel->setEnabled(cancel);
}

void BatchRunnerBase::listenTo(NodeBase* node)
{
    if (!node)
        return;
    // Direct: the record is copied on the reporting thread, while it is
    // still what the computation meant.
    m_listening << connect(node, &NodeBase::reportMsg, node, [this](QSharedPointer<Msg> msg) {
        if (!msg)
            return;
        m_feed.postMessage(msg->text());
        if (msg->type() == 1) {
            std::lock_guard<std::mutex> lock(m_reasonsLock);
            // A few reasons are told; a computation that repeats itself
            // does not fill the box.
            if (m_reasons.size() < 10 && !m_reasons.contains(msg->text()))
                m_reasons << msg->text();
        }
    }, Qt::DirectConnection);
    m_listening << connect(node, &NodeBase::reportMsg2, node, [this](const KVB_OrvaneDLL_CallBackFun_Data* record) {
        if (record)
            m_feed.postProgress(*record);
    }, Qt::DirectConnection);
}

void BatchRunnerBase::startOnceShown()
{
    m_startPending = true;
    // The window shows the run's state from its first paint.
    setButtons(false, true, false, true);
    // A caller that shows the dialog (exec) has done so before its event
    // loop runs this; one that does not show it gets its run now.
    QTimer::singleShot(0, this, [this] {
        if (!m_startPending)
            return;
        if (!isVisible())
            startPendingRun();
        else if (!m_startFallback.isActive())
            m_startFallback.start();
    });
}

void BatchRunnerBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_startPending)
        return;
    if (QWindow* window = windowHandle())
        window->installEventFilter(this);
    m_startFallback.start();
}

bool BatchRunnerBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        watched->removeEventFilter(this);
        // The window paints as it handles this event; the run begins after.
        if (m_startPending)
            QMetaObject::invokeMethod(this, &BatchRunnerBase::startPendingRun, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void BatchRunnerBase::startPendingRun()
{
    if (!m_startPending)
        return;
    m_startPending = false;
    m_startFallback.stop();
    if (QWindow* window = windowHandle())
        window->removeEventFilter(this);
    if (m_cancelRequested) {
        // Cancelled before it began: nothing ran, nothing to wait for.
        result = -3;
        setButtons(false, false, false, false);
        QDialog::reject();
        return;
    }
    beginRun(m_paused);
}

void BatchRunnerBase::on_pushButtonStart_clicked()
{
    m_startPending = false;
    m_startFallback.stop();
    beginRun(false);
}

void BatchRunnerBase::beginRun(bool paused)
{
    m_paused = paused;
    // A thread left over from a run that ended is stopped the cooperative way.
    stopThread();
    {
        std::lock_guard<std::mutex> lock(m_reasonsLock);
        m_reasons.clear();
    }
    BatchRunWorker* worker = makeWorker();
    // A Pause pressed before the run began holds the computation from its
    // first step.
    worker->control.setPause(paused);
    m_runKey = worker;
    worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, worker, &QObject::deleteLater, Qt::UniqueConnection);
#if defined(__SANITIZE_THREAD__)
    auto* end = new RunThreadEndMark(&m_thread);
    end->moveToThread(&m_thread);
    connect(&m_thread, &QThread::finished, end, &QObject::deleteLater);
#endif
    connect(this, &BatchRunnerBase::operate, worker, &BatchRunWorker::doWork, Qt::UniqueConnection);
    const auto direct = Qt::ConnectionType(Qt::DirectConnection | Qt::UniqueConnection);
    connect(m_pause, &QPushButton::clicked, worker, &BatchRunWorker::onPause, direct);
    connect(m_continue, &QPushButton::clicked, worker, &BatchRunWorker::onContinue, direct);
    connect(m_cancel, &QPushButton::clicked, worker, &BatchRunWorker::onCancel, direct);
    connect(this, &BatchRunnerBase::aboutToClose, worker, &BatchRunWorker::onCancel, direct);
    connect(worker, &BatchRunWorker::resultReady, this, &BatchRunnerBase::handleResults, Qt::UniqueConnection);
    connect(worker, &BatchRunWorker::resultReady, &m_thread, &QThread::quit, Qt::UniqueConnection);
    m_running = true;
    m_thread.start(QThread::InheritPriority);
    m_drainTimer.start();
    emit operate();
    // The run's own "operate" connection is the only one: a later run makes
    // a new worker.
    disconnect(this, &BatchRunnerBase::operate, worker, &BatchRunWorker::doWork);
    setButtons(false, !paused, paused, true);
}

void BatchRunnerBase::on_pushButtonPause_clicked()
{
    m_paused = true;
    setButtons(false, false, true, true);
}

void BatchRunnerBase::on_pushButtonContinue_clicked()
{
    m_paused = false;
    setButtons(false, true, false, true);
}

void BatchRunnerBase::on_pushButtonCancel_clicked()
{
    m_cancelRequested = true;
    setButtons(false, false, false, false);
    appendLine(tr("Canceling..."), false);
    emit aboutToClose();
}

void BatchRunnerBase::reject()
{
    // The run has reported and the window closes with its result.
    if (m_closePending)
        return;
    m_cancelRequested = true;
    emit aboutToClose();
    // Without a run there is nothing to wait for; a run asked for and not
    // begun ends when it would begin.
    if (!m_running && !m_startPending)
        QDialog::reject();
}

void BatchRunnerBase::closeEvent(QCloseEvent* event)
{
    if (m_closePending) {
        event->ignore();
        return;
    }
    if (m_running || m_startPending) {
        on_pushButtonCancel_clicked();
        event->ignore();
        return;
    }
    m_cancelRequested = true;
    QDialog::closeEvent(event);
}

void BatchRunnerBase::runHasReported() const
{
    RunOrder::taken(m_runKey);
}

void BatchRunnerBase::handleResults(int code)
{
    runHasReported();
    m_running = false;
    m_drainTimer.stop();
    drainFeed();
    // A cancel that came too late for the computation to see still ends the
    // run as cancelled: callers keep only what a successful run made.
    result = m_cancelRequested && code == 0 ? -3 : code;
    if (code == -4)
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Out of Memory!"));
    else if (code == -2 && m_warnMismatch)
        QMessageBox::warning(nullptr, tr("Warning!"), tr("Data not Matched with the Model!"));
    m_closeAccepted = !m_cancelRequested;
    m_closePending = true;
    closeOnceThreadEnded();
}

void BatchRunnerBase::closeOnceThreadEnded()
{
    // The run's thread ends by itself once the computation has reported, as
    // soon as it gets a processor again. The window closes when it has ended,
    // answering meanwhile: closing at once would leave the wait for it to
    // the destructor, which blocks the GUI thread for as long as the thread
    // waits for a processor on a busy machine.
    // (A thread deleting its worker is no longer "running" to Qt: only a
    // wait that need not wait tells that it has ended.)
    if (!m_thread.wait(QDeadlineTimer(0))) {
        QTimer::singleShot(2, this, &BatchRunnerBase::closeOnceThreadEnded);
        return;
    }
    m_closePending = false;
    if (m_closeAccepted)
        QDialog::accept();
    else
        QDialog::reject();
}

QString BatchRunnerBase::failureReason() const
{
    std::lock_guard<std::mutex> lock(m_reasonsLock);
    return m_reasons.join(QLatin1Char('\n'));
}

void BatchRunnerBase::showFailure(QMessageBox::Icon icon, const QString& title, const QString& text,
                                  const QString& reason)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    if (!reason.isEmpty())
        box.setInformativeText(reason);
    box.exec();
}

bool BatchRunnerBase::acceptsStep(int)
{
    return true;
}

void BatchRunnerBase::onReportMsg(QSharedPointer<Msg> msg)
{
    if (msg)
        appendLine(msg->text(), true);
}

void BatchRunnerBase::onReportMsg2(const KVB_OrvaneDLL_CallBackFun_Data* msg)
{
    if (!msg || !acceptsStep(msg->currentStep))
        return;
    QStringList lines = m_messages->stringList();
    applyLine(lines, QString::fromStdString(msg->message), msg->overwriteLastLine);
    finishLines(lines);
    showRecord(*msg);
}

void BatchRunnerBase::drainFeed()
{
    std::deque<RunnerFeed::Item> items = m_feed.take();
    if (items.empty())
        return;
    QStringList lines = m_messages->stringList();
    QSharedPointer<const KVB_OrvaneDLL_CallBackFun_Data> newest;
    for (RunnerFeed::Item& item : items) {
        if (!item.isProgress) {
            applyLine(lines, item.text, false);
            continue;
        }
        if (!acceptsStep(item.current))
            continue;
        applyLine(lines, item.text, item.overwrite);
        if (item.record)
            newest = item.record;
    }
    finishLines(lines);
    if (newest)
        showRecord(*newest);
}

void BatchRunnerBase::applyLine(QStringList& lines, const QString& text, bool overwrite) const
{
    if (lines.isEmpty()) {
        lines << text;
    } else if (overwrite) {
        lines.last() = text;
    } else {
        if (lines.size() >= MaxLines)
            lines.removeFirst();
        lines << text;
    }
}

void BatchRunnerBase::finishLines(const QStringList& lines)
{
    // The new lines are the shown ones less some at the top, perhaps with
    // the last one rewritten, and more at the bottom: the list is changed by
    // those rows alone. Resetting the model instead had the view lay out and
    // repaint every row on each tick of a run that reports often.
    const QStringList shown = m_messages->stringList();
    const auto sameAfterDropping = [&](int drop) {
        // Every shown line kept, except the last (which may be rewritten),
        // is where the new list has it.
        const int kept = shown.size() - drop;
        if (kept > lines.size())
            return false;
        for (int i = 0; i + 1 < kept; ++i)
            if (shown.at(drop + i) != lines.at(i))
                return false;
        return true;
    };
    int drop = 0;
    while (drop <= shown.size() && !sameAfterDropping(drop))
        ++drop;
    if (drop > shown.size() || (drop == shown.size() && !shown.isEmpty() && !lines.isEmpty())) {
        // Nothing of the shown list stays: a new list.
        if (shown != lines)
            m_messages->setStringList(lines);
    } else {
        if (drop > 0)
            m_messages->removeRows(0, drop);
        const int kept = shown.size() - drop;
        if (kept > 0 && shown.last() != lines.at(kept - 1))
            m_messages->setData(m_messages->index(kept - 1), lines.at(kept - 1));
        if (lines.size() > kept) {
            m_messages->insertRows(kept, lines.size() - kept);
            for (int i = kept; i < lines.size(); ++i)
                m_messages->setData(m_messages->index(i), lines.at(i));
        }
    }
    if (!lines.isEmpty()) {
        const QModelIndex last = m_messages->index(lines.size() - 1);
        if (m_list->currentIndex() != last)
            m_list->setCurrentIndex(last);
    }
}

void BatchRunnerBase::appendLine(const QString& text, bool removeOldest)
{
    QStringList lines = m_messages->stringList();
    if (removeOldest && lines.size() >= MaxLines)
        lines.removeFirst();
    lines << text;
    finishLines(lines);
}

void BatchRunnerBase::showRecord(const KVB_OrvaneDLL_CallBackFun_Data& record)
{
    // A computation reports a positive total; a record without one moves
    // nothing.
    if (record.totalSteps > 0) {
        const qint64 percent = qint64(record.currentStep) * 100 / record.totalSteps;
        m_progress->setValue(int(qBound<qint64>(0, percent, 100)));
    }
    if (!m_plot)
        return;
    const auto it = record.series.find("Trace");
    if (it == record.series.end() || !it->second)
        return;
    m_plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);
    const arma::mat& trace = *it->second;
    const int n = record.currentStep;
    // A series shorter than the step count draws nothing for this record.
    // (The plot is drawn once per record: each drawing is the GUI thread's
    // work and, on a display, a wait for the display server.)
    if (n < 1 || trace.n_rows < arma::uword(n)) {
        m_plot->replot();
        return;
    }
    QVector<double> x(n);
    for (int i = 0; i < n; ++i)
        x[i] = i + 1;
    for (arma::uword c = 0; c < trace.n_cols; ++c) {
        QVector<double> y(n);
        for (int i = 0; i < n; ++i)
            y[i] = trace(arma::uword(i), c);
        auto* curve = new QwtPlotCurve(QString());
        curve->setPen(m_colors.at(int(c % arma::uword(m_colors.size()))), 1, Qt::SolidLine);
        curve->setStyle(QwtPlotCurve::Lines);
        curve->setSamples(x, y);
        curve->attach(m_plot);
    }
    m_plot->setAxisAutoScale(QwtPlot::xBottom);
    m_plot->setAxisAutoScale(QwtPlot::yLeft);
    m_zoomer->setZoomBase(true);
}
