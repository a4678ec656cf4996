/*
 * Draws a button that opens its popup bar on mouse press. The tool button style picks one of two
 * shapes, a text tab or a round button with an icon, and sizeHint and paintEvent both choose
 * through showsText. m_open keeps the button dark while the popup is up: showSystemPopupBar sets
 * it and the popup's aboutToHide signal clears it.
 */
#include "ribbon/RibbonSystemButton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonStyle.h"
#include "ribbon/RibbonSystemPopupBar.h"

namespace Qtitan {

RibbonSystemButton::RibbonSystemButton(QWidget* parent)
    : QToolButton(parent)
    , m_popupBar(new RibbonSystemPopupBar(this))
{
    setToolButtonStyle(Qt::ToolButtonFollowStyle);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    m_popupBar->setOpener(this);
    connect(m_popupBar, &RibbonSystemPopupBar::aboutToHide, this, [this] {
        m_open = false;
        update();
    });
}

RibbonSystemPopupBar* RibbonSystemButton::systemPopupBar() const
{
    return m_popupBar;
}

// Icon-only and follow-style, which the constructor sets, both lead to the round shape.
bool RibbonSystemButton::showsText() const
{
    const Qt::ToolButtonStyle s = toolButtonStyle();
    return s == Qt::ToolButtonTextOnly || s == Qt::ToolButtonTextBesideIcon || s == Qt::ToolButtonTextUnderIcon;
}

void RibbonSystemButton::showSystemPopupBar()
{
    // Set before popup(), so that a hide reported from then on leaves the flag false.
    m_open = true;
    update();
    m_popupBar->popup(mapToGlobal(QPoint(0, height())));
}

QSize RibbonSystemButton::sizeHint() const
{
    const qreal s = RibbonStyle::scaleFor(this);
    // At scale 1 with a font 16 pixels high this is 26. A text 40 wide then gives 72 by 26, or 92
    // with an icon beside it; a text 20 wide would give 52 and is raised to 56. The round form is
    // 40 by 26.
    const int h = qMax(qRound(24 * s), fontMetrics().height() + 10);
    if (showsText()) {
        int w = fontMetrics().horizontalAdvance(RibbonButton::stripMnemonic(text())) + qRound(32 * s);
        if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !icon().isNull())
            w += qRound(20 * s);
        return QSize(qMax(w, qRound(56 * s)), h);
    }
    return QSize(h + qRound(14 * s), h);
}

QSize RibbonSystemButton::minimumSizeHint() const
{
    return sizeHint();
}

void RibbonSystemButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // The base class does not see the left press, so it neither goes into its down state nor
        // emits clicked for it.
        showSystemPopupBar();
        return;
    }
    QToolButton::mousePressEvent(event);
}

void RibbonSystemButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Swallowed to match the press, which the base class never received.
    if (event->button() == Qt::LeftButton)
        return;
    QToolButton::mouseReleaseEvent(event);
}

void RibbonSystemButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const bool hover = underMouse() && isEnabled();
    QColor fill = scheme.systemButton;
    // Being open takes precedence over hover, as the pointer is often still on the button when the
    // popup appears.
    if (m_open)
        fill = fill.darker(115);
    else if (hover)
        fill = fill.lighter(115);
    if (!isEnabled())
        fill.setAlpha(120);

    if (showsText()) {
        // The bottom edge is not inset, so the tab reaches the lower border of the button.
        const QRectF r = QRectF(rect()).adjusted(1.5, 2.5, -1.5, 0);
        const qreal radius = scheme.flat ? 0.0 : 3.0;
        QPainterPath path;
        path.moveTo(r.bottomLeft());
        path.lineTo(r.left(), r.top() + radius);
        // The corner itself is the control point of the curve. In a flat scheme the radius is 0
        // and the corner stays square.
        path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
        path.lineTo(r.right() - radius, r.top());
        path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
        path.lineTo(r.bottomRight());
        path.closeSubpath();
        if (scheme.flat) {
            p.fillPath(path, fill);
        } else {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, fill.lighter(118));
            g.setColorAt(1, fill);
            p.fillPath(path, g);
        }
        QRect textRect = rect().adjusted(0, 2, 0, 0);
        if (toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !icon().isNull()) {
            const int extent = qRound(16 * RibbonStyle::scaleFor(this));
            const int tw = fontMetrics().horizontalAdvance(RibbonButton::stripMnemonic(text()));
            // Centres icon, gap and text as one block: with a width of 100, a text of 40 and an
            // icon of 16, x is 20 and the text starts at 40.
            const int x = (width() - tw - extent - 4) / 2;
            icon().paint(&p, QRect(x, (height() - extent) / 2 + 1, extent, extent));
            textRect.setLeft(x + extent + 4);
            // Must follow setLeft, which keeps the right edge and so changes the width.
            textRect.setWidth(tw + 1);
        }
        p.setPen(scheme.systemButtonText);
        p.drawText(textRect, Qt::AlignCenter, RibbonButton::stripMnemonic(text()));
        return;
    }

    // Round button with the icon.
    const qreal d = qMin(width(), height()) - 2.0;
    // A button of 40 by 26 gives a circle 24 across at (8, 1), with an icon of 17.
    const QRectF orb((width() - d) / 2.0, (height() - d) / 2.0, d, d);
    // The centre lies 30% below the top of the circle, which puts the highlight in its upper part.
    QRadialGradient g(orb.center().x(), orb.top() + d * 0.3, d * 0.75);
    g.setColorAt(0, fill.lighter(160));
    g.setColorAt(0.5, fill.lighter(110));
    g.setColorAt(1, fill.darker(125));
    p.setPen(fill.darker(150));
    p.setBrush(g);
    p.drawEllipse(orb);
    const int extent = qRound(d * 0.7);
    if (!icon().isNull()) {
        icon().paint(&p, QRect(int(orb.center().x() - extent / 2.0), int(orb.center().y() - extent / 2.0), extent, extent),
                     Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    } else {
        // Without an icon the first letter of the text stands in; an empty text leaves the circle
        // blank.
        p.setPen(scheme.systemButtonText);
        p.drawText(orb, Qt::AlignCenter, RibbonButton::stripMnemonic(text()).left(1));
    }
}

} // namespace Qtitan
