#include "import/core/ReaderWait.h"

ReaderWait::ReaderWait(QObject* parent) : QObject(parent) {}

void ReaderWait::begin(const QString& file)
{
    m_cancelled = false;
    m_running = true;
    waitBegins(file);
}

void ReaderWait::received(qint64 bytes)
{
    waitGoesOn(bytes);
}

void ReaderWait::end()
{
    m_running = false;
    waitEnds();
}

void ReaderWait::cancel()
{
    // Only a reading that runs can be stopped; a late click changes nothing.
    if (!m_running || m_cancelled)
        return;
    m_cancelled = true;
    emit cancelRequested();
}

void ReaderWait::waitBegins(const QString&) {}

void ReaderWait::waitGoesOn(qint64) {}

void ReaderWait::waitEnds() {}
