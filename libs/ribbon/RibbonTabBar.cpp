/*
 * Lays out, paints and hit-tests a row of tabs held in one vector, whose positions are the indices
 * used throughout. Painting and mouse handling both go through tabRect(), so what is drawn and
 * what can be clicked agree. A click is reported by signal and does not change the selection: the
 * owner answers with setCurrentIndex(). Changes that affect a tab's width or visibility also call
 * updateGeometry(), so that the layout asks for the size again.
 */
#include "ribbon/RibbonTabBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "ribbon/OfficeColorScheme.h"
#include "ribbon/RibbonButton.h"
#include "ribbon/RibbonStyle.h"

namespace Qtitan {

RibbonTabBar::RibbonTabBar(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, move events arrive with a button held down and not otherwise, and tabs
    // would not light up under the pointer.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

bool RibbonTabBar::valid(int index) const
{
    return index >= 0 && index < m_tabs.size();
}

int RibbonTabBar::count() const
{
    return m_tabs.size();
}

int RibbonTabBar::addTab(const QString& text)
{
    Tab t;
    t.text = text;
    m_tabs.append(t);
    updateGeometry();
    update();
    return m_tabs.size() - 1;
}

void RibbonTabBar::removeTab(int index)
{
    if (!valid(index))
        return;
    m_tabs.removeAt(index);
    // Keeps the selection on the same tab: with tab 3 current, removing tab 1 makes it tab 2.
    // Removing the current tab itself leaves no selection (-1) and sends no signal, so the caller
    // has to choose the next one.
    if (m_current == index)
        m_current = -1;
    else if (m_current > index)
        --m_current;
    // The hover index may now name a different tab; the next mouse move works it out afresh.
    m_hover = -1;
    updateGeometry();
    update();
}

QString RibbonTabBar::tabText(int index) const
{
    return valid(index) ? m_tabs.at(index).text : QString();
}

void RibbonTabBar::setTabText(int index, const QString& text)
{
    if (!valid(index))
        return;
    m_tabs[index].text = text;
    updateGeometry();
    update();
}

bool RibbonTabBar::isTabVisible(int index) const
{
    return valid(index) && m_tabs.at(index).visible;
}

void RibbonTabBar::setTabVisible(int index, bool visible)
{
    if (!valid(index))
        return;
    m_tabs[index].visible = visible;
    updateGeometry();
    update();
}

bool RibbonTabBar::isTabEnabled(int index) const
{
    return valid(index) && m_tabs.at(index).enabled;
}

void RibbonTabBar::setTabEnabled(int index, bool enabled)
{
    if (!valid(index))
        return;
    m_tabs[index].enabled = enabled;
    update();
}

int RibbonTabBar::currentIndex() const
{
    return m_current;
}

void RibbonTabBar::setCurrentIndex(int index)
{
    // An index out of range clears the selection, and no signal is sent.
    m_current = valid(index) ? index : -1;
    update();
}

void RibbonTabBar::setSelectionShown(bool shown)
{
    m_selectionShown = shown;
    update();
}

bool RibbonTabBar::isSelectionShown() const
{
    return m_selectionShown;
}

// Text width plus padding, with a lower limit. At scale 1 a text of 40 pixels gives 66, while one
// of 10 gives 44 and not 36. The index is not checked here, so callers must pass a valid one.
int RibbonTabBar::tabWidth(int index) const
{
    const QString text = RibbonButton::stripMnemonic(m_tabs.at(index).text);
    const qreal s = RibbonStyle::scaleFor(this);
    return qMax(qRound(44 * s), fontMetrics().horizontalAdvance(text) + qRound(26 * s));
}

QRect RibbonTabBar::tabRect(int index) const
{
    if (!valid(index) || !m_tabs.at(index).visible)
        return QRect();
    // Visible tabs stand one pixel apart after a margin of 2. After a first tab 66 wide, the
    // second starts at 2 + 66 + 1 = 69. sizeHint() adds up the same steps and must change together
    // with them.
    int x = 2;
    for (int i = 0; i < index; ++i)
        if (m_tabs.at(i).visible)
            x += tabWidth(i) + 1;
    return QRect(x, 0, tabWidth(index), height());
}

int RibbonTabBar::tabAt(const QPoint& pos) const
{
    // A hidden tab has an empty rectangle, which contains no point, so it cannot be hit; the gaps
    // between tabs give -1 as well.
    for (int i = 0; i < m_tabs.size(); ++i)
        if (tabRect(i).contains(pos))
            return i;
    return -1;
}

QStringList RibbonTabBar::visibleTabTexts() const
{
    QStringList out;
    for (const Tab& t : m_tabs)
        if (t.visible)
            out.append(RibbonButton::stripMnemonic(t.text));
    return out;
}

QSize RibbonTabBar::sizeHint() const
{
    int w = 4;
    for (int i = 0; i < m_tabs.size(); ++i)
        if (m_tabs.at(i).visible)
            w += tabWidth(i) + 1;
    const int h = qMax(qRound(24 * RibbonStyle::scaleFor(this)), fontMetrics().height() + 10);
    return QSize(w, h);
}

QSize RibbonTabBar::minimumSizeHint() const
{
    // A minimum width of 0 lets the layout make the row narrower than its tabs; the height is not
    // given up.
    return QSize(0, sizeHint().height());
}

void RibbonTabBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int i = tabAt(event->pos());
    if (i >= 0 && m_tabs.at(i).enabled)
        emit tabClicked(i);
}

// Qt delivers the first press of a double click as an ordinary press, so tabClicked has gone out
// before tabDoubleClicked does.
void RibbonTabBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    const int i = tabAt(event->pos());
    if (i >= 0 && m_tabs.at(i).enabled)
        emit tabDoubleClicked(i);
}

void RibbonTabBar::mouseMoveEvent(QMouseEvent* event)
{
    const int i = tabAt(event->pos());
    if (i != m_hover) {
        m_hover = i;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void RibbonTabBar::leaveEvent(QEvent* event)
{
    m_hover = -1;
    update();
    QWidget::leaveEvent(event);
}

void RibbonTabBar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const OfficeColorScheme scheme = OfficeColorScheme::forWidget(this);
    const qreal radius = scheme.flat ? 0.0 : 3.0;
    for (int i = 0; i < m_tabs.size(); ++i) {
        const QRect r = tabRect(i);
        if (r.isEmpty())
            continue;
        const bool selected = i == m_current && m_selectionShown;
        const QRectF body = QRectF(r).adjusted(0.5, 2.5, -0.5, 0);
        QPainterPath path;
        // The outline runs from bottom left over the top to bottom right and is left open, so
        // drawing it puts no line between the tab and the page below it. With a radius of 0 the
        // curves shrink to square corners.
        path.moveTo(body.bottomLeft());
        path.lineTo(body.left(), body.top() + radius);
        path.quadTo(body.topLeft(), QPointF(body.left() + radius, body.top()));
        path.lineTo(body.right() - radius, body.top());
        path.quadTo(body.topRight(), QPointF(body.right(), body.top() + radius));
        path.lineTo(body.bottomRight());
        if (selected) {
            p.fillPath(path, scheme.tabSelected);
            p.setPen(scheme.border);
            p.drawPath(path);
        } else if (i == m_hover && m_tabs.at(i).enabled) {
            QColor fill = scheme.tabHover;
            p.fillPath(path, fill);
            if (!scheme.flat) {
                QColor edge = scheme.border;
                edge.setAlpha(110);
                p.setPen(edge);
                p.drawPath(path);
            }
        }
        QColor textColor = selected ? scheme.tabSelectedText : scheme.frameText;
        if (!m_tabs.at(i).enabled)
            textColor.setAlpha(110);
        p.setPen(textColor);
        p.drawText(r.adjusted(0, 2, 0, 0), Qt::AlignCenter, RibbonButton::stripMnemonic(m_tabs.at(i).text));
    }
}

} // namespace Qtitan
