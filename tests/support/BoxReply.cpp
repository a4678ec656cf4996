/*
 * Prefers a real click, so the button's own signals fire; done() serves boxes with neither button.
 */
#include "support/BoxReply.h"

#include <QAbstractButton>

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
