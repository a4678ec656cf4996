#pragma once

// Catchers of the modal message boxes a test action brings up: each records
// the boxes it sees (title, text, informative text) and answers them. They
// differ only in which boxes they take and how they answer; the variant a
// test uses is part of what it checks, so each keeps its own rule.

#include <QList>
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

// Closes every box with `closeWith` (QDialog::done, no button pressed).
class BoxCatcher : public MessageBoxWatch
{
public:
    explicit BoxCatcher(int intervalMs = 20, QMessageBox::StandardButton closeWith = QMessageBox::Ok);

protected:
    void answer(QMessageBox* box) override;

private:
    QMessageBox::StandardButton m_closeWith;
};

// Presses the box's `reply` button, else its OK button, else closes it with
// `reply`.
class BoxReply : public MessageBoxWatch
{
public:
    explicit BoxReply(QMessageBox::StandardButton reply);

protected:
    void answer(QMessageBox* box) override;

private:
    QMessageBox::StandardButton m_reply;
};

// Answers each shown box once, in order: the queued answers first, then OK;
// a box without the answer's button is rejected.
class BoxQueue : public MessageBoxWatch
{
public:
    BoxQueue();
    QList<QMessageBox::StandardButton> answers;

protected:
    void answer(QMessageBox* box) override;
};

// Answers the shown boxes: the queued answers first, then Yes; OK where a
// box has not the answer's button.
class BoxConfirmer : public MessageBoxWatch
{
public:
    BoxConfirmer();
    QList<QMessageBox::StandardButton> answers;

protected:
    void answer(QMessageBox* box) override;
};
