#pragma once

#include <QObject>
#include <QString>

// The wait for the reader process (ReaderProcess) as the user lives it.
//
// Given one of these, a reading that runs on the thread the object lives in
// waits in an event loop instead of blocking, so that windows keep painting
// and timers keep running, and it ends, with Ending::Cancelled, as soon as
// cancel() is called. Until a window guards the wait (guardsInput: a modal
// dialog is shown), the loop holds the user's input back, so that nothing
// can start a second reading or close the window that waits for this one.
//
// This class shows nothing; the widget layer fills it (ReaderWaitDialog: a
// modal dialog with a Cancel button, shown after a short delay).
class ReaderWait : public QObject
{
    Q_OBJECT
public:
    explicit ReaderWait(QObject* parent = nullptr);

    // Called by ReaderProcess around each reading: it begins (on the file
    // named), `bytes` of the answer have come so far, it is over.
    void begin(const QString& file);
    void received(qint64 bytes);
    void end();

    // The user stopped the last reading.
    bool cancelled() const { return m_cancelled; }
    // A window now keeps the user's input from everything but itself.
    virtual bool guardsInput() const { return false; }

public slots:
    // Stops the reading that runs: its reader is ended.
    void cancel();

signals:
    void cancelRequested();
    // guardsInput() has changed.
    void guardChanged();

protected:
    virtual void waitBegins(const QString& file);
    virtual void waitGoesOn(qint64 bytes);
    virtual void waitEnds();

private:
    bool m_cancelled = false;
    bool m_running = false;
};
