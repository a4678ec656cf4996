/*
 * Places a row of groups by hand, without a QLayout, and scrolls it sideways when it is wider than
 * the page. Adding, removing, showing, hiding or resizing a group, or resizing the page, leads to
 * arrangeGroups, which clamps the scroll offset and sets all positions. Visibility has two paths:
 * setVisible records what the caller wants and tells the bar, while showInBar does the actual
 * showing and hiding.
 */
#include "ribbon/RibbonPage.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonBar.h"
#include "ribbon/RibbonGroup.h"

namespace Qtitan {

namespace {
constexpr int kMargin = 3;
constexpr int kSpacing = 2;
constexpr int kScrollButton = 14;
} // namespace

RibbonPage::RibbonPage(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_scrollLeft(new QToolButton(this))
    , m_scrollRight(new QToolButton(this))
{
    m_scrollLeft->setArrowType(Qt::LeftArrow);
    m_scrollRight->setArrowType(Qt::RightArrow);
    for (QToolButton* b : {m_scrollLeft, m_scrollRight}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        b->hide();
    }
    connect(m_scrollLeft, &QToolButton::clicked, this, [this] { scrollBy(-120); });
    connect(m_scrollRight, &QToolButton::clicked, this, [this] { scrollBy(120); });
}

RibbonPage::~RibbonPage()
{
    // Set first, so that addGroup, arrangeGroups and groupDestroyed do nothing if they are called
    // during the teardown.
    m_destroying = true;
    if (m_bar)
        m_bar->pageDestroyed(this);
    // Groups go first, while this is still a whole page.
    const QList<RibbonGroup*> groups = liveGroups();
    m_groups.clear();
    qDeleteAll(groups);
}

QString RibbonPage::title() const
{
    return m_title;
}

void RibbonPage::setTitle(const QString& title)
{
    m_title = title;
    if (m_bar)
        m_bar->pageChanged(this);
}

RibbonGroup* RibbonPage::addGroup(const QString& title)
{
    if (m_destroying)
        return nullptr;
    auto* group = new RibbonGroup(title, this);
    group->installEventFilter(this);
    m_groups.append(group);
    // Until it is shown, a new child counts as hidden and the row would skip it.
    group->show();
    arrangeGroups();
    return group;
}

RibbonGroup* RibbonPage::addGroup(const QIcon& icon, const QString& title)
{
    RibbonGroup* group = addGroup(title);
    if (group)
        group->setIcon(icon);
    return group;
}

void RibbonPage::removeGroup(RibbonGroup* group)
{
    if (!group)
        return;
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i) == group) {
            m_groups.removeAt(i);
            // The filter goes before hide(), so that the hide event does not arrange the row an
            // extra time.
            group->removeEventFilter(this);
            group->hide();
            group->deleteLater();
            arrangeGroups();
            return;
        }
    }
}

// Takes a dying group off the list while its QPointer still holds it; one that removeGroup has
// already taken off matches nothing here.
void RibbonPage::groupDestroyed(RibbonGroup* group)
{
    if (m_destroying)
        return;
    for (int i = 0; i < m_groups.size(); ++i) {
        if (m_groups.at(i) == group) {
            m_groups.removeAt(i);
            group->removeEventFilter(this);
            arrangeGroups();
            return;
        }
    }
}

QList<RibbonGroup*> RibbonPage::liveGroups() const
{
    QList<RibbonGroup*> out;
    for (const QPointer<RibbonGroup>& g : m_groups)
        if (g)
            out.append(g.data());
    return out;
}

int RibbonPage::groupCount() const
{
    return liveGroups().size();
}

RibbonGroup* RibbonPage::getGroup(int index) const
{
    const QList<RibbonGroup*> groups = liveGroups();
    return index >= 0 && index < groups.size() ? groups.at(index) : nullptr;
}

bool RibbonPage::isPageVisible() const
{
    return m_pageVisible;
}

void RibbonPage::setVisible(bool visible)
{
    // Calls that arrive while showInBar is at work act on the widget alone and leave the recorded
    // wish untouched.
    if (m_barShowing) {
        QWidget::setVisible(visible);
        return;
    }
    // With neither a bar nor a parent only the wish is stored, since showing the page would open a
    // window.
    m_pageVisible = visible;
    if (m_bar) {
        m_bar->pageVisibilityChanged(this);
    } else if (parentWidget()) {
        // A page placed in some other widget behaves as a plain widget.
        QWidget::setVisible(visible);
    }
}

RibbonBar* RibbonPage::ribbonBar() const
{
    return m_bar;
}

void RibbonPage::attachToBar(RibbonBar* bar)
{
    m_bar = bar;
}

void RibbonPage::showInBar(bool shown)
{
    m_barShowing = true;
    QWidget::setVisible(shown);
    m_barShowing = false;
    if (shown)
        arrangeGroups();
}

// Three shown groups of 100, 80 and 60 pixels give 6 + 240 + 4 = 250. The test is isHidden() and
// not isVisible(), because the latter is false for every group while the page itself is hidden.
int RibbonPage::groupsWidth() const
{
    int x = 0;
    int n = 0;
    for (RibbonGroup* g : liveGroups()) {
        if (g->isHidden())
            continue;
        x += g->sizeHint().width();
        ++n;
    }
    return 2 * kMargin + x + (n > 1 ? (n - 1) * kSpacing : 0);
}

QSize RibbonPage::sizeHint() const
{
    return QSize(groupsWidth(), RibbonGroup::groupHeight(this) + 2 * kMargin);
}

QSize RibbonPage::minimumSizeHint() const
{
    // The zero width lets the page become narrower than its groups; the scroll arrows then reach
    // the rest.
    return QSize(0, RibbonGroup::groupHeight(this) + 2 * kMargin);
}

void RibbonPage::scrollBy(int dx)
{
    m_scroll += dx;
    arrangeGroups();
}

void RibbonPage::arrangeGroups()
{
    // The flag keeps events raised by the moves below from starting a nested pass.
    if (m_arranging || m_destroying)
        return;
    m_arranging = true;
    const int total = groupsWidth();
    const int overflow = qMax(0, total - width());
    // With 420 pixels of groups on a page 300 wide, overflow is 120: a scroll of 150 is cut to
    // 120, the row starts at 3 - 120 = -117, and only the left arrow shows.
    m_scroll = qBound(0, m_scroll, overflow);
    const int h = RibbonGroup::groupHeight(this);
    int x = kMargin - m_scroll;
    for (RibbonGroup* g : liveGroups()) {
        if (g->isHidden())
            continue;
        const int w = g->sizeHint().width();
        g->setGeometry(x, kMargin, w, h);
        x += w + kSpacing;
    }
    m_scrollLeft->setGeometry(0, kMargin, kScrollButton, h);
    m_scrollRight->setGeometry(width() - kScrollButton, kMargin, kScrollButton, h);
    m_scrollLeft->setVisible(m_scroll > 0);
    m_scrollRight->setVisible(m_scroll < overflow);
    // A group added later is stacked above the arrows and would cover them without this.
    m_scrollLeft->raise();
    m_scrollRight->raise();
    m_arranging = false;
    updateGeometry();
}

bool RibbonPage::event(QEvent* event)
{
    // Arrives after a group's size hint changes; as the page has no layout, the row has to be
    // redone here.
    if (event->type() == QEvent::LayoutRequest)
        arrangeGroups();
    return QWidget::event(event);
}

bool RibbonPage::eventFilter(QObject* watched, QEvent* event)
{
    // These two report a group's own show or hide even while the page is hidden. The event still
    // goes on to the group.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
        arrangeGroups();
    return QWidget::eventFilter(watched, event);
}

void RibbonPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeGroups();
}

void RibbonPage::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && m_bar)
        m_bar->pageChanged(this);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        arrangeGroups();
}

void RibbonPage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const QRect r = rect();
    if (scheme.flat) {
        p.fillRect(r, scheme.pageTop);
    } else {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, scheme.pageTop);
        g.setColorAt(0.8, scheme.pageBottom);
        g.setColorAt(1, scheme.pageBottom.darker(103));
        p.fillRect(r, g);
    }
    p.setPen(scheme.border);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

} // namespace Qtitan
