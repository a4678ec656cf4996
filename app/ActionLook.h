#pragma once

class QObject;
class QWidget;

// A window opened by a command takes the look of the action that triggered
// it: the action's icon, and with withTitle its text as window title.
// Nothing happens when the sender is no action (a slot called directly).
class ActionLook
{
public:
    static void apply(QObject* sender, QWidget* widget, bool withTitle);
};
