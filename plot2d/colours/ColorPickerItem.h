#pragma once

#include <QColor>
#include <QFrame>
#include <QString>

// One colour cell of a colour picker's popup: a swatch with the colour's
// name as tool tip. Releasing the mouse on it selects it.
class ColorPickerItem : public QFrame
{
    Q_OBJECT
public:
    ColorPickerItem(const QColor& color = Qt::white, const QString& text = QString(), QWidget* parent = nullptr);

    QColor color() const { return m_color; }
    QString text() const { return m_text; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

public slots:
    void setColor(const QColor& color, const QString& text = QString());

signals:
    void selected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
    QString m_text;
    bool m_selected = false;
};
