#pragma once

#include <QMenu>

class QMouseEvent;

// A menu that stays open when an entry is clicked, so that several checkable
// entries can be toggled in one visit; a click outside closes it.
class NotDisappearMenu : public QMenu
{
    Q_OBJECT
public:
    explicit NotDisappearMenu(QWidget* parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
