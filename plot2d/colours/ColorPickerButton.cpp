/*
 * Draws and runs the popup cell that opens the colour dialog. The frame shadow is its whole
 * pressed state: a mouse press or a key sinks it, and release() raises it and emits clicked(). A
 * change of focus raises it too, without a click. Keys it does not use are ignored, so Qt passes
 * them on to the parent popup.
 */
#include "plot2d/colours/ColorPickerButton.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {
bool isColorPickerPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

ColorPickerButton::ColorPickerButton(QWidget* parent)
    : QFrame(parent)
{
    setFrameStyle(StyledPanel);
    setFixedSize(24, 21);
    setFrameRect(QRect(QPoint(2, 2), QPoint(21, 18)));
}

void ColorPickerButton::mousePressEvent(QMouseEvent*)
{
    setFrameShadow(Sunken);
    update();
}

void ColorPickerButton::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() != Qt::NoButton)
        setFocus();
}

void ColorPickerButton::mouseReleaseEvent(QMouseEvent*)
{
    release();
}

void ColorPickerButton::release()
{
    setFrameShadow(Raised);
    // repaint() draws the raised frame at once, before the slots of clicked() run; update() would
    // leave it to a later event.
    repaint();
    emit clicked();
}

void ColorPickerButton::keyPressEvent(QKeyEvent* event)
{
    if (isColorPickerPressKey(event->key())) {
        setFrameShadow(Sunken);
        update();
        return;
    }
    // The arrows and everything else: the popup's.
    event->ignore();
}

void ColorPickerButton::keyReleaseEvent(QKeyEvent* event)
{
    if (isColorPickerPressKey(event->key())) {
        release();
        return;
    }
    event->ignore();
}

void ColorPickerButton::focusInEvent(QFocusEvent* event)
{
    setFrameShadow(Raised);
    update();
    QFrame::focusInEvent(event);
}

void ColorPickerButton::focusOutEvent(QFocusEvent* event)
{
    setFrameShadow(Raised);
    update();
    QFrame::focusOutEvent(event);
}

void ColorPickerButton::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    p.fillRect(contentsRect(), palette().button());
    const QRect r = rect();
    const int offset = frameShadow() == Sunken ? 1 : 0;
    QPen pen(palette().buttonText(), 1);
    p.setPen(pen);
    // At 24 by 21 pixels y is (0 + 20) / 2 = 10 and middle (0 + 23) / 2 = 11, so the dots start at
    // x 7, 11 and 15; pressed, they move one pixel right and down.
    const int y = (r.top() + r.bottom()) / 2 + offset;
    const int middle = (r.left() + r.right()) / 2 + offset;
    for (int x : {middle - 4, middle, middle + 4})
        p.drawRect(x, y, 1, 1);
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(0, 0, width() - 2, height() - 2);
    }
}
