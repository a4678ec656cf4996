#pragma once

#include <QColor>
#include <QFrame>
#include <QList>
#include <QMap>

class ColorPickerButton;
class ColorPickerItem;
class QGridLayout;

// The popup grid of a colour picker: the colour cells in the order they were
// added, then, when the picker has one, the cell that opens the colour
// dialog. The number of columns is fixed, or with -1 the smallest whole
// number not below the square root of the number of colours.
class ColorPickerPopup : public QFrame
{
    Q_OBJECT
public:
    ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent = nullptr);

    // Adds a cell for the colour at index (-1: at the end). A colour that
    // already has a cell gets no second one; that cell is selected instead.
    void addColor(const QColor& color, const QString& text, int index = -1);
    // The first cell of the colour, or null.
    ColorPickerItem* findItem(const QColor& color) const;
    void rebuildGrid();

    // The colour last chosen here; the colour dialog opens with it.
    QColor lastSelected() const { return m_lastSelected; }
    const QList<ColorPickerItem*>& items() const { return m_items; }
    ColorPickerButton* dialogButton() const { return m_dialogButton; }
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_cells.size(); }
    // The cell at (row, column) of the grid, or null.
    QWidget* cellAt(int row, int column) const;

signals:
    void selected(const QColor& color);
    void hid();

public slots:
    void getColorFromDialog();
    void updateSelected();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Makes the colour cell current: selected alone, remembered, announced;
    // the popup closes.
    void choose(ColorPickerItem* item);

    QMap<int, QMap<int, QWidget*>> m_cells;   // row -> column -> cell
    QList<ColorPickerItem*> m_items;
    QGridLayout* m_grid = nullptr;
    ColorPickerButton* m_dialogButton = nullptr;
    int m_columns;
    int m_columnCount = 0;                     // columns of the grid as built
    QColor m_lastSelected;
};
