/*
 * Runs a popup frame that shows a column of entry buttons beside a stack of pages. Actions added
 * to the widget reach actionEvent(), which syncs the entry list with them and marks the entries
 * that own a page. Hovering an entry switches the page area; clicking one either shows its page or
 * triggers its action. popup() picks the starting page, fits the frame to the screen and shows it,
 * and showEvent() then refreshes the colours before aboutToShow goes out. An outside press or
 * Escape hides it again.
 */
#include "ribbon/RibbonSystemPopupBar.h"

#include <QAction>
#include <QActionEvent>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonEntryList.h"
#include "ribbon/RibbonRecentFilePage.h"
#include "ribbon/RibbonSystemPopupPage.h"

namespace Qtitan {

RibbonSystemPopupBar::RibbonSystemPopupBar(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_entries(new RibbonEntryList(RibbonButton::Entry, this))
    , m_pages(new QStackedWidget(this))
    , m_blank(new QWidget(m_pages))
{
    // A popup is a window of its own, and windows do not inherit their parent's font and palette
    // unless this attribute is set.
    setAttribute(Qt::WA_WindowPropagation);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    m_entries->setMinimumWidth(200);
    m_entries->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_pages->setMinimumWidth(320);
    // The blank page keeps the stack from being empty, so there is something to show while no
    // recent-file page exists; currentPage() reports it as null.
    m_pages->addWidget(m_blank);
    row->addWidget(m_entries);
    row->addWidget(m_pages, 1);
    connect(m_entries, &RibbonEntryList::entryHovered, this, &RibbonSystemPopupBar::showPageOf);
    connect(m_entries, &RibbonEntryList::entryClicked, this, &RibbonSystemPopupBar::entryClicked);
}

QAction* RibbonSystemPopupBar::addAction(const QIcon& icon, const QString& text)
{
    auto* action = new QAction(icon, text, this);
    // The base call sends the ActionAdded event, so the entry button is made by actionEvent() and
    // not here.
    QWidget::addAction(action);
    return action;
}

QAction* RibbonSystemPopupBar::addSeparator()
{
    auto* action = new QAction(this);
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

RibbonSystemPopupPage* RibbonSystemPopupBar::addPageSystemPopup(QAction* action)
{
    if (!action)
        return nullptr;
    if (RibbonSystemPopupPage* existing = pageForAction(action))
        return existing;
    auto* page = new RibbonSystemPopupPage(action->text(), m_pages);
    m_pages->addWidget(page);
    // The action is held through a QPointer, so a deleted action leaves a null entry behind and
    // not a dangling one.
    m_actionPages.append({action, page});
    markPageEntries();
    return page;
}

RibbonSystemPopupPage* RibbonSystemPopupBar::pageForAction(QAction* action) const
{
    // Null must be refused before the search: an entry whose action was deleted compares equal to
    // null and would hand out its page.
    if (!action)
        return nullptr;
    for (const ActionPage& entry : m_actionPages)
        if (entry.action == action)
            return entry.page;
    return nullptr;
}

// Runs after every action change and after every new page, because an action and its page may
// arrive in either order. An action that has no button yet is passed over and gets marked by a
// later run.
void RibbonSystemPopupBar::markPageEntries()
{
    for (const ActionPage& entry : qAsConst(m_actionPages)) {
        if (!entry.action)
            continue;
        if (RibbonButton* button = m_entries->buttonForAction(entry.action)) {
            button->setClosesPopup(false);
            button->setSubPageIndicator(true);
        }
    }
}

RibbonRecentFilePage* RibbonSystemPopupBar::addPageRecentFile(const QString& caption)
{
    if (!m_recent) {
        m_recent = new RibbonRecentFilePage(caption, m_pages);
        m_pages->addWidget(m_recent);
        m_pages->setCurrentWidget(m_recent);
    }
    return m_recent;
}

RibbonRecentFilePage* RibbonSystemPopupBar::recentFilePage() const
{
    return m_recent;
}

QWidget* RibbonSystemPopupBar::widgetForAction(QAction* action) const
{
    return m_entries->buttonForAction(action);
}

QWidget* RibbonSystemPopupBar::currentPage() const
{
    QWidget* w = m_pages->currentWidget();
    return w == m_blank ? nullptr : w;
}

void RibbonSystemPopupBar::setOpener(QWidget* opener)
{
    // Kept as a plain pointer and not owned: the opener must outlive the bar or be replaced with
    // null before it goes.
    m_opener = opener;
}

void RibbonSystemPopupBar::popup(const QPoint& globalPos)
{
    if (m_recent)
        m_pages->setCurrentWidget(m_recent);
    else
        m_pages->setCurrentWidget(m_blank);
    // The size must be settled before the position, since the clamping below uses width() and
    // height().
    adjustSize();
    QPoint pos = globalPos;
    if (QScreen* screen = QGuiApplication::screenAt(globalPos)) {
        const QRect avail = screen->availableGeometry();
        // Pushes the bar left when it would stick out on the right. With a screen from 0 to 1919
        // and a bar 521 wide, x = 1700 becomes 1919 - 521 + 1 = 1399. The outer qMax wins when the
        // bar is wider than the screen, which keeps its left edge visible.
        pos.setX(qMax(avail.left(), qMin(pos.x(), avail.right() - width() + 1)));
        pos.setY(qMax(avail.top(), qMin(pos.y(), avail.bottom() - height() + 1)));
    }
    move(pos);
    show();
}

// An entry without a page falls back to the recent-file page; when there is none either, the page
// shown last stays.
void RibbonSystemPopupBar::showPageOf(QAction* action)
{
    if (RibbonSystemPopupPage* page = pageForAction(action))
        m_pages->setCurrentWidget(page);
    else if (m_recent)
        m_pages->setCurrentWidget(m_recent);
}

void RibbonSystemPopupBar::entryClicked(QAction* action)
{
    if (pageForAction(action)) {
        showPageOf(action);
        return;
    }
    // The entry button has closed the bar already.
    action->activate(QAction::Trigger);
}

void RibbonSystemPopupBar::actionEvent(QActionEvent* event)
{
    QFrame::actionEvent(event);
    m_entries->syncActions(actions());
    markPageEntries();
}

void RibbonSystemPopupBar::showEvent(QShowEvent* event)
{
    // Take the theme's page colours, as the ribbon's pages do.
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    QPalette p = palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::ButtonText, scheme.text);
        p.setColor(g, QPalette::WindowText, scheme.text);
    }
    setPalette(p);
    // Takes back what an earlier press on the opener set, so that each opening starts with mouse
    // replay allowed.
    setAttribute(Qt::WA_NoMouseReplay, false);
    emit aboutToShow();
    QFrame::showEvent(event);
}

void RibbonSystemPopupBar::hideEvent(QHideEvent* event)
{
    emit aboutToHide();
    QFrame::hideEvent(event);
}

void RibbonSystemPopupBar::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos())) {
        // An open popup receives presses made outside it, and Qt may replay such a press to the
        // widget below once the popup closes. On the opener that replay would open the bar again
        // at once, so it is suppressed there.
        if (m_opener && QRect(m_opener->mapToGlobal(QPoint(0, 0)), m_opener->size()).contains(event->globalPos()))
            setAttribute(Qt::WA_NoMouseReplay);
        hide();
        return;
    }
    QFrame::mousePressEvent(event);
}

void RibbonSystemPopupBar::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void RibbonSystemPopupBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    p.fillRect(rect(), scheme.popupBackground);
    p.fillRect(m_entries->geometry(), scheme.popupSide);
    p.setPen(scheme.groupBorder);
    // The separator sits in the first pixel column right of the entries and stops short of the
    // outer border at both ends.
    const int x = m_entries->geometry().right() + 1;
    p.drawLine(x, 1, x, height() - 2);
    p.setPen(scheme.border);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace Qtitan
