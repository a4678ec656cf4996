/*
 * Ties a checkable button to its popup. Checking the button places and shows the popup; a colour
 * chosen there comes back through setCurrentColor(), the way that code sets it too. When the popup
 * hides, popupClosed() unchecks the button so that the next click opens it again. The swatch icon
 * is drawn late: a new colour just sets m_dirty, and paintEvent() does the rest.
 */
#include "plot2d/colours/QtColorPicker.h"

#include "plot2d/colours/ColorPickerItem.h"
#include "plot2d/colours/ColorPickerPopup.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyle>

QtColorPicker::QtColorPicker(QWidget* parent, int columns, bool enableColorDialog)
    : QPushButton(parent), m_withColorDialog(enableColorDialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoDefault(false);
    setAutoFillBackground(true);
    setCheckable(true);
    setText(tr("Black"));

    m_popup = new ColorPickerPopup(columns, m_withColorDialog, this);
    connect(m_popup, &ColorPickerPopup::selected, this, &QtColorPicker::setCurrentColor);
    connect(m_popup, &ColorPickerPopup::hid, this, &QtColorPicker::popupClosed);
    connect(this, &QPushButton::toggled, this, &QtColorPicker::buttonPressed);
}

void QtColorPicker::addColor(const QColor& color, const QString& text, int index)
{
    if (!m_firstInserted) {
        m_color = color;
        setText(text);
        m_dirty = true;
        m_firstInserted = true;
    }
    m_popup->addColor(color, text, index);
}

void QtColorPicker::setCurrentColor(const QColor& col)
{
    // Also ends the loop when a slot of colorChanged() sets the same colour again.
    if (col == m_color || !col.isValid())
        return;
    ColorPickerItem* item = m_popup->findItem(col);
    if (!item) {
        addColor(col, tr("Custom"));
        item = m_popup->findItem(col);
        if (!item)
            return;
    }
    m_color = col;
    setText(item->text());
    m_dirty = true;
    m_popup->hide();
    repaint();
    item->setSelected(true);
    emit colorChanged(col);
}

void QtColorPicker::buttonPressed(bool toggled)
{
    if (!toggled)
        return;
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect desktop = s ? s->virtualGeometry() : QRect();
    QPoint pos = mapToGlobal(rect().bottomLeft());
    if (!desktop.isEmpty()) {
        pos.setX(qMax(pos.x(), desktop.left()));
        pos.setY(qMax(pos.y(), desktop.top()));
        const QSize hint = m_popup->sizeHint();
        // With a desktop 1920 wide from 0 and a popup 120 wide, one at x 1850 would end at 1970,
        // so it moves to 1920 - 120 = 1800.
        if (pos.x() + hint.width() > desktop.left() + desktop.width())
            pos.setX(desktop.left() + desktop.width() - hint.width());
        if (pos.y() + hint.height() > desktop.bottom())
            pos.setY(desktop.bottom() - hint.height());
    }
    m_popup->move(pos);
    // Adding colours may have left the current one's cell unmarked; the popup gives the focus to a
    // marked cell when shown.
    if (ColorPickerItem* item = m_popup->findItem(m_color))
        item->setSelected(true);
    clearFocus();
    update();
    m_popup->setFocus(Qt::OtherFocusReason);
    m_popup->show();
}

void QtColorPicker::popupClosed()
{
    // This emits toggled(false), which buttonPressed() ignores.
    setChecked(false);
    setFocus(Qt::OtherFocusReason);
}

void QtColorPicker::paintEvent(QPaintEvent* event)
{
    // setIcon() asks for another paint itself; without the flag each paint would lead to the next.
    if (m_dirty) {
        const int size = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
        QPixmap pix(size, size);
        pix.fill(palette().button().color());
        QPainter p(&pix);
        p.setPen(QPen(Qt::gray, 1));
        p.setBrush(QBrush(m_color, Qt::SolidPattern));
        p.drawRect(QRect(QPoint(2, 2), QPoint(size - 4, size - 4)));
        p.end();
        setIcon(QIcon(pix));
        m_dirty = false;
    }
    QPushButton::paintEvent(event);
}
