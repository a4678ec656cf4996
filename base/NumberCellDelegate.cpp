/*
 * Floating-point cells are drawn in a form fitted to the cell. QItemDelegate::paint hands
 * drawDisplay only a text, so paint first keeps the raw number in mutable members, and drawDisplay
 * formats that number anew in place of the text it receives. sizeHint does not use this state and
 * measures the full form.
 */
#include "base/NumberCellDelegate.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

#include <algorithm>

#include "base/FittedNumberText.h"

NumberCellDelegate::NumberCellDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

namespace {

bool isCellNumber(const QVariant& value)
{
    // Integers and texts that look like numbers do not count and keep the base class's drawing.
    const int type = value.userType();
    return type == QMetaType::Double || type == QMetaType::Float;
}

} // namespace

int NumberCellDelegate::textMargin(const QStyleOptionViewItem& option)
{
    // The same text margins as the item delegate leaves on either side.
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

QSize NumberCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QItemDelegate::sizeHint(option, index);
    const QVariant value = index.data(Qt::DisplayRole);
    if (isCellNumber(value)) {
        const QString full = FittedNumberText::full(value.toDouble(), option.locale);
        // A text 50 wide with a margin of 3 asks for 50 + 6 + 2 = 58. drawDisplay takes the
        // margins off again and has 52 left, so the full form fits.
        size.setWidth(std::max(size.width(), QFontMetrics(option.font).horizontalAdvance(full)
                                                 + 2 * textMargin(option) + 2));
    }
    return size;
}

void NumberCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::DisplayRole);
    m_painting = isCellNumber(value);
    if (m_painting)
        m_value = value.toDouble();
    QItemDelegate::paint(painter, option, index);
    // Outside paint() the stored number belongs to no cell, and drawDisplay must use the text it
    // is given.
    m_painting = false;
}

void NumberCellDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QString& text) const
{
    if (!m_painting || text.isEmpty()) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    const int width = rect.width() - 2 * textMargin(option);
    QItemDelegate::drawDisplay(painter, option, rect,
                               FittedNumberText::fitted(m_value, QFontMetrics(option.font), width, option.locale));
}
