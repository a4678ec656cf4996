#pragma once

#include <QColor>
#include <QPushButton>

// The colour control of every style panel: shows the current colour and
// lets the user choose another. colorChanged() fires only when the colour
// really changes, also when it is set from code.
class ColorButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ColorButton(QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void colorChanged();

private:
    void choose();
    void refresh();

    QColor m_color = Qt::black;
};
