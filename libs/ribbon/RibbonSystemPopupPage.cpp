/*
 * Shows a caption above a column of command buttons as one page of the popup. Actions added to the
 * page reach the entry list through actionEvent(), and a click on an entry comes back as
 * entryClicked and triggers the action.
 */
#include "ribbon/RibbonSystemPopupPage.h"

#include <QAction>
#include <QActionEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonEntryList.h"

namespace Qtitan {

// The mnemonic marker is stripped because callers pass an action's text, so caption() returns the
// cleaned text and not the string that was passed in.
RibbonSystemPopupPage::RibbonSystemPopupPage(const QString& caption, QWidget* parent)
    : QWidget(parent)
    , m_caption(new QLabel(RibbonButton::stripMnemonic(caption), this))
    , m_entries(new RibbonEntryList(RibbonButton::Entry, this))
{
    QFont bold = m_caption->font();
    bold.setBold(true);
    m_caption->setFont(bold);
    m_caption->setContentsMargins(8, 4, 8, 4);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(m_caption);
    column->addWidget(m_entries, 1);
    // The entry button has closed the popup already; run the command.
    connect(m_entries, &RibbonEntryList::entryClicked, this,
            [](QAction* action) { action->activate(QAction::Trigger); });
}

QString RibbonSystemPopupPage::caption() const
{
    return m_caption->text();
}

void RibbonSystemPopupPage::setCaption(const QString& caption)
{
    m_caption->setText(RibbonButton::stripMnemonic(caption));
}

QAction* RibbonSystemPopupPage::addAction(const QIcon& icon, const QString& text)
{
    auto* action = new QAction(icon, text, this);
    // The base call raises the action event that makes actionEvent() build the button, so
    // widgetForAction() should be asked after this and not before.
    QWidget::addAction(action);
    return action;
}

QAction* RibbonSystemPopupPage::addSeparator()
{
    auto* action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

QWidget* RibbonSystemPopupPage::widgetForAction(QAction* action) const
{
    return m_entries->buttonForAction(action);
}

void RibbonSystemPopupPage::actionEvent(QActionEvent* event)
{
    QWidget::actionEvent(event);
    m_entries->syncActions(actions());
}

// Paints just the band behind the caption, at the full page width, and a line along its lower
// edge; the child widgets draw themselves on top.
void RibbonSystemPopupPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const QRect header = m_caption->geometry();
    p.fillRect(QRect(0, header.top(), width(), header.height()), scheme.popupSide);
    p.setPen(scheme.groupBorder);
    p.drawLine(0, header.bottom(), width(), header.bottom());
}

} // namespace Qtitan
