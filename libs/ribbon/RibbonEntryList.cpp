/*
 * Keeps a column of buttons in step with a list of actions. syncActions() keeps one button per
 * listed action, empties the layout and fills it again in list order, while updateButton() copies
 * an action's state to its button, both then and whenever the action changes. Clicks and mouse
 * entry on a button are passed on as signals that carry the action.
 */
#include "ribbon/RibbonEntryList.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

namespace Qtitan {

RibbonEntryList::RibbonEntryList(RibbonButton::Kind kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(1);
    // The stretch at the end holds the entries at the top; syncActions() adds it again after each
    // rebuild.
    m_layout->addStretch(1);
}

RibbonButton* RibbonEntryList::buttonForAction(QAction* action) const
{
    return m_buttons.value(action, nullptr);
}

void RibbonEntryList::syncActions(const QList<QAction*>& actions)
{
    for (auto it = m_buttons.begin(); it != m_buttons.end();) {
        if (!actions.contains(it.key())) {
            it.value()->hide();
            // Deleted later, not at once, because the call may come from a signal of this very
            // button.
            it.value()->deleteLater();
            it = m_buttons.erase(it);
        } else {
            ++it;
        }
    }
    // This deletes only the layout items; the buttons remain children of the list and are placed
    // again below.
    while (QLayoutItem* item = m_layout->takeAt(0))
        delete item;
    for (QWidget* s : qAsConst(m_separators)) {
        s->hide();
        s->deleteLater();
    }
    m_separators.clear();

    bool pendingSeparator = false;
    bool anything = false;
    for (QAction* action : actions) {
        if (action->isSeparator()) {
            // A separator is only noted here and drawn before the next visible entry. Separator,
            // A, separator, separator, B, separator therefore gives A, line, B.
            pendingSeparator = anything;
            continue;
        }
        RibbonButton* button = m_buttons.value(action, nullptr);
        if (!button) {
            button = new RibbonButton(m_kind, this);
            button->installEventFilter(this);
            // The button can outlive its action until the next sync; the guard turns a click in
            // that time into nothing.
            QPointer<QAction> guard(action);
            connect(button, &QAbstractButton::clicked, this, [this, guard] {
                if (guard)
                    emit entryClicked(guard.data());
            });
            connect(action, &QAction::changed, this, [this, guard] {
                if (guard)
                    updateButton(guard.data());
            });
            m_buttons.insert(action, button);
        }
        updateButton(action);
        // A hidden action keeps its button but gets no place, and it does not count as an entry
        // between separators.
        if (!action->isVisible())
            continue;
        if (pendingSeparator) {
            auto* line = new QFrame(this);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Plain);
            line->setFixedHeight(5);
            line->setForegroundRole(QPalette::Mid);
            m_layout->addWidget(line);
            line->show();
            m_separators.append(line);
            pendingSeparator = false;
        }
        m_layout->addWidget(button);
        anything = true;
    }
    m_layout->addStretch(1);
}

void RibbonEntryList::updateButton(QAction* action)
{
    RibbonButton* button = m_buttons.value(action, nullptr);
    // The connection to changed() stays when a button is removed, so an action no longer listed
    // can still arrive here.
    if (!button)
        return;
    button->setText(action->text());
    button->setIcon(action->icon());
    button->setToolTip(action->toolTip());
    button->setStatusTip(action->statusTip());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
}

bool RibbonEntryList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
            if (it.value() == watched)
                emit entryHovered(it.key());
    }
    // The filter only watches; the button still gets its Enter event, which its hover fade needs.
    return QWidget::eventFilter(watched, event);
}

} // namespace Qtitan
