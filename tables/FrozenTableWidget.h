#pragma once

#include <QItemSelection>
#include <QPointer>
#include <QWidget>

#include "tables/dialogfind.h"

class QAbstractItemModel;
class QPushButton;
class QScrollBar;
class QTableView;

// The frame shared by the matrix editor and the subset view: a fixed-row
// table on top, a fixed-column table on the left, the centre table, a
// corner button that selects every value, and the widget's own two scroll
// bars along the right and bottom edges. The centre table drives the
// scrolling; widths of centre columns and heights of centre rows are copied
// to the fixed tables; the fixed tables and the corner take the size of
// their sections; at most one of the three tables holds a selection.
class FrozenTableWidget : public QWidget
{
    Q_OBJECT
public:
    QTableView* centreTable() const { return m_frameCentre; }
    QTableView* fixedColumnTable() const { return m_frameFixCol; }
    QTableView* fixedRowTable() const { return m_frameFixRow; }
    QPushButton* cornerButton() const { return m_corner; }

protected:
    // Creates the corner button; the subclass then creates its three tables
    // and hands them to buildFrame.
    explicit FrozenTableWidget(QWidget* parent);

    // Creates the scroll bars, gives the tables their models, headers,
    // styles, scroll and size links, connects the frame's slots and lays the
    // frame out as the widget's layout.
    void buildFrame(QTableView* centre, QTableView* fixCol, QTableView* fixRow, QAbstractItemModel* centreModel,
                    QAbstractItemModel* fixColModel, QAbstractItemModel* fixRowModel);

    // The single-field find dialog: a fresh one for the centre or, with
    // centre false, for the fixed-column table (the open one goes first);
    // closing deletes it later and forgets it.
    void reopenFindDialog(QPointer<dialogfind>& dialog, bool centre);
    static void closeFindDialog(QPointer<dialogfind>& dialog);
    // The text asked for in the find dialog; null without a dialog, and
    // empty after warning with emptyMessage when none was typed.
    static QString askedFindText(dialogfind* dialog, const QString& emptyMessage);
    // Makes hit the current cell of table and gives the table the focus;
    // says "No Found!" under title and gives false when hit is not valid.
    static bool showHit(QTableView* table, const QModelIndex& hit, const QString& title);
    // Asks for a row (with rows false, a column) number of table between 1
    // and its count and selects that line; a %1 in label shows the count.
    static bool skipToLine(QTableView* table, bool rows, const QString& title, const QString& label);

    // Before a header menu: a selection spanning the whole length of table
    // that takes in the clicked line stays, any other gives way to that
    // whole line (a row with rows true, else a column).
    static void selectHeaderLine(QTableView* table, int line, bool rows);

protected slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void on_fixColTabWidthChanged(int logicalIndex, int oldSize, int newSize);
    void on_fixRowTabHeightChanged(int logicalIndex, int oldSize, int newSize);
    void on_FixColTab_modelReset();
    void on_FixRowTab_modelReset();
    void on_CentTab_modelReset();
    void on_FixColTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_FixRowTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void on_centTab_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    // Gives the centre table the focus and selects all its cells.
    void on_buttonSelecteAll_clicked(bool checked = false);
    void on_buttonSelecteAll_rightclicked();
    void on_buttonSelecteAll_pressed();
    void on_fixRowTab_VHeader_sectionDoubleClicked(int logicalIndex);
    void on_fixColTab_HHeader_sectionDoubleClicked(int logicalIndex);

protected:
    QPushButton* m_corner = nullptr;
    QScrollBar* m_hbar = nullptr;
    QScrollBar* m_vbar = nullptr;

private:
    void styleTables();
    void linkScrolling();
    void buildLayout();
    // Fits the fixed-column table (and the corner) to the sum of its column
    // widths, and the fixed-row table (and the corner) to the sum of its
    // row heights.
    void fitFixedColumnWidth();
    void fitFixedRowHeight();
    // Widens the row headers of the fixed-row and centre tables to their
    // longest title (never narrower than the default).
    void fitRowHeaderWidth();
    // Clears the selections of the other two tables when one of them gained
    // selected cells.
    static void keepOneSelection(const QItemSelection& selected, QTableView* other1, QTableView* other2);

    QTableView* m_frameCentre = nullptr;
    QTableView* m_frameFixCol = nullptr;
    QTableView* m_frameFixRow = nullptr;
};
