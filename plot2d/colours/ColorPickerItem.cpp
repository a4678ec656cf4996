/*
 * Shows one colour and reports a mouse release on it. Pressing or dragging only moves the focus
 * here; the release marks the cell and emits selected(), and the popup then clears the mark of the
 * other cells.
 */
#include "plot2d/colours/ColorPickerItem.h"

#include <QMouseEvent>
#include <QPainter>

ColorPickerItem::ColorPickerItem(const QColor& color, const QString& text, QWidget* parent)
    : QFrame(parent), m_color(color), m_text(text)
{
    setToolTip(m_text);
    setFixedWidth(24);
    setFixedHeight(21);
}

void ColorPickerItem::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ColorPickerItem::setColor(const QColor& color, const QString& text)
{
    m_color = color;
    m_text = text;
    setToolTip(m_text);
    update();
}

void ColorPickerItem::mousePressEvent(QMouseEvent*)
{
    setFocus();
    update();
}

void ColorPickerItem::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton) {
        setFocus();
        update();
    }
}

void ColorPickerItem::mouseReleaseEvent(QMouseEvent*)
{
    m_selected = true;
    emit selected();
}

void ColorPickerItem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    // The frames are nested so that both marks can show at once: the focus frame starts at 0, the
    // gray selection frame at 1 and the swatch's own at 3.
    if (m_selected) {
        p.setPen(QPen(Qt::gray, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(1, 1, w - 5, h - 5);
    }
    p.setPen(QPen(Qt::black, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(3, 3, w - 9, h - 9);
    p.fillRect(QRect(QPoint(4, 4), QPoint(w - 6, h - 6)), m_color);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(0, 0, w - 3, h - 3);
    }
}
