/*
 * Copies the icon and, on request, the text of the QAction behind a signal to a widget.
 */
#include "app/ActionLook.h"

#include <QAction>
#include <QWidget>

void ActionLook::apply(QObject* sender, QWidget* widget, bool withTitle)
{
    auto* action = qobject_cast<QAction*>(sender);
    if (!action || !widget)
        return;
    widget->setWindowIcon(action->icon());
    if (withTitle)
        widget->setWindowTitle(action->text());
}
