/*
 * Answers visible boxes through their buttons; onceEach keeps a lingering box from using up a
 * second answer.
 */
#include "support/BoxQueue.h"

#include <QAbstractButton>

BoxQueue::BoxQueue() : MessageBoxWatch(20, true, true) {}

void BoxQueue::answer(QMessageBox* box)
{
    const QMessageBox::StandardButton a = answers.isEmpty() ? QMessageBox::Ok : answers.takeFirst();
    if (QAbstractButton* b = box->button(a))
        b->click();
    else
        box->reject();
}
