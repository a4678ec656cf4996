/*
 * One pass over the items, layoutItems, serves both measuring and placing: heightForWidth runs it
 * without moving anything, setGeometry runs it to place the items, so the height reported and the
 * rows shown follow the same rules. The layout owns its items until takeAt hands one out. A
 * spacing given as zero or more is used as it is; a negative one is looked up through the parent
 * and, failing that, the style.
 */
#include "base/FlowLayout.h"

#include <QApplication>
#include <QWidget>

FlowLayout::FlowLayout(int margin, int hSpacing, int vSpacing)
    : QLayout(), m_hSpacing(hSpacing), m_vSpacing(vSpacing)
{
    setContentsMargins(margin, margin, margin, margin);
}

FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range, which is how callers that walk a QLayout find
    // its end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    // The zero height does no harm, since the pass reads only the position and width of the
    // rectangle.
    return layoutItems(QRect(0, 0, width, 0), true);
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    layoutItems(rect, false);
}

QSize FlowLayout::sizeHint() const
{
    return minimumSize();
}

QSize FlowLayout::minimumSize() const
{
    // Width and height may come from different items: minimums of 80x20 and 50x30 give 80x30
    // before the margins are added.
    QSize size(-1, -1);
    for (const QLayoutItem* item : m_items)
        size = size.expandedTo(item->minimumSize());
    const QMargins m = contentsMargins();
    return size + QSize(m.left() + m.right(), m.top() + m.bottom());
}

int FlowLayout::smartSpacing(QStyle::PixelMetric pm) const
{
    QObject* parent = this->parent();
    if (!parent)
        return -1;
    // A layout's parent is either the widget it is installed on or the layout it is nested in, so
    // what is no widget can be cast to QLayout.
    if (parent->isWidgetType()) {
        auto* pw = static_cast<QWidget*>(parent);
        return pw->style()->pixelMetric(pm, nullptr, pw);
    }
    return static_cast<QLayout*>(parent)->spacing();
}

int FlowLayout::layoutItems(const QRect& rect, bool testOnly) const
{
    const QMargins m = contentsMargins();
    const QRect area = rect.adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    int x = area.x();
    int y = area.y();
    int lineHeight = 0;

    for (QLayoutItem* item : m_items) {
        // A spacer item has no widget of its own; the application style decides for it.
        const QWidget* w = item->widget();
        const QStyle* style = w ? w->style() : QApplication::style();
        int spaceX = m_hSpacing >= 0 ? m_hSpacing : smartSpacing(QStyle::PM_LayoutHorizontalSpacing);
        if (spaceX == -1)
            spaceX = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Horizontal);
        int spaceY = m_vSpacing >= 0 ? m_vSpacing : smartSpacing(QStyle::PM_LayoutVerticalSpacing);
        if (spaceY == -1)
            spaceY = style->layoutSpacing(QSizePolicy::PushButton, QSizePolicy::PushButton, Qt::Vertical);

        const QSize hint = item->sizeHint();
        // A new row when the item would end beyond the area's last column
        // (an item that ends exactly on it still fits).
        if (x + hint.width() > area.x() + area.width() && lineHeight > 0) {
            // The height test keeps an item wider than the area at the start of its row instead of
            // leaving an empty row above it. In an area 100 wide with spacing 10, items 40 wide
            // start at 0 and 50; the third would run from 100 to 140 and wraps.
            x = area.x();
            y += lineHeight + spaceY;
            lineHeight = 0;
        }
        if (!testOnly)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + spaceX;
        lineHeight = qMax(lineHeight, hint.height());
    }
    // y already holds the top margin, so a top margin of 9, rows of 20 and 30 with spacing 6 and a
    // bottom margin of 9 give 74.
    return y + lineHeight - rect.y() + m.bottom();
}
