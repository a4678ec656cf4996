#pragma once

class QAbstractItemModel;
class QGridLayout;
class QItemSelection;
class QPushButton;
class QScrollBar;
class QTableView;
class QWidget;

// The frame shared by the matrix editor and the subset view: a fixed-row
// table on top, a fixed-column table on the left, the centre table, a
// corner button and the widget's own two scroll bars. The centre table
// drives the scrolling; section sizes of the centre are copied to the fixed
// tables.
class FrozenTableFrame
{
public:
    // Headers, style sheets, section sizes and scroll modes of the tables.
    static void styleTables(QTableView* centre, QTableView* fixCol, QTableView* fixRow, QPushButton* corner);
    // Scroll links between the tables and the two bars.
    static void linkScrolling(QTableView* centre, QTableView* fixCol, QTableView* fixRow, QScrollBar* hbar,
                              QScrollBar* vbar);
    // The two grids: corner, fixed rows, fixed columns, centre; the bars
    // along the right and bottom edges.
    static QGridLayout* buildLayout(QWidget* owner, QTableView* centre, QTableView* fixCol, QTableView* fixRow,
                                    QPushButton* corner, QScrollBar* hbar, QScrollBar* vbar);
    // Fits the fixed-column table (and the corner) to the sum of its column
    // widths, and the fixed-row table (and the corner) to the sum of its
    // row heights.
    static void fitFixedColumnWidth(QTableView* fixCol, QPushButton* corner);
    static void fitFixedRowHeight(QTableView* fixRow, QPushButton* corner);
    // Clears the selections of the other two tables when one of them gained
    // selected cells.
    static void keepOneSelection(QTableView* owner, const QItemSelection& selected, QTableView* other1,
                                 QTableView* other2);
};
