/*
 * A repeating timer polls for the active modal box, records its texts and hands it to the
 * subclass's answer().
 */
#include "support/MessageBoxWatch.h"

#include <QApplication>

MessageBoxWatch::MessageBoxWatch(int intervalMs, bool visibleOnly, bool onceEach)
    : m_visibleOnly(visibleOnly), m_onceEach(onceEach)
{
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxWatch::look);
    m_timer.start();
}

void MessageBoxWatch::look()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return;
    if (m_visibleOnly && !box->isVisible())
        return;
    // m_last is a QPointer and clears when its box is deleted, so a later box at the same address
    // counts as new.
    if (m_onceEach) {
        if (box == m_last)
            return;
        m_last = box;
    }
    // Read before answer(), which may close the box.
    texts << box->text();
    titles << box->windowTitle();
    informative << box->informativeText();
    answer(box);
}
