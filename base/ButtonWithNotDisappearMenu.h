#pragma once

#include <QPushButton>
#include <QStringList>

class NotDisappearMenu;
class QResizeEvent;

// A push button with a menu of checkable entries that stays open while
// entries are toggled; the button shows the checked entries' texts. Callers
// add the checkable actions to menu() and connect each action's triggered
// signal to one of the two slots: on_action_triggered lists the checked
// entries in menu order, on_action_triggered_ordered in the order in which
// they were checked.
class ButtonWithNotDisappearMenu : public QPushButton
{
    Q_OBJECT
public:
    explicit ButtonWithNotDisappearMenu(const QString& text, QWidget* parent = nullptr);

    // Texts of the checked entries in menu order.
    QStringList checkedTexts() const;
    // Texts of the entries checked through on_action_triggered_ordered, in
    // the order in which they were checked.
    QStringList checkedTextsInOrder() const;
    void clearCheckedOrder();

public slots:
    void on_action_triggered();
    void on_action_triggered_ordered(bool checked);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showTexts(const QStringList& texts);

    NotDisappearMenu* m_menu = nullptr;
    QStringList m_checkedOrder;
};
