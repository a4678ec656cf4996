/*
 * The button's caption follows its menu through two independent routes. One slot reads the checked
 * state of all the menu's actions anew; the other keeps a list of its own, changed by one text for
 * each trigger. Both end in showTexts, which falls back to a prompt when the list is empty.
 */
#include "base/ButtonWithNotDisappearMenu.h"

#include <QAction>
#include <QResizeEvent>

#include "base/NotDisappearMenu.h"

ButtonWithNotDisappearMenu::ButtonWithNotDisappearMenu(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    m_menu = new NotDisappearMenu(this);
    setMenu(m_menu);
}

QStringList ButtonWithNotDisappearMenu::checkedTexts() const
{
    QStringList texts;
    for (const QAction* action : m_menu->actions()) {
        if (action->isChecked())
            texts << action->text();
    }
    return texts;
}

QStringList ButtonWithNotDisappearMenu::checkedTextsInOrder() const
{
    return m_checkedOrder;
}

void ButtonWithNotDisappearMenu::clearCheckedOrder()
{
    m_checkedOrder.clear();
}

void ButtonWithNotDisappearMenu::showTexts(const QStringList& texts)
{
    setText(texts.isEmpty() ? tr("Dependent Variable y Selection") : texts.join(QLatin1Char(',')));
}

void ButtonWithNotDisappearMenu::on_action_triggered()
{
    showTexts(checkedTexts());
}

void ButtonWithNotDisappearMenu::on_action_triggered_ordered(bool checked)
{
    // sender() is null when the slot is called directly, and the call then changes nothing.
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    // Checking B and then A gives the caption "B,A"; unchecking B leaves "A".
    if (checked)
        m_checkedOrder.append(action->text());
    else
        m_checkedOrder.removeOne(action->text());
    showTexts(m_checkedOrder);
}

void ButtonWithNotDisappearMenu::resizeEvent(QResizeEvent* event)
{
    m_menu->setFixedWidth(width());
    QPushButton::resizeEvent(event);
}
