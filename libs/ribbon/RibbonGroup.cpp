/*
 * Lays out and paints one titled box of commands. Actions, widgets and separators all enter
 * through QWidget::addAction(), which sends an action event at once; actionEvent() turns it into
 * an item, with a button or widget where one is needed. place() computes positions and width from
 * the items without moving anything, sizeHint() uses the width, and relayout() applies the
 * positions and asks the page to place its groups again. Changes that affect size have to end in
 * relayout().
 */
#include "ribbon/RibbonGroup.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QWidgetAction>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonPage.h"
#include "ribbon/RibbonStyle.h"

namespace Qtitan {

namespace {

constexpr int kTop = 3;
constexpr int kSide = 4;
constexpr int kGap = 2;

// Text under the icon, or following the style, makes a large button; the other styles make a small
// one that takes one of three rows.
bool isLargeStyle(Qt::ToolButtonStyle style)
{
    return style == Qt::ToolButtonTextUnderIcon || style == Qt::ToolButtonFollowStyle;
}

// Draws a corner with an arrow towards the bottom right. The colour is fixed in the pixmap, so
// changeEvent() has to build the icon again when the palette changes.
QIcon optionIcon(const QColor& color)
{
    QPixmap pm(10, 10);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(color);
    p.drawLine(1, 1, 6, 1);
    p.drawLine(1, 1, 1, 6);
    p.drawLine(3, 3, 8, 8);
    p.drawLine(8, 5, 8, 8);
    p.drawLine(5, 8, 8, 8);
    return QIcon(pm);
}

} // namespace

RibbonGroup::RibbonGroup(const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_title(title)
    , m_optionAction(new QAction(this))
    , m_optionButton(new QToolButton(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_optionAction->setToolTip(title);
    // The option button is no item of the group: place() only reserves caption width for it, and
    // relayout() puts it in the caption.
    m_optionButton->setDefaultAction(m_optionAction);
    m_optionButton->setAutoRaise(true);
    m_optionButton->setFocusPolicy(Qt::NoFocus);
    m_optionButton->setIconSize(QSize(10, 10));
    m_optionAction->setIcon(optionIcon(OfficeColorScheme::forWidget(this).groupCaptionText));
}

// When the page is itself being destroyed and deletes its children as a plain QWidget, the cast
// gives null and the page is not called.
RibbonGroup::~RibbonGroup()
{
    // A group deleted directly leaves its page's row at once.
    if (auto* page = qobject_cast<RibbonPage*>(parentWidget()))
        page->groupDestroyed(this);
}

QString RibbonGroup::title() const
{
    return m_title;
}

void RibbonGroup::setTitle(const QString& title)
{
    m_title = title;
    m_optionAction->setToolTip(title);
    // The title can be the widest part of the group, so a new one may change the width.
    relayout();
}

QIcon RibbonGroup::icon() const
{
    return m_icon;
}

void RibbonGroup::setIcon(const QIcon& icon)
{
    m_icon = icon;
}

QAction* RibbonGroup::addAction(const QIcon& icon, const QString& text, Qt::ToolButtonStyle style,
                                QMenu* menu, QToolButton::ToolButtonPopupMode mode)
{
    auto* action = new QAction(icon, text, this);
    if (menu)
        action->setMenu(menu);
    // The style and popup mode cannot travel with the action event, so they are left in members
    // that actionEvent() reads while QWidget::addAction() is still running. They are reset
    // afterwards, so an action later added directly gets a large button.
    m_nextStyle = style;
    m_nextMode = mode;
    QWidget::addAction(action);
    m_nextStyle = Qt::ToolButtonTextUnderIcon;
    m_nextMode = QToolButton::MenuButtonPopup;
    return action;
}

QAction* RibbonGroup::addWidget(QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto* action = new QWidgetAction(this);
    // The action takes ownership of the widget. actionEvent() then asks the action for it and
    // makes it a child of the group.
    action->setDefaultWidget(widget);
    QWidget::addAction(action);
    return action;
}

QAction* RibbonGroup::addWidget(const QIcon& icon, const QString& text, QWidget* widget)
{
    if (!widget)
        return nullptr;
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(2, 0, 0, 0);
    row->setSpacing(4);
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel(box);
        const int extent = qRound(16 * RibbonStyle::scaleFor(this));
        iconLabel->setPixmap(icon.pixmap(extent, extent));
        row->addWidget(iconLabel);
    }
    if (!text.isEmpty()) {
        auto* label = new QLabel(text, box);
        // With a buddy, a mnemonic in the label text moves the focus to the widget.
        label->setBuddy(widget);
        row->addWidget(label);
    }
    row->addWidget(widget);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return addWidget(box);
}

QAction* RibbonGroup::addSeparator()
{
    auto* action = new QAction(this);
    // This has to come before the action is added, since actionEvent() would otherwise create a
    // button for it.
    action->setSeparator(true);
    QWidget::addAction(action);
    return action;
}

void RibbonGroup::setOptionButtonVisible(bool visible)
{
    m_optionButton->setVisible(visible);
    relayout();
}

bool RibbonGroup::isOptionButtonVisible() const
{
    // isVisible() would be false as long as the page is not on screen, and place() would then
    // leave no room for the button.
    return !m_optionButton->isHidden();
}

QAction* RibbonGroup::optionButtonAction() const
{
    return m_optionAction;
}

// Null for a separator and for an action that is not in the group.
QWidget* RibbonGroup::widgetForAction(QAction* action) const
{
    const int i = indexOf(action);
    return i < 0 ? nullptr : m_items.at(i).widget;
}

int RibbonGroup::indexOf(QAction* action) const
{
    for (int i = 0; i < m_items.size(); ++i)
        if (m_items.at(i).action == action)
            return i;
    return -1;
}

int RibbonGroup::rowHeight(const QWidget* widget)
{
    const qreal s = RibbonStyle::scaleFor(widget);
    return qMax(qRound(22 * s), widget->fontMetrics().height() + 8);
}

// High enough for three small rows or one large button, whichever needs more. At scale 1 with a 15
// pixel font a row is 23, so three rows need 69, and a large button needs 3 + 32 + 3 + 30 + 3 =
// 71; the result is 71.
int RibbonGroup::contentHeight(const QWidget* widget)
{
    const qreal s = RibbonStyle::scaleFor(widget);
    const int large = 3 + qRound(32 * s) + 3 + 2 * widget->fontMetrics().height() + 3;
    return qMax(3 * rowHeight(widget), large);
}

int RibbonGroup::captionHeight(const QWidget* widget)
{
    return widget->fontMetrics().height() + 5;
}

// Depends only on the widget's font and scale, not on the items, so groups that share both are
// equally high. In the example above it is 3 + 71 + 1 + 20 + 1 = 96.
int RibbonGroup::groupHeight(const QWidget* widget)
{
    return kTop + contentHeight(widget) + 1 + captionHeight(widget) + 1;
}

QRect RibbonGroup::captionRect() const
{
    const int h = captionHeight(this);
    return QRect(1, height() - h - 1, width() - 2, h);
}

// Walks the items from left to right with x as the next free position. Large items take the full
// height; small ones collect in column and are placed together. Items that are hidden or have no
// widget keep a null rectangle, which relayout() takes as a sign to hide the widget.
RibbonGroup::Placement RibbonGroup::place() const
{
    Placement out;
    out.rects.resize(m_items.size());
    const int content = contentHeight(this);
    const int slot = content / 3;
    int x = kSide;
    QVector<int> column;
    bool pendingSeparator = false;
    bool anything = false;

    const auto flushColumn = [&] {
        if (column.isEmpty())
            return;
        int w = 0;
        for (int i : column)
            w = qMax(w, m_items.at(i).widget->sizeHint().width());
        // Small items sit on the three rows of the group, from the top.
        for (int k = 0; k < column.size(); ++k) {
            QWidget* item = m_items.at(column.at(k)).widget;
            const QSize hint = item->sizeHint();
            // An item higher than its row is cut to the row, and a lower one is centred in it.
            // With a content height of 71 the slot is 23, so 22 pixel buttons start at y 3, 26 and
            // 49.
            const int h = qMin(hint.height(), slot);
            const int y = kTop + k * slot + (slot - h) / 2;
            out.rects[column.at(k)] = QRect(x, y, hint.width(), h);
        }
        x += w + kGap;
        column.clear();
    };

    for (int i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items.at(i);
        if (!item.action->isVisible())
            continue;
        if (item.action->isSeparator()) {
            // Small items on either side of a separator must not share a column.
            flushColumn();
            pendingSeparator = anything;
            continue;
        }
        if (!item.widget)
            continue;
        if (pendingSeparator) {
            flushColumn();
            // The line is drawn only once a visible item follows, so none appears at either end.
            // After a 46 pixel item x is 4 + 46 + 2 = 52, the line stands at 53 and the next item
            // starts at 57.
            out.separators.append(x + 1);
            x += 5;
            pendingSeparator = false;
        }
        anything = true;
        if (item.large) {
            flushColumn();
            const int w = item.widget->sizeHint().width();
            out.rects[i] = QRect(x, kTop, w, content);
            x += w + kGap;
        } else {
            column.append(i);
            if (column.size() == 3)
                flushColumn();
        }
    }
    flushColumn();
    // The gap after the last item is taken back before the side margin is added.
    if (anything)
        x -= kGap;
    x += kSide;

    const QFontMetrics fm = fontMetrics();
    const int option = isOptionButtonVisible() ? 16 : 0;
    // The option width counts on both sides, so the centred title stays clear of the button. A 60
    // pixel title with the button needs 60 + 8 + 32 + 4 = 104, which leaves 62 for the text in
    // paintEvent().
    const int captionWidth = fm.horizontalAdvance(m_title) + 2 * kSide + 2 * option + 4;
    out.width = qMax(qMax(x, captionWidth), qRound(40 * RibbonStyle::scaleFor(this)));
    // Centre the commands when the caption is the wider part.
    const int shift = (out.width - x) / 2;
    if (shift > 0) {
        for (QRect& r : out.rects)
            if (!r.isNull())
                r.translate(shift, 0);
        for (int& s : out.separators)
            s += shift;
    }
    return out;
}

QSize RibbonGroup::sizeHint() const
{
    return QSize(place().width, groupHeight(this));
}

QSize RibbonGroup::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonGroup::relayout()
{
    const Placement p = place();
    for (int i = 0; i < m_items.size(); ++i) {
        QWidget* w = m_items.at(i).widget;
        if (!w)
            continue;
        // Visibility is decided here on each pass, so a widget returns when its action becomes
        // visible again.
        if (p.rects.at(i).isNull()) {
            w->hide();
        } else {
            w->setGeometry(p.rects.at(i));
            w->show();
        }
    }
    m_separatorX = p.separators;
    const QRect caption = captionRect();
    m_optionButton->setGeometry(caption.right() - 14, caption.top() + (caption.height() - 14) / 2, 14, 14);
    updateGeometry();
    update();
    // Let the page place its groups again without waiting for the event loop.
    if (QWidget* page = parentWidget()) {
        QEvent request(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(page, &request);
    }
}

void RibbonGroup::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded: {
        Item item;
        item.action = action;
        // A separator falls through both branches and is stored without a widget, so that place()
        // still meets it at its position.
        if (auto* wa = qobject_cast<QWidgetAction*>(action)) {
            item.widget = wa->requestWidget(this);
        } else if (!action->isSeparator()) {
            const bool large = isLargeStyle(m_nextStyle);
            auto* button = new RibbonButton(large ? RibbonButton::Large : RibbonButton::Small, this);
            if (!large)
                button->setToolButtonStyle(m_nextStyle);
            button->setDefaultAction(action);
            // Set after setDefaultAction(), which itself switches a button that gains a menu to
            // MenuButtonPopup.
            button->setPopupMode(m_nextMode);
            item.widget = button;
            item.large = large;
            item.ownedButton = true;
        }
        const int before = event->before() ? indexOf(event->before()) : -1;
        // Without a following action, or with one that is not in the group, the item goes to the
        // end.
        if (before < 0)
            m_items.append(item);
        else
            m_items.insert(before, item);
        break;
    }
    case QEvent::ActionRemoved: {
        const int i = indexOf(action);
        if (i < 0)
            break;
        const Item item = m_items.takeAt(i);
        // A widget from a QWidgetAction goes back to its action; only buttons made here are
        // deleted. While a QWidgetAction is being destroyed the cast already fails, and
        // ownedButton then keeps its widget from being deleted here.
        if (auto* wa = qobject_cast<QWidgetAction*>(action)) {
            if (item.widget)
                wa->releaseWidget(item.widget);
        } else if (item.ownedButton && item.widget) {
            item.widget->hide();
            item.widget->deleteLater();
        }
        break;
    }
    default:
        break;
    }
    // Runs for changed actions too, since a new text, icon or visibility can alter the widths.
    relayout();
}

void RibbonGroup::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void RibbonGroup::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // Item sizes, row heights and the caption all come from font metrics or the style, so the
        // positions are computed again.
        relayout();
        break;
    case QEvent::PaletteChange:
        m_optionAction->setIcon(optionIcon(OfficeColorScheme::forWidget(this).groupCaptionText));
        break;
    default:
        break;
    }
}

void RibbonGroup::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const QRect caption = captionRect();
    const int contentBottom = kTop + contentHeight(this);

    // The flat look has only a line at the right edge, while the other one has a rounded box round
    // the whole group.
    if (scheme.flat) {
        p.setPen(scheme.groupBorder);
        p.drawLine(width() - 1, kTop + 1, width() - 1, height() - 4);
    } else {
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
        QPainterPath outline;
        outline.addRoundedRect(box, 3, 3);
        if (scheme.groupCaption != scheme.pageBottom) {
            p.save();
            // The clip keeps the caption strip inside the rounded lower corners, and restore()
            // removes it before the outline is drawn.
            p.setClipPath(outline);
            p.fillRect(caption.adjusted(0, 1, 0, 2), scheme.groupCaption);
            p.restore();
        }
        p.setPen(scheme.groupBorder);
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
        // A light inner edge gives the box its raised look.
        p.setPen(QColor(255, 255, 255, 120));
        p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 2.5, 2.5);
        // Switched off again so that the separator lines below stay one sharp pixel wide.
        p.setRenderHint(QPainter::Antialiasing, false);
    }

    p.setPen(scheme.groupBorder);
    for (int x : m_separatorX)
        p.drawLine(x, kTop + 3, x, contentBottom - 3);

    const int option = isOptionButtonVisible() ? 16 : 0;
    // Both sides are cut by the option width, matching the caption width in place(). The title is
    // shortened only if the group is narrower than its size hint.
    const QRect textRect = caption.adjusted(kSide + option, 0, -kSide - option, 0);
    p.setPen(isEnabled() ? scheme.groupCaptionText : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.drawText(textRect, Qt::AlignCenter, fontMetrics().elidedText(m_title, Qt::ElideRight, textRect.width()));
}

} // namespace Qtitan
