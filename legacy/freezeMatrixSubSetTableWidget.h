#pragma once

#include <QPoint>
#include <QPointer>
#include <QTableView>

#include "tables/dialogfind.h"

class QAbstractItemModel;
class QAction;
class QMenu;
class QResizeEvent;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSet;
}
} // namespace KVB

// An early single-table view of a matrix subset whose first rows and first
// columns stay put while the rest scrolls. Two more table views lie over the
// viewport: one over its left edge showing the frozen columns (with its own
// horizontal header), one along its top edge, right of the frozen columns,
// showing the frozen rows. Both share the widget's model and selection; the
// widget keeps their column widths, row heights, scrolling and geometry in
// step with its own. Menus: copy (with or without header labels), find and
// skip to a row or column.
//
// The model is the caller's: a table of the subset whose first
// getFixedRowNum() rows and getFixedColNum() columns are the frozen header
// rows and columns (labels and X, names and Y), the values after them. The
// counts are read from the subset at construction and clipped to the
// model's size; a null subset freezes nothing.
//
// The program itself builds the matrix tables elsewhere; nothing creates
// this widget.
class freezeMatrixSubSetTableWidget : public QTableView
{
    Q_OBJECT
public:
    freezeMatrixSubSetTableWidget(QAbstractItemModel* model, KVB::Interfaces::NodeMatrixSubSet* set,
                                  QWidget* parent = nullptr);
    ~freezeMatrixSubSetTableWidget() override;

    QTableView* frozenColumnView() const { return m_frozenColView; }
    QTableView* frozenRowView() const { return m_frozenRowView; }
    int frozenRowCount() const { return m_fixedRows; }
    int frozenColumnCount() const { return m_fixedCols; }
    // The find dialog of the last Find, null before.
    dialogfind* findDialog() const { return m_findDialog; }
    // The header line under the last header-menu request.
    int headerColumn() const { return m_headerColumn; }
    int headerRow() const { return m_headerRow; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void updateGeometries() override;

private slots:
    void updateSectionWidth(int logicalIndex, int oldSize, int newSize);
    void updateSectionHeight(int logicalIndex, int oldSize, int newSize);
    void oncopy();
    void oncopyheader();
    void on_find();
    void onfind();
    void find_next();
    void onskiprow();
    void onskipcol();
    void Table_Menu();
    void Header_Menu();
    void Header_Menu(QPoint pos);
    void show_horiHeader_menu(QPoint pos);

private:
    void initFrozenViews();
    // Reads the frozen counts again (clipped to the model) and hides, in
    // each frozen view, the lines it does not show.
    void refreshFrozenSections();
    // Places the two frozen views over the viewport.
    void updateFrozenTableGeometry();
    // Searches for the find dialog's text after the first selected cell;
    // title heads the "No Found!" box.
    void findFrom(const QString& title);
    // A new header menu, the previous one deleted; shortcut gives Copy the
    // standard Copy key.
    QMenu* buildHeaderMenu(bool separatorFirst, bool shortcut);
    // Asks for a row (rows true) or column number and selects that line.
    void skipTo(bool rows);
    int frozenColumnsWidth() const;
    int frozenRowsHeight() const;

    QTableView* m_frozenColView = nullptr;
    QTableView* m_frozenRowView = nullptr;
    QPointer<KVB::Interfaces::NodeMatrixSubSet> m_set;
    int m_fixedRows = 0;
    int m_fixedCols = 0;

    QPointer<dialogfind> m_findDialog;
    QPointer<QMenu> m_tableMenu;
    QPointer<QMenu> m_headerMenu;
    QPointer<QMenu> m_horiHeaderMenu;
    QPointer<QAction> m_copyAction;
    QPointer<QAction> m_copyHeaderAction;
    QPointer<QAction> m_findAction;
    QPointer<QAction> m_skipRowAction;
    QPointer<QAction> m_skipColAction;
    int m_headerColumn = -1;
    int m_headerRow = -1;
};
