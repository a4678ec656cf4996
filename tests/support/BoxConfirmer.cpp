/*
 * Clicks real buttons on visible boxes; a box still open at the next look takes another queued
 * answer.
 */
#include "support/BoxConfirmer.h"

#include <QAbstractButton>

BoxConfirmer::BoxConfirmer() : MessageBoxWatch(10, true, false) {}

void BoxConfirmer::answer(QMessageBox* box)
{
    QMessageBox::StandardButton b = answers.isEmpty() ? QMessageBox::Yes : answers.takeFirst();
    if (!box->button(b))
        b = QMessageBox::Ok;
    box->button(b)->click();
}
