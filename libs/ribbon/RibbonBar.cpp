/*
 * Lays out and paints the ribbon: an optional caption row, the tab row, the page area and an
 * optional quick access row. rows() computes this stack, and relayout(), sizeHint(), popupPage()
 * and paintEvent() all take their positions from it, so they agree. Page i in m_pages belongs to
 * tab i of the tab bar, and m_current is the shown page or -1. Pages report their changes to the
 * bar, which updates tab and selection. While minimized, the page area moves into a popup and
 * returns to the bar when that popup hides.
 */
#include "ribbon/RibbonBar.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLinearGradient>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/OfficeStyle.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonQuickAccessBar.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemButton.h"
#include "ribbon/RibbonTabBar.h"

namespace Qtitan {

namespace {
constexpr int kPageMargin = 3;
constexpr int kEdge = 4;
} // namespace

RibbonBar::RibbonBar(QWidget* parent)
    : QWidget(parent)
    , m_tabBar(new RibbonTabBar(this))
    , m_quickAccessBar(new RibbonQuickAccessBar(this))
    , m_pageArea(new QWidget(this))
{
    // The vertical policy is Fixed, so a layout gives the bar exactly the height of sizeHint(),
    // which changes with minimizing and with the quick access position.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_pageArea->installEventFilter(this);
    m_quickAccessBar->installEventFilter(this);
    connect(m_tabBar, &RibbonTabBar::tabClicked, this, &RibbonBar::tabClicked);
    connect(m_tabBar, &RibbonTabBar::tabDoubleClicked, this, &RibbonBar::tabDoubleClicked);
    // Needs the child widgets created above, because it ends by giving the quick access bar its
    // palette.
    watchStyle();
    relayout();
}

RibbonBar::~RibbonBar()
{
    // The pages go with the page area; they must not report back to a bar
    // that is no longer whole.
    for (RibbonPage* page : qAsConst(m_pages))
        page->attachToBar(nullptr);
    m_pages.clear();
}

// The page is a child of the page area, which owns it. It starts hidden and becomes current only
// if no other page is, so the first visible page added is selected without further calls.
RibbonPage* RibbonBar::addPage(const QString& title)
{
    auto* page = new RibbonPage(title, m_pageArea);
    page->attachToBar(this);
    page->showInBar(false);
    applyPagePalette(page);
    // Page and tab are appended together to keep the indexes equal. A report from the page before
    // this point finds no index and is dropped.
    m_pages.append(page);
    m_tabBar->addTab(title);
    if (m_current < 0)
        setCurrentPage(m_pages.size() - 1);
    relayout();
    return page;
}

int RibbonBar::getPageCount() const
{
    return m_pages.size();
}

RibbonPage* RibbonBar::getPage(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

int RibbonBar::indexOfPage(const RibbonPage* page) const
{
    for (int i = 0; i < m_pages.size(); ++i)
        if (m_pages.at(i) == page)
            return i;
    return -1;
}

// Does nothing for an index out of range, for the page already current and for a hidden page.
// Callers that must know the outcome compare m_current afterwards, as tabClicked() does.
void RibbonBar::setCurrentPage(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_current || !m_pages.at(index)->isPageVisible())
        return;
    if (m_current >= 0 && m_current < m_pages.size())
        m_pages.at(m_current)->showInBar(false);
    m_current = index;
    RibbonPage* page = m_pages.at(index);
    // The size is set before the page is shown, so it does not appear first in an old geometry.
    page->setGeometry(m_pageArea->rect());
    page->showInBar(true);
    m_tabBar->setCurrentIndex(index);
    emit currentPageChanged(index);
}

int RibbonBar::currentPageIndex() const
{
    return m_current;
}

// Expects m_current to be -1, since setCurrentPage() ignores the index that is already current.
// With four pages and from = 2 it tries 1, 0, 2 and 3. After a removal, from may equal the page
// count, and the search then begins at the last page.
void RibbonBar::selectNearestVisible(int from)
{
    // The page before comes first: a context page (Plot) that hides returns
    // the user to the page they came from (Home), not to the last one.
    for (int i = qMin(from, m_pages.size()) - 1; i >= 0; --i) {
        if (m_pages.at(i)->isPageVisible()) {
            setCurrentPage(i);
            return;
        }
    }
    for (int i = qMax(0, from); i < m_pages.size(); ++i) {
        if (m_pages.at(i)->isPageVisible()) {
            setCurrentPage(i);
            return;
        }
    }
    // No visible page is left. The tab bar loses its selection and listeners are told -1.
    m_tabBar->setCurrentIndex(-1);
    emit currentPageChanged(-1);
}

void RibbonBar::pageVisibilityChanged(RibbonPage* page)
{
    const int i = indexOfPage(page);
    if (i < 0)
        return;
    const bool visible = page->isPageVisible();
    m_tabBar->setTabVisible(i, visible);
    // The popup is hidden first, so that popupClosed() brings the page area back before the
    // selection moves. m_current is then cleared so that the search can choose a new page freely.
    if (!visible && i == m_current) {
        if (m_popup && m_popup->isVisible())
            m_popup->hide();
        page->showInBar(false);
        m_current = -1;
        selectNearestVisible(i);
    } else if (visible && m_current < 0) {
        // While nothing is current, the first page to become visible is selected.
        setCurrentPage(i);
    }
    relayout();
}

void RibbonBar::pageChanged(RibbonPage* page)
{
    const int i = indexOfPage(page);
    if (i < 0)
        return;
    m_tabBar->setTabText(i, page->title());
    m_tabBar->setTabEnabled(i, page->isEnabled());
    relayout();
}

// Works with the pointer value alone and calls nothing on the page, which is going away. It leaves
// the list before a new page is chosen, so setCurrentPage() cannot reach it.
void RibbonBar::pageDestroyed(RibbonPage* page)
{
    const int i = indexOfPage(page);
    if (i < 0)
        return;
    m_pages.removeAt(i);
    m_tabBar->removeTab(i);
    if (m_current == i) {
        // The page that followed now has index i, the old value of m_current. Without this reset
        // setCurrentPage(i) would take it for the current page and return.
        m_current = -1;
        selectNearestVisible(i);
    } else if (m_current > i) {
        // The same page stays current but has moved one place to the left, so the index is
        // corrected without emitting currentPageChanged.
        --m_current;
        m_tabBar->setCurrentIndex(m_current);
    }
    relayout();
}

QMenu* RibbonBar::addMenu(const QString& text)
{
    auto* menu = new QMenu(text, this);
    auto* button = new RibbonButton(RibbonButton::Small, this);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The button takes its text from the menu's own action, so a later change of the menu title
    // shows on the button too.
    button->setDefaultAction(menu->menuAction());
    button->setPopupMode(QToolButton::InstantPopup);
    m_tabRowButtons.append(button);
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    button->show();
    relayout();
    return menu;
}

QAction* RibbonBar::addAction(const QIcon& icon, const QString& text, Qt::ToolButtonStyle style, QMenu* menu)
{
    auto* action = new QAction(icon, text, this);
    if (menu)
        action->setMenu(menu);
    auto* button = new RibbonButton(RibbonButton::Small, this);
    // The tab row has room for one line only. Text under the icon, or a style that follows the
    // platform, is replaced by text beside the icon.
    const bool fits = style == Qt::ToolButtonIconOnly || style == Qt::ToolButtonTextOnly
                      || style == Qt::ToolButtonTextBesideIcon;
    button->setToolButtonStyle(fits ? style : Qt::ToolButtonTextBesideIcon);
    button->setDefaultAction(action);
    if (menu)
        button->setPopupMode(QToolButton::InstantPopup);
    m_tabRowButtons.append(button);
    button->show();
    relayout();
    return action;
}

RibbonSystemButton* RibbonBar::addSystemButton(const QIcon& icon, const QString& text)
{
    // There is one system button at most. Later calls keep it and replace its icon and text.
    if (!m_systemButton) {
        m_systemButton = new RibbonSystemButton(this);
        m_systemButton->show();
    }
    m_systemButton->setIcon(icon);
    m_systemButton->setText(text);
    relayout();
    return m_systemButton;
}

RibbonSystemButton* RibbonBar::systemButton() const
{
    return m_systemButton;
}

RibbonQuickAccessBar* RibbonBar::quickAccessBar() const
{
    return m_quickAccessBar;
}

void RibbonBar::setQuickAccessBarPosition(QuickAccessBarPosition position)
{
    // Values outside the enum are ignored, because the layout and the painting know just these two
    // places.
    if (position != QuickAccessBarAbove && position != QuickAccessBarBelow)
        return;
    m_quickAccessPosition = position;
    applyQuickAccessPalette();
    relayout();
}

RibbonBar::QuickAccessBarPosition RibbonBar::quickAccessBarPosition() const
{
    return m_quickAccessPosition;
}

bool RibbonBar::isRibbonMinimized() const
{
    return m_minimized;
}

void RibbonBar::setRibbonMinimized(bool minimized)
{
    if (m_minimized == minimized)
        return;
    // Must be set before the popup is hidden: hiding runs popupClosed(), which reads this flag to
    // decide whether the page area is visible in the bar.
    m_minimized = minimized;
    if (m_popup && m_popup->isVisible())
        m_popup->hide();
    m_pageArea->setVisible(!minimized);
    m_tabBar->setSelectionShown(!minimized);
    relayout();
    emit minimizationChanged(minimized);
}

void RibbonBar::setFrameThemeEnabled(bool enabled)
{
    m_frameTheme = enabled;
    // The window title is painted only with the frame theme, so the window is looked up here to be
    // told when its title changes.
    watchWindow();
    relayout();
}

bool RibbonBar::isFrameThemeEnabled() const
{
    return m_frameTheme;
}

RibbonTabBar* RibbonBar::tabBar() const
{
    return m_tabBar;
}

QWidget* RibbonBar::pageArea() const
{
    return m_pageArea;
}

// Asks isHidden() and not isVisible(), since the latter is also false while the window itself is
// not yet on screen, and the layout would then leave the row out.
bool RibbonBar::quickAccessShown() const
{
    return !m_quickAccessBar->isHidden();
}

bool RibbonBar::captionRowShown() const
{
    return m_frameTheme || (quickAccessShown() && m_quickAccessPosition == QuickAccessBarAbove);
}

int RibbonBar::pageAreaHeight() const
{
    return RibbonGroup::groupHeight(this) + 2 * kPageMargin;
}

// Stacks the rows from top to bottom and changes nothing. Rows that are not shown stay empty
// rectangles, which paintEvent() tests for. The height does not depend on the width passed in.
RibbonBar::Rows RibbonBar::rows(int width) const
{
    Rows r;
    const QFontMetrics fm = fontMetrics();
    const int qatHeight = m_quickAccessBar->sizeHint().height();
    int y = 0;
    if (captionRowShown()) {
        // The row holds either the quick access bar or the title, whichever is taller. A bar of 22
        // and a font height of 16 give max(26, 24) = 26, so the tabs start at y = 26.
        const int h = qMax(qatHeight + 4, fm.height() + 8);
        r.caption = QRect(0, y, width, h);
        y += h;
    }
    int tabHeight = m_tabBar->sizeHint().height();
    if (m_systemButton)
        tabHeight = qMax(tabHeight, m_systemButton->sizeHint().height());
    r.tabs = QRect(0, y, width, tabHeight);
    y += tabHeight;
    if (!m_minimized) {
        r.pages = QRect(0, y, width, pageAreaHeight());
        y += r.pages.height();
    } else {
        y += 1; // the line that closes the tab row
    }
    if (quickAccessShown() && m_quickAccessPosition == QuickAccessBarBelow) {
        const int h = qatHeight + 6;
        r.bottom = QRect(0, y, width, h);
        y += h;
    }
    r.height = y;
    return r;
}

// Places the system button at the left, the tab row buttons from the right, and gives the tab bar
// what remains. Must run after any change to a row, a button or a size hint.
void RibbonBar::relayout()
{
    const Rows r = rows(width());
    const QSize qat = m_quickAccessBar->sizeHint();
    if (quickAccessShown()) {
        const QRect row = m_quickAccessPosition == QuickAccessBarAbove ? r.caption : r.bottom;
        m_quickAccessBar->setGeometry(kEdge + 2, row.top() + (row.height() - qat.height()) / 2, qat.width(), qat.height());
    }

    int left = 0;
    if (m_systemButton) {
        const QSize s = m_systemButton->sizeHint();
        m_systemButton->setGeometry(2, r.tabs.top(), s.width(), r.tabs.height());
        // right() is the last pixel inside the button. At x = 2 with a width of 56 it is 57, so
        // the tabs start at 62.
        left = m_systemButton->geometry().right() + 5;
    }
    int right = width() - kEdge;
    // Runs backwards so that the buttons read from left to right in the order they were added.
    // Hidden ones take no space. In a bar 800 wide, a last button of 60 sits at 736 and the next
    // one ends before 734.
    for (int i = m_tabRowButtons.size() - 1; i >= 0; --i) {
        RibbonButton* b = m_tabRowButtons.at(i);
        if (b->isHidden())
            continue;
        const QSize s = b->sizeHint();
        right -= s.width();
        b->setGeometry(right, r.tabs.top() + (r.tabs.height() - s.height()) / 2 + 1, s.width(), s.height());
        right -= 2;
    }
    // One pixel into the page area, so that the current tab covers the
    // page's top edge and tab and page read as one.
    m_tabBar->setGeometry(left, r.tabs.top(), qMax(0, right - left - 4), r.tabs.height() + 1);
    // While the popup holds the page area, its geometry belongs to the popup and must not be
    // touched here.
    if (m_pageArea->parentWidget() == this && !m_minimized)
        m_pageArea->setGeometry(r.pages);
    // The tab bar overlaps the page area by a pixel and has to lie above it for that pixel to
    // show.
    m_tabBar->raise();
    updateGeometry();
    update();
}

void RibbonBar::arrangePages()
{
    for (RibbonPage* page : qAsConst(m_pages))
        page->setGeometry(m_pageArea->rect());
}

QSize RibbonBar::sizeHint() const
{
    int w = 2 * kEdge + m_tabBar->sizeHint().width();
    if (m_systemButton)
        w += m_systemButton->sizeHint().width() + 5;
    for (RibbonButton* b : m_tabRowButtons)
        w += b->sizeHint().width() + 2;
    return QSize(w, rows(width()).height);
}

QSize RibbonBar::minimumSizeHint() const
{
    // A width of 0 lets the window become narrower than the tabs; relayout() then limits the tab
    // bar's width to no less than 0.
    return QSize(0, sizeHint().height());
}

void RibbonBar::tabClicked(int index)
{
    if (!m_minimized) {
        setCurrentPage(index);
        return;
    }
    setCurrentPage(index);
    // The index differs when setCurrentPage() refused it, for example for a hidden page. No popup
    // opens then.
    if (index == m_current)
        popupPage();
}

void RibbonBar::tabDoubleClicked(int)
{
    setRibbonMinimized(!m_minimized);
}

// Lends the page area to a popup window placed right below the tab row. The popup is created once
// and reused, and popupClosed() undoes the loan.
void RibbonBar::popupPage()
{
    if (!m_popup) {
        m_popup = new QFrame(this, Qt::Popup);
        // Lets the popup inherit palette and font from the bar, which a separate window otherwise
        // does not do.
        m_popup->setAttribute(Qt::WA_WindowPropagation);
        m_popup->installEventFilter(this);
    }
    const Rows r = rows(width());
    const int h = pageAreaHeight();
    m_pageArea->setParent(m_popup);
    m_pageArea->setGeometry(0, 0, width(), h);
    // setParent() hides a widget, so the area has to be shown again after the move.
    m_pageArea->show();
    // Clears what eventFilter() may have set at the last closing. With replay on, a press on
    // another tab closes the popup and also reaches that tab.
    m_popup->setAttribute(Qt::WA_NoMouseReplay, false);
    m_popup->resize(width(), h);
    m_popup->move(mapToGlobal(QPoint(0, r.tabs.bottom() + 1)));
    m_popupTab = m_current;
    m_popupOpened.start();
    m_tabBar->setSelectionShown(true);
    m_popup->show();
}

void RibbonBar::popupClosed()
{
    m_pageArea->setParent(this);
    // The change of parent has hidden the area, so its visibility is set again from the minimized
    // state, and relayout() then restores its geometry.
    m_pageArea->setVisible(!m_minimized);
    m_tabBar->setSelectionShown(!m_minimized);
    relayout();
}

bool RibbonBar::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchWindow();
        break;
    // The bar has no QLayout, so a child whose size hint changed is placed by hand.
    case QEvent::LayoutRequest:
        relayout();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void RibbonBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::StyleChange:
        watchStyle();
        relayout();
        break;
    case QEvent::FontChange:
        relayout();
        break;
    default:
        break;
    }
}

void RibbonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

// Watches four objects: the page area for its size, the quick access bar for showing, hiding and
// new hints, the popup for closing and outside presses, and the window for its title.
bool RibbonBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pageArea && event->type() == QEvent::Resize) {
        arrangePages();
    } else if (watched == m_quickAccessBar) {
        const QEvent::Type t = event->type();
        // The ToParent events also arrive while the window is not visible, which fits the
        // isHidden() test in quickAccessShown().
        if (t == QEvent::ShowToParent || t == QEvent::HideToParent || t == QEvent::LayoutRequest)
            relayout();
    } else if (watched == m_popup) {
        // Catching Hide covers a press outside as well as the hide() calls in this class, so the
        // page area comes back in each case.
        if (event->type() == QEvent::Hide) {
            popupClosed();
        } else if (event->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(event);
            // An open popup receives presses outside its own area too. The global position is
            // mapped to the tab bar to see which tab was meant.
            if (!m_popup->rect().contains(me->pos())) {
                const int tab = m_tabBar->tabAt(m_tabBar->mapFromGlobal(me->globalPos()));
                if (tab >= 0 && tab == m_popupTab) {
                    // The tab of the open page: close the page; a quick
                    // second click is a double click and restores the ribbon.
                    const bool doubleClick = m_popupOpened.elapsed() < QApplication::doubleClickInterval();
                    // Without this the press would be replayed to the tab below and open the page
                    // again at once. With a double click interval of 400 ms, a press 250 ms after
                    // opening restores the ribbon, one after 900 ms just closes the page.
                    m_popup->setAttribute(Qt::WA_NoMouseReplay);
                    m_popup->hide();
                    if (doubleClick)
                        setRibbonMinimized(false);
                    return true;
                }
            }
        }
    } else if (watched == m_watchedWindow && event->type() == QEvent::WindowTitleChange) {
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void RibbonBar::watchWindow()
{
    QWidget* top = window();
    // A bar without a parent is its own window and needs no filter on itself. The second test
    // avoids repeated work when the window is unchanged.
    if (top == this || top == m_watchedWindow)
        return;
    if (m_watchedWindow)
        m_watchedWindow->removeEventFilter(this);
    m_watchedWindow = top;
    top->installEventFilter(this);
}

void RibbonBar::watchStyle()
{
    QStyle* current = style();
    // Connects only when the style object is a different one, as repeated connections would run
    // the slots several times per signal. The old style is disconnected from this bar first.
    if (current != m_watchedStyle) {
        if (m_watchedStyle)
            disconnect(m_watchedStyle, nullptr, this, nullptr);
        m_watchedStyle = current;
        if (auto* office = qobject_cast<OfficeStyle*>(current))
            connect(office, &OfficeStyle::themeChanged, this, &RibbonBar::applyColorScheme);
        if (auto* ribbon = qobject_cast<RibbonStyle*>(current))
            connect(ribbon, &RibbonStyle::dpiAwarenessChanged, this, &RibbonBar::refreshMetrics);
    }
    // Runs even when the style object is the same, so the constructor and each StyleChange end
    // with current colours.
    applyColorScheme();
}

// Sends a StyleChange to all descendants so that they can read their sizes again, then lays out
// the bar with the new hints.
void RibbonBar::refreshMetrics()
{
    const QList<QWidget*> widgets = findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        QEvent change(QEvent::StyleChange);
        QCoreApplication::sendEvent(w, &change);
    }
    relayout();
}

void RibbonBar::applyColorScheme()
{
    // setPalette() sends change events that may lead back here. The flag ends such a nested call
    // early.
    if (m_applyingScheme)
        return;
    m_applyingScheme = true;
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    QPalette p;
    p.setColor(QPalette::Window, scheme.frame);
    p.setColor(QPalette::Button, scheme.frame);
    // Sets the active and inactive groups only, so that disabled text keeps its own colour and
    // still looks disabled.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, scheme.frameText);
        p.setColor(g, QPalette::ButtonText, scheme.frameText);
    }
    setPalette(p);
    for (RibbonPage* page : qAsConst(m_pages))
        applyPagePalette(page);
    applyQuickAccessPalette();
    m_applyingScheme = false;
    update();
}

// An empty palette makes the quick access bar inherit the frame colours of this bar again.
void RibbonBar::applyQuickAccessPalette()
{
    // Above the ribbon the bar sits on the frame, below it on a band in the
    // page colours.
    if (m_quickAccessPosition == QuickAccessBarBelow)
        applyPagePalette(m_quickAccessBar);
    else
        m_quickAccessBar->setPalette(QPalette());
}

void RibbonBar::applyPagePalette(QWidget* page)
{
    // The scheme comes from the bar and not from the page, so both follow the same theme.
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    QPalette p;
    p.setColor(QPalette::Window, scheme.pageBottom);
    p.setColor(QPalette::Button, scheme.pageTop);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::WindowText, scheme.text);
        p.setColor(g, QPalette::ButtonText, scheme.text);
    }
    page->setPalette(p);
}

void RibbonBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const Rows r = rows(width());
    // Caption and tab row share one gradient, so no step shows between them. The rest of the bar
    // is filled with the colour the gradient ends in.
    const QRect top(0, 0, width(), r.tabs.bottom() + 1);
    if (scheme.flat) {
        p.fillRect(rect(), scheme.frame);
    } else {
        QLinearGradient g(top.topLeft(), top.bottomLeft());
        g.setColorAt(0, scheme.frame);
        g.setColorAt(1, scheme.frameBottom);
        p.fillRect(top, g);
        p.fillRect(QRect(0, top.bottom() + 1, width(), height() - top.height()), scheme.frameBottom);
    }
    if (!r.bottom.isEmpty()) {
        p.fillRect(r.bottom, scheme.flat ? scheme.pageTop : scheme.pageBottom);
        p.setPen(scheme.border);
        p.drawLine(r.bottom.left(), r.bottom.bottom(), r.bottom.right(), r.bottom.bottom());
    }
    if (m_minimized) {
        p.setPen(scheme.border);
        // Draws into the single pixel that rows() reserves below the tabs when minimized.
        p.drawLine(0, r.tabs.bottom() + 1, width(), r.tabs.bottom() + 1);
    }
    if (m_frameTheme && !r.caption.isEmpty()) {
        const QString title = window()->windowTitle();
        QRect textRect = r.caption;
        if (quickAccessShown() && m_quickAccessPosition == QuickAccessBarAbove) {
            const int used = m_quickAccessBar->geometry().right() + 8;
            const int w = fontMetrics().horizontalAdvance(title);
            // The title is centred in the whole row unless it would run under the quick access
            // bar. At a width of 800, a title of 300 starts at 250; with used = 299 it is centred
            // in the space from 299 on, and shortened if that is too narrow.
            if ((width() - w) / 2 < used)
                textRect.setLeft(used);
        }
        p.setPen(scheme.frameText);
        p.drawText(textRect, Qt::AlignCenter, fontMetrics().elidedText(title, Qt::ElideRight, textRect.width()));
    }
}

} // namespace Qtitan
