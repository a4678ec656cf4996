#include "base/MyLineEdit.h"

#include <QFocusEvent>
#include <QTimer>

MyLineEdit::MyLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

void MyLineEdit::focusInEvent(QFocusEvent* event)
{
    selectAll();
    QLineEdit::focusInEvent(event);
    // A click that brings the focus is handled after this event and would put
    // the cursor at the click; select again once it has been.
    if (event->reason() == Qt::MouseFocusReason)
        QTimer::singleShot(0, this, &QLineEdit::selectAll);
}
