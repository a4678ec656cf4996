/*
 * Measures, paints and handles the mouse for the ribbon's four kinds of button, without asking the
 * widget style to draw them. sizeHint() and paintEvent() both start from textLines() and
 * iconExtent() and use matching paddings, so a change to one has to be made in the other. Entering
 * and leaving call fadeHover(), which moves hoverLevel by animation or in one step, and each new
 * level schedules a repaint. A left release inside a popup window takes a separate path that hides
 * the popup before the click is sent.
 */
#include "ribbon/RibbonButton.h"

#include <QAction>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/OfficeStyle.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonToolTip.h"

namespace Qtitan {

namespace {

// Unscaled padding in pixels round the icon, and between icon and caption on a large button.
// RibbonGroup::contentHeight() repeats this 3 as a literal, so the two have to change together.
constexpr int kPad = 3;

QPixmap iconPixmap(const QIcon& icon, int extent, QIcon::Mode mode, QIcon::State state)
{
    QPixmap pm = icon.pixmap(QSize(extent, extent), mode, state);
    // QIcon::pixmap() does not enlarge a small image, so it can return less than was asked for.
    // Such a pixmap is scaled up until its longer side reaches extent: 16 by 12 asked for at 32
    // becomes 32 by 24.
    if (!pm.isNull() && pm.width() < extent && pm.height() < extent)
        pm = pm.scaled(extent, extent, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return pm;
}

// Fills a downward triangle, 6 wide and 3 high, centred on the given point.
void drawArrow(QPainter& p, const QPointF& centre, const QColor& color)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-3, -1.5));
    path.lineTo(centre + QPointF(3, -1.5));
    path.lineTo(centre + QPointF(0, 1.5));
    path.closeSubpath();
    p.fillPath(path, color);
}

} // namespace

RibbonButton::RibbonButton(Kind kind, QWidget* parent)
    : QToolButton(parent)
    , m_kind(kind)
{
    setAutoRaise(true);
    // A click must not take the keyboard focus away from the widget the command is meant to act
    // on.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    switch (kind) {
    case Large:
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        break;
    case Small:
        // Only a default: the owner may switch a small button to icon only or text only, and
        // sizeHint() and paintEvent() follow toolButtonStyle() for this kind.
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        break;
    case Entry:
    case ListEntry:
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // Entries stretch to the width of their column, so the whole row reacts to the mouse.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        break;
    }
}

RibbonButton::Kind RibbonButton::kind() const
{
    return m_kind;
}

// Drops each single '&' and keeps the character after it, while "&&" gives one '&'. "Save &&
// E&xit" becomes "Save & Exit", and a lone '&' at the end disappears.
QString RibbonButton::stripMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&'))
                out += QLatin1Char('&');
            ++i;
            if (i < text.size() && text.at(i) != QLatin1Char('&'))
                out += text.at(i);
            continue;
        }
        out += text.at(i);
    }
    return out;
}

QStringList RibbonButton::textLines() const
{
    const QString caption = stripMnemonic(text());
    if (m_kind != Large || caption.isEmpty())
        return caption.isEmpty() ? QStringList() : QStringList{caption};
    const QFontMetrics fm = fontMetrics();
    const int wide = qRound(56 * RibbonStyle::scaleFor(this));
    // A caption that fits, or that has no space, stays on one line however long it is. Past this
    // test there is at least one space, so best is always set by the loop below.
    if (fm.horizontalAdvance(caption) <= wide || !caption.contains(QLatin1Char(' ')))
        return {caption};
    // Break at the space that keeps the wider of the two lines narrowest.
    int best = -1;
    int bestWidth = 0;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char(' '))
            continue;
        // At 10 pixels a character, "Format Painter Tool" gives 120 for the first space (the wider
        // half is "Painter Tool") and 140 for the second, so it breaks after "Format". On a tie
        // the earlier space wins.
        const int w = qMax(fm.horizontalAdvance(caption.left(i)), fm.horizontalAdvance(caption.mid(i + 1)));
        if (best < 0 || w < bestWidth) {
            best = i;
            bestWidth = w;
        }
    }
    return {caption.left(best), caption.mid(best + 1)};
}

int RibbonButton::iconExtent() const
{
    const qreal s = RibbonStyle::scaleFor(this);
    return qRound(((m_kind == Large || m_kind == Entry) ? 32 : 16) * s);
}

QSize RibbonButton::sizeHint() const
{
    // Polishing can change the font, so it has to happen before anything is measured.
    ensurePolished();
    const QFontMetrics fm = fontMetrics();
    const int ext = iconExtent();
    const bool arrow = menu() != nullptr;
    const QStringList lines = textLines();
    int textWidth = 0;
    for (const QString& l : lines)
        textWidth = qMax(textWidth, fm.horizontalAdvance(l));
    switch (m_kind) {
    case Large: {
        // The 10 extra pixels are for an arrow beside the second line. With a shorter caption the
        // arrow goes on the empty second line and needs no extra width.
        const int w = qMax(ext + 2 * kPad + 6, textWidth + 2 * kPad + 6 + (arrow && lines.size() > 1 ? 10 : 0));
        // Two text lines are reserved even for a one-line caption, so that large buttons with the
        // same font and scale are equally high and their icons line up.
        const int h = kPad + ext + kPad + 2 * fm.height() + kPad;
        return {qMax(w, qRound(40 * RibbonStyle::scaleFor(this))), h};
    }
    case Small: {
        const bool showIcon = toolButtonStyle() != Qt::ToolButtonTextOnly && !icon().isNull();
        const bool showText = toolButtonStyle() != Qt::ToolButtonIconOnly && textWidth > 0;
        int w = 2 * kPad;
        if (showIcon)
            w += ext;
        if (showText)
            w += (showIcon ? 4 : 2) + textWidth + 2;
        if (arrow)
            w += 10;
        const int h = qMax(ext + 2 * kPad, fm.height() + 2 * kPad);
        // The width is never below the height, which keeps an icon-only button at least square.
        // With a 16 pixel icon and a 15 pixel font that is 22 by 22, or 32 by 22 with a menu
        // arrow.
        return {qMax(w, h), h};
    }
    case Entry:
        // The last 16 pixels leave room for the sub-page arrow whether or not it is shown, so
        // setSubPageIndicator() only has to repaint.
        return {2 * kPad + 4 + ext + 10 + textWidth + 16, ext + 2 * kPad + 4};
    case ListEntry:
        return {textWidth + 20, fm.height() + 2 * kPad + 4};
    }
    return QToolButton::sizeHint();
}

QSize RibbonButton::minimumSizeHint() const
{
    // The same as sizeHint(), so that a layout does not squeeze a button until its caption is cut.
    return sizeHint();
}

qreal RibbonButton::hoverLevel() const
{
    return m_hover;
}

// Written by the animation on every step; the repaint requested here is what makes the fade
// visible.
void RibbonButton::setHoverLevel(qreal level)
{
    m_hover = level;
    update();
}

void RibbonButton::setClosesPopup(bool closes)
{
    m_closesPopup = closes;
}

bool RibbonButton::closesPopup() const
{
    return m_closesPopup;
}

void RibbonButton::setSubPageIndicator(bool shown)
{
    m_subPageIndicator = shown;
    update();
}

void RibbonButton::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget* top = window();
    // Buttons with a menu, buttons outside a popup and releases that do not complete a click go to
    // QToolButton as usual.
    if (m_closesPopup && top != this && top->windowType() == Qt::Popup && event->button() == Qt::LeftButton
        && isDown() && hitButton(event->pos()) && !menu()) {
        // Close the popup first, so that a dialog the command opens is not
        // stacked under it, then click as usual.
        QPointer<RibbonButton> guard(this);
        // The button is raised before hiding so that it does not keep its pressed look. click()
        // then sends the signals, and returning here keeps the base class from sending a second
        // click.
        setDown(false);
        top->hide();
        if (guard)
            click();
        return;
    }
    QToolButton::mouseReleaseEvent(event);
}

void RibbonButton::fadeHover(bool in)
{
    const auto* office = qobject_cast<const OfficeStyle*>(style());
    const qreal target = in ? 1.0 : 0.0;
    // Without an OfficeStyle that has animation on, the level jumps straight to its end value. A
    // fade still running is stopped first, or its next step would overwrite that value.
    if (!office || !office->isAnimationEnabled()) {
        if (m_animation)
            m_animation->stop();
        setHoverLevel(target);
        return;
    }
    if (!m_animation) {
        m_animation = new QPropertyAnimation(this, "hoverLevel", this);
        m_animation->setDuration(150);
    }
    m_animation->stop();
    // Starting from the current level avoids a jump when the mouse turns back halfway: a fade-in
    // left at 0.4 goes from 0.4 down to 0.
    m_animation->setStartValue(m_hover);
    m_animation->setEndValue(target);
    m_animation->start();
}

void RibbonButton::enterEvent(QEvent* event)
{
    QToolButton::enterEvent(event);
    fadeHover(true);
}

void RibbonButton::leaveEvent(QEvent* event)
{
    QToolButton::leaveEvent(event);
    fadeHover(false);
}

bool RibbonButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QString title;
        QString description;
        if (QAction* a = defaultAction()) {
            title = stripMnemonic(a->text());
            description = a->toolTip();
            // An action "&Save" with the shortcut Ctrl+S gets the title "Save (Ctrl+S)" where
            // native shortcut text is written that way. Buttons without a default action, such as
            // those of RibbonEntryList, show no shortcut.
            if (!a->shortcut().isEmpty())
                title += QStringLiteral(" (") + a->shortcut().toString(QKeySequence::NativeText) + QLatin1Char(')');
        } else {
            title = stripMnemonic(text());
            description = toolTip();
        }
        // An action without a tool tip of its own returns its text instead, which would only
        // repeat the title.
        if (description == stripMnemonic(text()))
            description.clear();
        if (title.isEmpty() && description.isEmpty())
            return QToolButton::event(event);
        RibbonToolTip::showText(help->globalPos(), title, description, this);
        return true;
    }
    return QToolButton::event(event);
}

void RibbonButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    // Half a pixel inwards puts the one-pixel border on pixel centres, so antialiasing does not
    // blur it over two rows.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal radius = scheme.flat ? 0.0 : 2.5;
    const bool enabled = isEnabled();

    if (enabled) {
        // During a fade the animated level counts. Otherwise a button under the mouse is fully
        // lit, whatever level was stored last.
        const qreal hover = (m_animation && m_animation->state() == QAbstractAnimation::Running)
                                ? m_hover
                                : (underMouse() ? 1.0 : m_hover);
        // Pressed wins over checked, and checked over hover. A disabled button gets no background
        // at all, even when checked.
        if (isDown()) {
            p.setPen(scheme.pressedBorder);
            p.setBrush(scheme.pressed);
            p.drawRoundedRect(frame, radius, radius);
        } else if (isChecked()) {
            p.setPen(scheme.pressedBorder);
            p.setBrush(hover > 0.5 ? scheme.pressed : scheme.checked);
            p.drawRoundedRect(frame, radius, radius);
        } else if (hover > 0.0) {
            p.setOpacity(hover);
            QLinearGradient g(frame.topLeft(), frame.bottomLeft());
            g.setColorAt(0, scheme.hoverTop);
            g.setColorAt(1, scheme.hoverBottom);
            p.setPen(scheme.hoverBorder);
            p.setBrush(g);
            p.drawRoundedRect(frame, radius, radius);
            // Back to full opacity, or the icon and caption would fade along with the background.
            p.setOpacity(1.0);
        }
    }

    const QIcon::Mode mode = enabled ? QIcon::Normal : QIcon::Disabled;
    const QIcon::State state = isChecked() ? QIcon::On : QIcon::Off;
    const int extent = iconExtent();
    const QPixmap pm = icon().isNull() ? QPixmap() : iconPixmap(icon(), extent, mode, state);
    // The Active group is used even in an inactive window, so captions do not change colour when
    // the window loses focus.
    const QColor textColor = palette().color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
    p.setPen(textColor);
    const QFontMetrics fm = fontMetrics();
    const QStringList lines = textLines();
    const bool arrow = menu() != nullptr;

    switch (m_kind) {
    case Large: {
        if (!pm.isNull()) {
            // The pixmap may hold more than one device pixel per unit; dividing by the ratio gives
            // the size it takes up on the widget, which is what has to be centred.
            const QSize s = pm.size() / pm.devicePixelRatio();
            p.drawPixmap(QPoint((width() - s.width()) / 2, kPad + (extent - s.height()) / 2), pm);
        }
        int y = kPad + extent + kPad;
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines.at(i);
            const int lw = fm.horizontalAdvance(line);
            int x = (width() - lw) / 2;
            // The last of two lines moves left by 5, half of the 10 pixels kept for the arrow, so
            // that text and arrow together look centred.
            if (arrow && i == lines.size() - 1 && lines.size() > 1)
                x -= 5;
            p.drawText(QRect(x, y, lw + 1, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, line);
            if (arrow && i == lines.size() - 1 && lines.size() > 1)
                drawArrow(p, QPointF(x + lw + 6, y + fm.height() / 2.0), textColor);
            y += fm.height();
        }
        // With one line y now stands on the empty second line, and the arrow goes there.
        if (arrow && lines.size() <= 1)
            drawArrow(p, QPointF(width() / 2.0, y + fm.height() / 2.0), textColor);
        break;
    }
    case Small: {
        int x = kPad;
        const bool showIcon = toolButtonStyle() != Qt::ToolButtonTextOnly && !pm.isNull();
        if (showIcon) {
            const QSize s = pm.size() / pm.devicePixelRatio();
            p.drawPixmap(QPoint(x + (extent - s.width()) / 2, (height() - s.height()) / 2), pm);
            // The same 4 pixels after the icon, or 2 without one, as in sizeHint().
            x += extent + 4;
        } else {
            x += 2;
        }
        if (toolButtonStyle() != Qt::ToolButtonIconOnly && !lines.isEmpty())
            p.drawText(QRect(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, lines.first());
        if (arrow)
            drawArrow(p, QPointF(width() - 7, height() / 2.0), textColor);
        break;
    }
    case Entry: {
        const int x = kPad + 4;
        if (!pm.isNull()) {
            const QSize s = pm.size() / pm.devicePixelRatio();
            p.drawPixmap(QPoint(x + (extent - s.width()) / 2, (height() - s.height()) / 2), pm);
        }
        const int tx = x + extent + 10;
        if (!lines.isEmpty())
            p.drawText(QRect(tx, 0, width() - tx - 4, height()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(lines.first(), Qt::ElideRight, width() - tx - 4));
        if (m_subPageIndicator) {
            QPainterPath path;
            const QPointF c(width() - 10, height() / 2.0);
            path.moveTo(c + QPointF(-2, -4));
            path.lineTo(c + QPointF(2, 0));
            path.lineTo(c + QPointF(-2, 4));
            path.closeSubpath();
            p.fillPath(path, textColor);
        }
        break;
    }
    case ListEntry:
        // Shortening in the middle keeps both the start and the end of a long text readable.
        if (!lines.isEmpty())
            p.drawText(QRect(10, 0, width() - 14, height()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(lines.first(), Qt::ElideMiddle, width() - 14));
        break;
    }
}

} // namespace Qtitan
