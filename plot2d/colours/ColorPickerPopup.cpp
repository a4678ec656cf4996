/*
 * Keeps the colour cells in a list and lays them out row by row in a grid that is built anew
 * whenever a new colour is added. m_cells mirrors that grid, and the arrow keys and the focus on
 * opening find their cells through it. A cell's click or key ends in choose(), the dialog in
 * getColorFromDialog(); both remember the colour before they emit selected(). Hiding emits hid(),
 * by which the picker releases its button.
 */
#include "plot2d/colours/ColorPickerPopup.h"

#include "plot2d/colours/ColorPickerButton.h"
#include "plot2d/colours/ColorPickerItem.h"

#include <QApplication>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <cmath>

ColorPickerPopup::ColorPickerPopup(int columns, bool withColorDialog, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_columns(columns)
{
    setFrameStyle(QFrame::StyledPanel);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    if (withColorDialog) {
        m_dialogButton = new ColorPickerButton(this);
        connect(m_dialogButton, &ColorPickerButton::clicked, this, &ColorPickerPopup::getColorFromDialog);
    }
    rebuildGrid();
}

ColorPickerItem* ColorPickerPopup::findItem(const QColor& color) const
{
    for (ColorPickerItem* item : m_items)
        if (item && item->color() == color)
            return item;
    return nullptr;
}

QWidget* ColorPickerPopup::cellAt(int row, int column) const
{
    return m_cells.value(row).value(column, nullptr);
}

void ColorPickerPopup::addColor(const QColor& color, const QString& text, int index)
{
    ColorPickerItem* existing = findItem(color);
    ColorPickerItem* last = findItem(m_lastSelected);
    if (existing) {
        if (last && last != existing)
            last->setSelected(false);
        existing->setFocus();
        existing->setSelected(true);
        return;
    }
    auto* item = new ColorPickerItem(color, text, this);
    // Only when no cell has the last chosen colour, as for the first one added, does the new cell
    // become selected. Otherwise the old mark goes and the new cell stays unmarked; the picker
    // marks its current colour when it opens the popup.
    if (last) {
        last->setSelected(false);
    } else {
        item->setSelected(true);
        m_lastSelected = color;
    }
    item->setFocus();
    connect(item, &ColorPickerItem::selected, this, &ColorPickerPopup::updateSelected);
    if (index < 0 || index > m_items.size())
        index = m_items.size();
    m_items.insert(index, item);
    rebuildGrid();
    update();
}

void ColorPickerPopup::rebuildGrid()
{
    m_cells.clear();
    int columns = m_columns;
    // 24 colours give a root of about 4.9 and so 5 columns: four full rows, four cells in the
    // fifth and the dialog button at its end. The button is not counted, so with 25 colours it
    // gets a row of its own.
    if (columns == -1)
        columns = int(std::ceil(std::sqrt(float(m_items.size()))));
    // With no colours the root is 0, but ++column below would never equal a count of 0, and no row
    // would end.
    m_columnCount = columns > 0 ? columns : 1;

    // A widget holds one layout, so the old one must go first; deleting it leaves the cells alive,
    // as they are children of the popup.
    delete m_grid;
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(1, 1, 1, 1);
    m_grid->setSpacing(0);

    int row = 0;
    int column = 0;
    for (ColorPickerItem* item : qAsConst(m_items)) {
        if (!item)
            continue;
        m_grid->addWidget(item, row, column);
        m_cells[row][column] = item;
        if (++column == m_columnCount) {
            column = 0;
            ++row;
        }
    }
    if (m_dialogButton) {
        m_grid->addWidget(m_dialogButton, row, column);
        m_cells[row][column] = m_dialogButton;
    }
    updateGeometry();
    adjustSize();
}

void ColorPickerPopup::choose(ColorPickerItem* item)
{
    item->setSelected(true);
    for (ColorPickerItem* other : qAsConst(m_items))
        if (other && other != item && other->isSelected())
            other->setSelected(false);
    m_lastSelected = item->color();
    emit selected(item->color());
    // Needed although the picker hides the popup too: its setCurrentColor() returns early when the
    // colour is already current.
    hide();
}

void ColorPickerPopup::updateSelected()
{
    auto* item = qobject_cast<ColorPickerItem*>(sender());
    if (!item)
        return;
    choose(item);
}

void ColorPickerPopup::getColorFromDialog()
{
    const QColor color = QColorDialog::getColor(m_lastSelected, parentWidget(), QString(),
                                                QColorDialog::ShowAlphaChannel);
    if (!color.isValid())
        return;
    // Added before m_lastSelected changes, as addColor() uses the old value to unmark the previous
    // cell, and before selected(), so that the picker finds the cell.
    addColor(color, tr("Custom"), -1);
    m_lastSelected = color;
    emit selected(color);
}

void ColorPickerPopup::keyPressEvent(QKeyEvent* event)
{
    const int rows = rowCount();
    if (rows == 0) {
        // Nothing to move between.
        if (event->key() == Qt::Key_Escape)
            hide();
        return;
    }
    // The focused cell: rows from the top, columns from the left.
    int row = 0;
    int column = 0;
    bool found = false;
    QWidget* focused = focusWidget();
    for (int r = 0; r < rows && !found; ++r)
        for (int c = 0; c < m_columnCount && !found; ++c)
            if (QWidget* w = cellAt(r, c); w && w == focused) {
                row = r;
                column = c;
                found = true;
            }

    switch (event->key()) {
    case Qt::Key_Left:
        if (column > 0) {
            --column;
        } else if (row > 0) {
            --row;
            // Rows above the last are full, so this cell exists.
            column = m_columnCount - 1;
        }
        break;
    case Qt::Key_Right:
        if (column < m_columnCount - 1 && cellAt(row, column + 1)) {
            ++column;
        } else if (row < rows - 1) {
            ++row;
            column = 0;
        }
        break;
    case Qt::Key_Up:
        if (row > 0)
            --row;
        else
            column = 0;
        break;
    case Qt::Key_Down:
        if (row < rows - 1) {
            if (cellAt(row + 1, column)) {
                ++row;
            } else {
                // The row below is the short last one: go to its last cell. With 22 colours in 5
                // columns it holds two colours and the button, so from column 4 the first gap is i
                // = 3 and the focus lands on column 2.
                for (int i = 1; i < m_columnCount; ++i) {
                    if (!cellAt(row + 1, i)) {
                        ++row;
                        column = i - 1;
                        break;
                    }
                }
            }
        }
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The dialog button fails the cast; with the focus it takes these keys itself.
        if (auto* item = qobject_cast<ColorPickerItem*>(cellAt(row, column)))
            choose(item);
        break;
    case Qt::Key_Escape:
        hide();
        break;
    default:
        event->ignore();
        break;
    }
    // A closed popup keeps its own focus: the next opening hands it on.
    if (!isVisible())
        return;
    if (QWidget* w = cellAt(row, column))
        w->setFocus(Qt::OtherFocusReason);
}

void ColorPickerPopup::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    // A cell that kept the application's focus while the popup was closed
    // (no window took it over) would ignore setFocus() below.
    if (QWidget* stale = QApplication::focusWidget(); stale && isAncestorOf(stale))
        stale->clearFocus();
    // Of each column the first selected cell takes the focus; the last one
    // keeps it.
    bool found = false;
    for (int c = 0; c < m_columnCount; ++c) {
        for (int r = 0; r < rowCount(); ++r) {
            auto* item = qobject_cast<ColorPickerItem*>(cellAt(r, c));
            if (item && item->isSelected()) {
                item->setFocus();
                found = true;
                break;
            }
        }
    }
    if (found)
        return;
    if (m_items.isEmpty())
        setFocus();
    else if (QWidget* first = cellAt(0, 0))
        first->setFocus();
}

void ColorPickerPopup::hideEvent(QHideEvent* event)
{
    // The focus leaves the cell before hid() makes the picker take it.
    setFocus();
    emit hid();
    QFrame::hideEvent(event);
}

void ColorPickerPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos()))
        hide();
}
