#include "BoxCatcher.h"

#include <QAbstractButton>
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
    if (m_onceEach) {
        if (box == m_last)
            return;
        m_last = box;
    }
    texts << box->text();
    titles << box->windowTitle();
    informative << box->informativeText();
    answer(box);
}

BoxCatcher::BoxCatcher(int intervalMs, QMessageBox::StandardButton closeWith)
    : MessageBoxWatch(intervalMs, false, false), m_closeWith(closeWith)
{
}

void BoxCatcher::answer(QMessageBox* box)
{
    box->done(m_closeWith);
}

BoxReply::BoxReply(QMessageBox::StandardButton reply) : MessageBoxWatch(10, false, false), m_reply(reply) {}

void BoxReply::answer(QMessageBox* box)
{
    QAbstractButton* b = box->button(m_reply);
    if (!b)
        b = box->button(QMessageBox::Ok);
    if (b)
        b->click();
    else
        box->done(m_reply);
}

BoxQueue::BoxQueue() : MessageBoxWatch(20, true, true) {}

void BoxQueue::answer(QMessageBox* box)
{
    const QMessageBox::StandardButton a = answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    if (QAbstractButton* b = box->button(a))
        b->click();
    else
        box->reject();
}

BoxConfirmer::BoxConfirmer() : MessageBoxWatch(10, true, false) {}

void BoxConfirmer::answer(QMessageBox* box)
{
    QMessageBox::StandardButton b = answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    if (!box->button(b))
        b = QMessageBox::Ok;
    box->button(b)->click();
}
