#pragma once

#include <QColor>
#include <QPushButton>

class ColorPickerPopup;

// A checkable push button showing the current colour as a swatch beside its
// name. Checking it opens a popup grid of colours under it; choosing one
// makes it current and reports it through colorChanged(QColor). With the
// colour dialog the grid ends in a cell that opens the platform colour
// dialog; a colour chosen there joins the grid as "Custom".
class QtColorPicker : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(bool colorDialog READ colorDialogEnabled WRITE setColorDialogEnabled)
public:
    explicit QtColorPicker(QWidget* parent = nullptr, int columns = -1, bool enableColorDialog = true);

    // Adds a colour to the grid at index (-1: at the end). The first colour
    // ever added becomes current silently and names the button.
    void addColor(const QColor& color, const QString& text = QString(), int index = -1);
    QColor currentColor() const { return m_color; }

    // Whether the grid was built with the colour dialog cell. Setting it
    // changes only the flag; the grid keeps or lacks its cell.
    bool colorDialogEnabled() const { return m_withColorDialog; }
    void setColorDialogEnabled(bool enabled) { m_withColorDialog = enabled; }

    ColorPickerPopup* popup() const { return m_popup; }

public slots:
    // An invalid colour or the current one changes nothing; a colour not in
    // the grid joins it as "Custom".
    void setCurrentColor(const QColor& col);

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private slots:
    void buttonPressed(bool toggled);
    void popupClosed();

private:
    ColorPickerPopup* m_popup = nullptr;
    QColor m_color = Qt::black;
    bool m_withColorDialog;
    bool m_dirty = true;           // the swatch is drawn anew at the next paint
    bool m_firstInserted = false;
};
