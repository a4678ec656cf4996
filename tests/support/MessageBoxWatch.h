#pragma once

// The catchers of the modal message boxes a test action brings up
// (BoxCatcher, BoxReply, BoxQueue, BoxConfirmer) record the boxes they see
// (title, text, informative text) and answer them. They differ only in
// which boxes they take and how they answer; the variant a test uses is
// part of what it checks, so each keeps its own rule.

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// Looks for a modal message box every `intervalMs` while it lives.
class MessageBoxWatch : public QObject
{
public:
    QStringList texts;
    QStringList titles;
    QStringList informative;

protected:
    // visibleOnly: boxes not shown yet are left for a later look; onceEach:
    // a box is answered once even if it is still there at the next look.
    MessageBoxWatch(int intervalMs, bool visibleOnly, bool onceEach);
    virtual void answer(QMessageBox* box) = 0;

private:
    void look();

    QTimer m_timer;
    bool m_visibleOnly;
    bool m_onceEach;
    QPointer<QMessageBox> m_last;
};
