/*
 * Routes a colour picked by the user through setColor, the same path code uses, so swatch, text
 * and signal stay in step.
 */
#include "plot2d/ColorButton.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

ColorButton::ColorButton(QWidget* parent)
    : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &ColorButton::choose);
    refresh();
}

void ColorButton::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    refresh();
    emit colorChanged();
}

void ColorButton::choose()
{
    const QColor c = QColorDialog::getColor(m_color, this, QString(), QColorDialog::ShowAlphaChannel);
    // A cancelled dialog returns an invalid colour, which leaves the current one in place.
    if (c.isValid())
        setColor(c);
}

void ColorButton::refresh()
{
    QPixmap swatch(12, 12);
    swatch.fill(m_color);
    setIcon(QIcon(swatch));
    setText(m_color.name());
}
