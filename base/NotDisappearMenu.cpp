#include "base/NotDisappearMenu.h"

#include <QAction>
#include <QMouseEvent>

NotDisappearMenu::NotDisappearMenu(QWidget* parent)
    : QMenu(parent)
{
}

void NotDisappearMenu::mouseReleaseEvent(QMouseEvent* event)
{
    // The release is not passed on: QMenu would close after triggering.
    if (QAction* action = actionAt(event->pos()))
        action->trigger();
}
