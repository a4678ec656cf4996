/*
 * Keeps one small button for each non-separator action and lays the shown ones out in action
 * order. Adding, removing or changing an action reaches actionEvent, which updates the button
 * table and rebuilds the row; the customise menu gets there through setActionShown. What the user
 * hides is kept in m_shown, apart from the action's own visibility, and a button needs both to
 * appear.
 */
#include "ribbon/RibbonQuickAccessBar.h"

#include <QAction>
#include <QActionEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "ribbon/RibbonButton.h"

namespace Qtitan {

RibbonQuickAccessBar::RibbonQuickAccessBar(QWidget* parent)
    : QWidget(parent)
    , m_row(new QHBoxLayout(this))
    , m_customize(new RibbonButton(RibbonButton::Small, this))
{
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(1);
    m_customize->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_customize->setToolTip(tr("Customize Quick Access Bar"));
    connect(m_customize, &QAbstractButton::clicked, this, &RibbonQuickAccessBar::popupCustomizeMenu);
    updateCustomizeIcon();
    rebuildRow();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Hidden explicitly, so showing the parent does not bring the bar up; someone has to show it.
    hide();
}

QAction* RibbonQuickAccessBar::addAction(const QIcon& icon, const QString& text)
{
    auto* action = new QAction(icon, text, this);
    QWidget::addAction(action);
    return action;
}

QWidget* RibbonQuickAccessBar::customizeButton() const
{
    return m_customize;
}

QWidget* RibbonQuickAccessBar::widgetForAction(QAction* action) const
{
    return m_buttons.value(action, nullptr);
}

bool RibbonQuickAccessBar::isActionShown(QAction* action) const
{
    // An action with no entry in m_shown counts as shown. The action's own visibility is not
    // considered here.
    return m_buttons.contains(action) && m_shown.value(action, true);
}

void RibbonQuickAccessBar::setActionShown(QAction* action, bool shown)
{
    if (!m_buttons.contains(action))
        return;
    m_shown[action] = shown;
    rebuildRow();
}

void RibbonQuickAccessBar::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (!action->isSeparator() && !m_buttons.contains(action)) {
            auto* button = new RibbonButton(RibbonButton::Small, this);
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setDefaultAction(action);
            m_buttons.insert(action, button);
        }
        break;
    case QEvent::ActionRemoved:
        // For a separator take() gives null, as it never had a button. The button is deleted later
        // because the removal may come from its own click.
        if (RibbonButton* button = m_buttons.take(action)) {
            m_shown.remove(action);
            button->hide();
            button->deleteLater();
        }
        break;
    default:
        break;
    }
    // Runs for changed actions too, so that a change of an action's visibility shows up in the
    // row.
    rebuildRow();
}

void RibbonQuickAccessBar::rebuildRow()
{
    // Deletes only the layout items; the buttons stay alive as children of the bar and are put
    // back below.
    while (QLayoutItem* item = m_row->takeAt(0))
        delete item;
    for (QAction* action : actions()) {
        RibbonButton* button = m_buttons.value(action, nullptr);
        if (!button)
            continue;
        const bool shown = m_shown.value(action, true) && action->isVisible();
        button->setVisible(shown);
        if (shown)
            m_row->addWidget(button);
    }
    m_row->addWidget(m_customize);
    adjustSize();
    updateGeometry();
}

void RibbonQuickAccessBar::popupCustomizeMenu()
{
    QMenu menu(this);
    QAction* header = menu.addAction(tr("Customize Quick Access Bar"));
    header->setEnabled(false);
    QFont bold = menu.font();
    bold.setBold(true);
    header->setFont(bold);
    for (QAction* action : actions()) {
        if (!m_buttons.contains(action))
            continue;
        // An ampersand left in the text is doubled, or the menu would take it for a mnemonic: R&D
        // becomes R&&D and is drawn as R&D.
        QAction* entry = menu.addAction(RibbonButton::stripMnemonic(action->text()).replace(QLatin1Char('&'), QStringLiteral("&&")));
        entry->setCheckable(true);
        // Checked before the connection is made, so that the initial state does not call
        // setActionShown.
        entry->setChecked(isActionShown(action));
        connect(entry, &QAction::toggled, this, [this, action](bool on) { setActionShown(action, on); });
    }
    // Receivers add their entries after the bar's own. The menu lives on the stack, so they must
    // not keep the pointer after exec() returns.
    emit showCustomizeMenu(&menu);
    menu.exec(m_customize->mapToGlobal(QPoint(0, m_customize->height())));
}

void RibbonQuickAccessBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The icon has the text colour painted into it and must be drawn anew when the palette
    // changes.
    if (event->type() == QEvent::PaletteChange)
        updateCustomizeIcon();
}

void RibbonQuickAccessBar::updateCustomizeIcon()
{
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = palette().color(QPalette::ButtonText);
    p.fillRect(QRect(4, 5, 8, 1), c);
    QPainterPath arrow;
    arrow.moveTo(4, 8);
    arrow.lineTo(12, 8);
    arrow.lineTo(8, 12);
    arrow.closeSubpath();
    p.fillPath(arrow, c);
    // Painting has to end before the pixmap is copied into the icon.
    p.end();
    m_customize->setIcon(QIcon(pm));
}

} // namespace Qtitan
