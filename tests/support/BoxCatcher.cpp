/*
 * Takes boxes not yet visible too, and closes them with the stored result.
 */
#include "support/BoxCatcher.h"

BoxCatcher::BoxCatcher(int intervalMs, QMessageBox::StandardButton closeWith)
    : MessageBoxWatch(intervalMs, false, false), m_closeWith(closeWith)
{
}

void BoxCatcher::answer(QMessageBox* box)
{
    box->done(m_closeWith);
}
