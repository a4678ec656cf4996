/*
 * Runs an editable matrix table that is split into three views: a scrolling centre, fixed columns
 * on its left and fixed rows above. Menus, shortcuts and header clicks end in command slots, which
 * take the selection of one table and hand it to that table's model. When a command changes rows
 * or columns that another table also shows, that table's model is given its matrix again so the
 * three stay in step. Cut, paste, delete, insert, append, convert and sort commands ask mayEdit()
 * first and stop if it refuses. Searching, node commands and header titles are passed on to helper
 * members, and m_target remembers which table was last in use.
 */
#include "tables/FreezeTabeView.h"

#include "nodes/models/NodeModelX.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

#include "tables/models/MatrixFixedCTableViewModel.h"
#include "tables/models/MatrixFixedHTableViewModel.h"
#include "tables/models/MatrixFixedVTableViewModel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "tables/QLineEditDelegate.h"
#include "tables/models/TableTextOps.h"
#include "tables/delegateForFixColTab.h"
#include "tables/delegateForFixRowTab.h"
#include "tables/dialogfind.h"
#include "tables/findAndReplaceTabDlg.h"
#include "tables/rangeFindDlg.h"
#include "tables/tableView.h"

using namespace KVB::Interfaces;

namespace {
QIcon resIcon(const char* name)
{
    // The icons are read from the Qt resources under :/res/, so a new menu entry needs its picture
    // registered there; a missing one just leaves the entry without an icon.
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// Given explicitly so that the input dialogs get a close button and no other title bar extras that
// Qt may add by default.
const Qt::WindowFlags kInputFlags = Qt::Dialog | Qt::WindowCloseButtonHint;

// Distinct rows or columns of the cells in order of first appearance, not sorted: cells in columns
// 2, 2, 0, 2 give the list 2, 0.
QList<int> linesInOrder(const QModelIndexList& cells, bool rows)
{
    QList<int> out;
    int previous = -1;
    for (const QModelIndex& i : cells) {
        const int v = rows ? i.row() : i.column();
        // Neighbouring cells often share a line, so comparing with the previous one skips the
        // linear contains() search for a run. The isEmpty() test lets the first cell through
        // whatever its number is.
        if (out.isEmpty() || v != previous)
            if (!out.contains(v))
                out.append(v);
        previous = v;
    }
    return out;
}
} // namespace

// The order matters here: the tables must exist before buildFrame(), and the models must be on the
// tables before anything asks centreModel(), fixColModel() or fixRowModel(), since these read the
// model back from the table.
FreezeTabeView::FreezeTabeView(QAbstractItemModel* centre, QAbstractItemModel* fixedColumns,
                               QAbstractItemModel* fixedRows, QWidget* parent)
    : FrozenTableWidget(parent)
{
    m_centre = new tableView(this);
    m_fixCol = new tableView(this);
    m_fixRow = new tableView(this);
    // The filter lets eventFilter() see which table gets the focus and keep it in m_target.
    for (QTableView* t : {static_cast<QTableView*>(m_centre), static_cast<QTableView*>(m_fixCol),
                          static_cast<QTableView*>(m_fixRow)})
        t->installEventFilter(this);
    buildFrame(m_centre, m_fixCol, m_fixRow, centre, fixedColumns, fixedRows);

    // Context menus.
    m_corner->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt calls slots in the order they were connected. The selection slot must stay ahead of
    // on_BtnMenu, because the menu blocks in exec() and its commands work on the selection as it
    // is then.
    connect(m_corner, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_buttonSelecteAll_rightclicked);
    connect(m_corner, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_BtnMenu);
    // QTableView has a corner button of its own, found here as a child since it has no public
    // accessor. It gets the same two slots, in the same order, as m_corner.
    if (auto* own = m_centre->findChild<QAbstractButton*>()) {
        own->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(own, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_buttonSelecteAll_rightclicked);
        connect(own, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_BtnMenu);
    }
    // Without this policy Qt does not emit customContextMenuRequested. The headers are widgets of
    // their own, so they need it separately from their tables.
    for (QWidget* w : {static_cast<QWidget*>(m_centre), static_cast<QWidget*>(m_fixRow),
                       static_cast<QWidget*>(m_fixCol), static_cast<QWidget*>(m_centre->horizontalHeader()),
                       static_cast<QWidget*>(m_centre->verticalHeader()),
                       static_cast<QWidget*>(m_fixRow->verticalHeader()),
                       static_cast<QWidget*>(m_fixCol->horizontalHeader())})
        w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_centre, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_CentTabMenu);
    connect(m_fixRow, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_FixRowTabMenu);
    connect(m_fixCol, &QWidget::customContextMenuRequested, this, &FreezeTabeView::on_FixColTabMenu);
    connect(m_centre->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeTabeView::on_CentHHeaderTabMenu);
    connect(m_centre->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeTabeView::on_CentVHeaderTabMenu);
    connect(m_fixRow->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeTabeView::on_FixRowVHeadTabMenu);
    connect(m_fixCol->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeTabeView::on_FixColHHeadTabMenu);

    // Header titles can be edited only where the matrix allows it.
    MatrixFixedCTableViewModel* cm = centreModel();
    // Asked once, while the view is built. A matrix that becomes editable or locked later does not
    // add or remove these two connections; mayEdit(), by contrast, is asked at each command.
    if (cm && cm->nodeMatrix() && cm->nodeMatrix()->GetContenEditAble()) {
        connect(m_fixCol->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                &FreezeTabeView::on_addFixColHeader);
        connect(m_fixRow->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
                &FreezeTabeView::on_addFixRowHeader);
    }

    // The delegates get no parent, and setItemDelegate() does not take ownership, so this class
    // has to delete them itself. The two for the fixed tables receive the matrix, or null when the
    // table shows some other kind of model.
    m_centreDelegate = new QLineEditDelegate(nullptr);
    m_fixColDelegate = new delegateForFixColTab(fixColModel() ? fixColModel()->nodeMatrix() : nullptr);
    m_fixRowDelegate = new delegateForFixRowTab(fixRowModel() ? fixRowModel()->nodeMatrix() : nullptr);
    m_centre->setItemDelegate(m_centreDelegate);
    m_fixCol->setItemDelegate(m_fixColDelegate);
    m_fixRow->setItemDelegate(m_fixRowDelegate);

    resetFixCol();
    resetFixRow();
    on_FixColTab_modelReset();
    on_FixRowTab_modelReset();

    // Copy, paste and cut are wired per table, as each table has its own model with its own
    // version of these operations.
    connect(m_centre, &tableView::signal_copy, this, &FreezeTabeView::CentCopy);
    connect(m_centre, &tableView::signal_paste, this, &FreezeTabeView::CentPaste);
    connect(m_centre, &tableView::signal_cut, this, &FreezeTabeView::CentCut);
    connect(m_fixCol, &tableView::signal_copy, this, &FreezeTabeView::FixColCopy);
    connect(m_fixCol, &tableView::signal_paste, this, &FreezeTabeView::FixColPaste);
    connect(m_fixCol, &tableView::signal_cut, this, &FreezeTabeView::FixColCut);
    connect(m_fixCol, &tableView::signal_goto, this, &FreezeTabeView::FixColRowSkip);
    connect(m_fixRow, &tableView::signal_copy, this, &FreezeTabeView::FixRowCopy);
    connect(m_fixRow, &tableView::signal_paste, this, &FreezeTabeView::FixRowPaste);
    connect(m_fixRow, &tableView::signal_cut, this, &FreezeTabeView::FixRowCut);
    // Find, range find, replace and check share one slot for the three tables. The slot is not
    // told which table sent the signal; CentCheckData, for one, goes by m_target.
    for (tableView* t : {m_centre, m_fixCol, m_fixRow}) {
        connect(t, &tableView::signal_find, this, &FreezeTabeView::CentFind);
        connect(t, &tableView::signal_rangeFind, this, &FreezeTabeView::CentRangeFind);
        connect(t, &tableView::signal_replace, this, &FreezeTabeView::CentReplace);
        connect(t, &tableView::signal_check, this, &FreezeTabeView::CentCheckData);
    }
}

FreezeTabeView::~FreezeTabeView()
{
    m_search.deleteRangeDialog();
    // The tables let go of the delegates before these go.
    m_centre->setItemDelegate(nullptr);
    m_fixCol->setItemDelegate(nullptr);
    m_fixRow->setItemDelegate(nullptr);
    // Nobody else frees these: a view does not own the delegate set on it. The deletes must stay
    // after the three calls above, because the tables still exist at this point and would keep
    // dangling pointers.
    delete m_centreDelegate;
    delete m_fixColDelegate;
    delete m_fixRowDelegate;
}

MatrixFixedCTableViewModel* FreezeTabeView::centreModel() const
{
    // Null when the table has no model or one of another class. Callers have to test for it, and
    // the commands answer false in that case. The two getters below work the same way.
    return qobject_cast<MatrixFixedCTableViewModel*>(m_centre->model());
}

MatrixFixedVTableViewModel* FreezeTabeView::fixColModel() const
{
    return qobject_cast<MatrixFixedVTableViewModel*>(m_fixCol->model());
}

MatrixFixedHTableViewModel* FreezeTabeView::fixRowModel() const
{
    return qobject_cast<MatrixFixedHTableViewModel*>(m_fixRow->model());
}

void FreezeTabeView::resetFixRow()
{
    // Hands the model the matrix it already has. Commands use this to bring a table up to date
    // after the matrix was changed through another table's model.
    if (MatrixFixedHTableViewModel* m = fixRowModel())
        m->setNodeMatrix(m->nodeMatrix());
}

void FreezeTabeView::resetFixCol()
{
    if (MatrixFixedVTableViewModel* m = fixColModel())
        m->setNodeMatrix(m->nodeMatrix());
}

void FreezeTabeView::resetCentre()
{
    // Needed by the fixed-column commands that change the centre as well, namely converting Y to
    // data and sorting.
    if (MatrixFixedCTableViewModel* m = centreModel())
        m->setNodeMatrix(m->nodeMatrix());
}

QModelIndexList FreezeTabeView::selected(QTableView* table) const
{
    // A view without a model has no selection model either, so the commands then work with an
    // empty list instead of a null pointer.
    return table->selectionModel() ? table->selectionModel()->selectedIndexes() : QModelIndexList();
}

void FreezeTabeView::goTo(QTableView* table, const QModelIndex& hit)
{
    // Taking the focus also makes this table m_target by way of eventFilter(). Setting the current
    // index then scrolls the cell into view.
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(hit);
}

QString FreezeTabeView::nodeName() const
{
    MatrixFixedCTableViewModel* m = centreModel();
    // Empty when there is no centre model or it has no matrix.
    return m && m->nodeMatrix() ? m->nodeMatrix()->GetName() : QString();
}

bool FreezeTabeView::eventFilter(QObject* watched, QEvent* event)
{
    // Losing the focus is not handled on purpose of the lookup: m_target keeps its table while a
    // dialog or menu has the focus, so a command started there still knows where to work. The
    // event is passed on, so the table handles it as usual.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::WindowActivate) {
        for (QTableView* t : {static_cast<QTableView*>(m_centre), static_cast<QTableView*>(m_fixCol),
                              static_cast<QTableView*>(m_fixRow)})
            if (watched == t)
                m_target = t;
    }
    return QWidget::eventFilter(watched, event);
}

bool FreezeTabeView::getSelectedGUIDs(QStringList& rowGUIDs, QStringList& colGUIDs, bool& wholeRows,
                                      bool& wholeCols)
{
    // Without a matrix the answer is still true and nothing is written, so callers should set the
    // flags and lists before the call. The lists should come in empty, because some branches below
    // append to them while others replace them.
    MatrixFixedCTableViewModel* m = centreModel();
    NodeMatrix* node = m ? m->nodeMatrix() : nullptr;
    if (!node)
        return true;
    const QStringList& rows = node->getRowGUIDs();
    const QStringList& cols = node->getColGUIDs();
    QItemSelectionModel* sel = m_centre->selectionModel();
    // selectedRows(0) and selectedColumns(0) return just the lines in which each cell is selected;
    // a partly selected row does not count.
    const QModelIndexList R = sel->selectedRows(0), C = sel->selectedColumns(0);
    if (!R.isEmpty() && C.isEmpty()) {
        // Whole rows only: with rows 2 and 5 selected, rowGUIDs gets those two GUIDs and colGUIDs
        // the complete column list. value() gives an empty string, not a crash, for a row beyond
        // the GUID list.
        for (const QModelIndex& i : R)
            rowGUIDs.append(rows.value(i.row()));
        colGUIDs = cols;
        wholeRows = true;
        wholeCols = false;
    } else if (R.isEmpty() && !C.isEmpty()) {
        for (const QModelIndex& i : C)
            colGUIDs.append(cols.value(i.column()));
        rowGUIDs = rows;
        wholeRows = false;
        wholeCols = true;
    } else if (!R.isEmpty() || !sel->hasSelection()) {
        // Reached with nothing selected, or with whole rows and whole columns together. Both count
        // as the entire matrix, so one full row plus one full column is enough to get everything.
        rowGUIDs = rows;
        colGUIDs = cols;
        wholeRows = true;
        wholeCols = true;
    } else {
        // Loose cells give the rows and columns they touch. Cells (1,4) and (3,0) yield rows 1 and
        // 3 and columns 0 and 4, which together span four cells, two more than were selected.
        const QModelIndexList cells = sel->selectedIndexes();
        for (int r : TableTextOps::distinctRows(cells))
            rowGUIDs.append(rows.value(r));
        for (int c : TableTextOps::distinctColumns(cells))
            colGUIDs.append(cols.value(c));
        wholeRows = false;
        wholeCols = false;
    }
    return true;
}

// ---------------------------------------------------------------- menus

void FreezeTabeView::on_BtnMenu(const QPoint&)
{
    // The menu lives on the stack and owns its actions. That works because exec() returns only
    // after the menu has closed and the chosen slot has run.
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this, &FreezeTabeView::CentCopy);
    connect(menu.addAction(resIcon("copy.png"), tr("Copy with Header")), &QAction::triggered, this,
            &FreezeTabeView::CentCopyWithHeaders);
    connect(menu.addAction(resIcon("find.png"), tr("Find")), &QAction::triggered, this, &FreezeTabeView::CentFind);
    connect(menu.addAction(resIcon("rowskip.png"), tr("Skip to a Row")), &QAction::triggered, this,
            &FreezeTabeView::CentRowSkip);
    connect(menu.addAction(resIcon("colskip.png"), tr("Skip to a Column")), &QAction::triggered, this,
            &FreezeTabeView::CentColSkip);
    // Offered where the program keeps a sample database.
    if (isSignalConnected(QMetaMethod::fromSignal(&FreezeTabeView::signal_importToDatabase)))
        connect(menu.addAction(tr("Add to Database")), &QAction::triggered, this, &FreezeTabeView::CentLoadDataToBase);
    // Opened at the mouse pointer, as the position passed in is relative to whichever widget sent
    // the signal and several widgets share this slot.
    menu.exec(QCursor::pos());
}

void FreezeTabeView::on_CentTabMenu(const QPoint&)
{
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this, &FreezeTabeView::CentCopy);
    connect(menu.addAction(resIcon("copy.png"), tr("Copy with Header")), &QAction::triggered, this,
            &FreezeTabeView::CentCopyWithHeaders);
    connect(menu.addAction(resIcon("find.png"), tr("Find")), &QAction::triggered, this, &FreezeTabeView::CentFind);
    connect(menu.addAction(resIcon("find.png"), tr("Range Find")), &QAction::triggered, this,
            &FreezeTabeView::CentRangeFind);
    connect(menu.addAction(resIcon("find.png"), tr("Check Data Invalidity")), &QAction::triggered, this,
            &FreezeTabeView::CentCheckData);
    connect(menu.addAction(resIcon("rowskip.png"), tr("Skip to a Row")), &QAction::triggered, this,
            &FreezeTabeView::CentRowSkip);
    connect(menu.addAction(resIcon("colskip.png"), tr("Skip to a Column")), &QAction::triggered, this,
            &FreezeTabeView::CentColSkip);
    if (isSignalConnected(QMetaMethod::fromSignal(&FreezeTabeView::signal_importToDatabase)))
        connect(menu.addAction(tr("Add to Database")), &QAction::triggered, this, &FreezeTabeView::CentLoadDataToBase);
    menu.exec(QCursor::pos());
}

void FreezeTabeView::on_FixColTabMenu(const QPoint&)
{
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this, &FreezeTabeView::FixColCopy);
    // Copy and the row skip have their own versions for this table, while the find and check
    // entries use the shared Cent slots.
    connect(menu.addAction(resIcon("find.png"), tr("Find")), &QAction::triggered, this, &FreezeTabeView::CentFind);
    connect(menu.addAction(resIcon("find.png"), tr("Range Find")), &QAction::triggered, this,
            &FreezeTabeView::CentRangeFind);
    connect(menu.addAction(resIcon("find.png"), tr("Check Data Invalidity")), &QAction::triggered, this,
            &FreezeTabeView::CentCheckData);
    connect(menu.addAction(resIcon("rowskip.png"), tr("Skip to a Row")), &QAction::triggered, this,
            &FreezeTabeView::FixColRowSkip);
    menu.exec(QCursor::pos());
}

void FreezeTabeView::on_FixRowTabMenu(const QPoint&)
{
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this, &FreezeTabeView::FixRowCopy);
    connect(menu.addAction(resIcon("find.png"), tr("Find")), &QAction::triggered, this, &FreezeTabeView::CentFind);
    connect(menu.addAction(resIcon("find.png"), tr("Range Find")), &QAction::triggered, this,
            &FreezeTabeView::CentRangeFind);
    connect(menu.addAction(resIcon("find.png"), tr("Check Data Invalidity")), &QAction::triggered, this,
            &FreezeTabeView::CentCheckData);
    menu.exec(QCursor::pos());
}

void FreezeTabeView::on_CentHHeaderTabMenu(const QPoint& pos)
{
    // The clicked column is dealt with before the menu opens, since the menu's commands read the
    // selection. The position is in the header's own coordinates, which is what logicalIndexAt()
    // expects.
    selectHeaderLine(m_centre, m_centre->horizontalHeader()->logicalIndexAt(pos), false);
    on_CentTabMenu(pos);
}

void FreezeTabeView::on_CentVHeaderTabMenu(const QPoint& pos)
{
    selectHeaderLine(m_centre, m_centre->verticalHeader()->logicalIndexAt(pos), true);
    on_CentTabMenu(pos);
}

void FreezeTabeView::on_FixColHHeadTabMenu(const QPoint& pos)
{
    const int col = m_fixCol->horizontalHeader()->logicalIndexAt(pos);
    const QModelIndexList cells = selected(m_fixCol);
    // A right click inside the selection keeps it, one outside selects the clicked column. With
    // columns 0 and 1 selected, clicking 1 keeps both and clicking 3 selects 3. Beyond the last
    // column logicalIndexAt() gives -1 and the selection stays.
    if ((cells.isEmpty() || !linesInOrder(cells, false).contains(col)) && col >= 0)
        m_fixCol->selectColumn(col);
    on_FixColTabMenu(pos);
}

void FreezeTabeView::on_FixRowVHeadTabMenu(const QPoint& pos)
{
    const int row = m_fixRow->verticalHeader()->logicalIndexAt(pos);
    const QModelIndexList cells = selected(m_fixRow);
    // Same rule as for the fixed-column header, applied to rows: a selection that already touches
    // the clicked row is kept.
    if ((cells.isEmpty() || !linesInOrder(cells, true).contains(row)) && row >= 0)
        m_fixRow->selectRow(row);
    on_FixRowTabMenu(pos);
}

// ---------------------------------------------------------------- centre commands

bool FreezeTabeView::mayEdit()
{
    MatrixFixedCTableViewModel* m = centreModel();
    // The refusal text is also the answer: empty means editing is allowed. Without a centre model
    // it is empty too, and the command then stops at its own model test.
    const QString why = m ? KVB::Interfaces::NodeModelX::copyEditRefusal(m->nodeMatrix()) : QString();
    if (why.isEmpty())
        return true;
    QMessageBox::information(this, tr("Information"), why, QMessageBox::Ok);
    return false;
}

bool FreezeTabeView::CentCopy()
{
    MatrixFixedCTableViewModel* m = centreModel();
    // Copying changes nothing in the matrix, so mayEdit() is not asked and the command also works
    // on a locked matrix.
    return m && m->copySelection(selected(m_centre));
}

bool FreezeTabeView::CentCopyWithHeaders()
{
    MatrixFixedCTableViewModel* m = centreModel();
    return m && m->copySelectionWithHeaders(selected(m_centre));
}

bool FreezeTabeView::CentCut()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    return m && m->cutSelection(selected(m_centre));
}

bool FreezeTabeView::CentPaste()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    if (!m)
        return false;
    // The clipboard text is split into lines by the shared helper, so pasting into any of the
    // three tables starts from the same input.
    return m->paste(TableTextOps::pasteLines(QGuiApplication::clipboard()->text()), selected(m_centre));
}

bool FreezeTabeView::CentDelete()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    if (!m)
        return false;
    m->deleteSelection(selected(m_centre));
    // The fixed tables show the headers of the centre's rows and columns, so they are refreshed
    // once the model has finished deleting.
    resetFixRow();
    resetFixCol();
    return true;
}

bool FreezeTabeView::CentConvertY()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    if (!m)
        return false;
    // Plain column numbers are collected before the conversion, because model indexes may no
    // longer hold after the model has changed. Only fully selected columns count; loose cells
    // leave the list empty and the command answers false.
    QList<int> cols;
    for (const QModelIndex& i : m_centre->selectionModel()->selectedColumns(0))
        cols.append(i.column());
    if (cols.isEmpty())
        return false;
    m->convertColumnsToY(cols);
    // A converted column leaves the centre and turns up among the fixed columns, so both header
    // tables have to follow.
    resetFixRow();
    resetFixCol();
    return true;
}

bool FreezeTabeView::CentIncsort()
{
    if (!mayEdit())
        return false;
    return sortCentre(true);
}

bool FreezeTabeView::CentDecsort()
{
    if (!mayEdit())
        return false;
    return sortCentre(false);
}

bool FreezeTabeView::sortCentre(bool increasing)
{
    MatrixFixedCTableViewModel* m = centreModel();
    // The sort key is the column of the current cell, not the selection. Permission is not asked
    // here; CentIncsort and CentDecsort have done it already.
    const QModelIndex cur = m_centre->currentIndex();
    if (!m || !cur.isValid())
        return false;
    if (increasing)
        m->sortIncreasing(cur.column());
    else
        m->sortDecreasing(cur.column());
    // Sorting by a column moves rows, so the fixed columns must be refreshed to stay beside their
    // data. The fixed rows belong to columns, whose order does not change.
    resetFixCol();
    return true;
}

namespace {
// Whole rows or whole columns of the centre, one kind only; false for
// none or both.
bool wholeLines(QItemSelectionModel* sel, bool& rows, QList<int>& lines)
{
    const QModelIndexList R = sel->selectedRows(0), C = sel->selectedColumns(0);
    // Equal means both empty or both filled, and neither tells whether rows or columns are meant.
    if (R.isEmpty() == C.isEmpty())
        return false;
    rows = !R.isEmpty();
    for (const QModelIndex& i : rows ? R : C)
        lines.append(rows ? i.row() : i.column());
    return true;
}
} // namespace

int FreezeTabeView::askAddedLines(bool& rows, QList<int>& lines)
{
    // Returns -1 when the selection is not whole lines of one kind, 0 when the dialog is
    // cancelled, else a count from 1 to 100000. Zero is free to mean cancel because the dialog's
    // minimum is 1.
    if (!wholeLines(m_centre->selectionModel(), rows, lines))
        return -1;
    bool ok = false;
    const int n = QInputDialog::getInt(nullptr, rows ? tr("Add Rows") : tr("Add Columns"),
                                       rows ? tr("Input Row Number to be Added.") : tr("Input Column Number to be Added."),
                                       1, 1, 100000, 1, &ok, kInputFlags);
    return ok ? n : 0;
}

bool FreezeTabeView::CentAppend()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    if (!m)
        return false;
    bool rows = true;
    QList<int> lines;
    const int n = askAddedLines(rows, lines);
    if (n < 0)
        return false;
    // A cancelled dialog skips the append and makes the command answer false. Only the kind of
    // line is used here; the selected positions matter to CentInsert alone.
    if (n > 0)
        m->appendLines(n, rows);
    resetFixRow();
    resetFixCol();
    return n > 0;
}

bool FreezeTabeView::CentInsert()
{
    if (!mayEdit())
        return false;
    MatrixFixedCTableViewModel* m = centreModel();
    if (!m)
        return false;
    bool rows = true;
    QList<int> lines;
    const int n = askAddedLines(rows, lines);
    // Covers both an unusable selection (-1) and a cancelled dialog (0).
    if (n <= 0)
        return false;
    // first() is valid because a count above 0 means at least one whole line was found. With row 4
    // reported first and a count of 3, the call is insertLines(4, 3, true).
    m->insertLines(lines.first(), n, rows);
    resetFixRow();
    resetFixCol();
    return true;
}

bool FreezeTabeView::CentRowSkip()
{
    return skipToLine(m_centre, true, tr("Row No."), tr("Please Input the Row No. to Skip to(1-%1)"));
}

bool FreezeTabeView::CentColSkip()
{
    return skipToLine(m_centre, false, tr("Column No."), tr("Please Input the Column No. to Skip to(1-%1)"));
}

bool FreezeTabeView::CentCheckData()
{
    // Kept in a local variable because the dialogs below move the focus, which can change m_target
    // before the replacement is written. The cells found belong to this table's model.
    QTableView* t = m_target;
    if (!t)
        return false;
    QModelIndexList bad;
    auto* c = qobject_cast<MatrixFixedCTableViewModel*>(t->model());
    auto* h = qobject_cast<MatrixFixedHTableViewModel*>(t->model());
    auto* v = qobject_cast<MatrixFixedVTableViewModel*>(t->model());
    // The table and its model class must both match; a table showing some other kind of model ends
    // the command with false.
    if (t == m_centre && c)
        c->findIllegalCells(bad);
    else if (t == m_fixRow && h)
        h->findIllegalCells(bad);
    else if (t == m_fixCol && v)
        v->findIllegalCells(bad);
    else
        return false;
    if (bad.isEmpty()) {
        QMessageBox::information(nullptr, tr("Information"), tr("No Illegal Data Exist."));
        return true;
    }
    if (QMessageBox::warning(nullptr, tr("Warning!"), tr("Illegal Data Found, and Replace them Now?"),
                             QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return false;
    bool ok = false;
    bool done = false;
    if (c && t == m_centre) {
        // Centre cells are numbers, so the replacement is asked as a number within plus or minus
        // 100000 and five decimals. Since 0 is a valid entry, cancelling is recognised by ok and
        // not by the value.
        const double value = QInputDialog::getDouble(nullptr, tr("Check Data Invalidity"), tr("Replaced Value"), 0,
                                                     -100000, 100000, 5, &ok, kInputFlags);
        if (!ok)
            return false;
        done = c->setValueAt(bad, value);
    } else {
        const QString text = QInputDialog::getText(nullptr, tr("Check Data Invalidity"), tr("Replaced Value"),
                                                   QLineEdit::Normal, QString(), &ok, kInputFlags);
        if (!ok)
            return false;
        // Where h is null the table must be the fixed columns with v set, because the tests above
        // have returned for any other combination.
        done = h ? h->setTextAt(bad, text) : v->setTextAt(bad, text);
    }
    QMessageBox::information(nullptr, tr("Check Data Invalidity"),
                             done ? tr("Replace Illegal Characters Success!")
                                  : tr("Replace Illegal Characters in Failure!"));
    // True means the check ran to its end, even if the replacement failed; the message box tells
    // the user which. False stands for a declined or cancelled dialog, or no table to check.
    return true;
}

bool FreezeTabeView::CentCreatSubMatrix()
{
    return m_nodeCommands.createSets();
}

bool FreezeTabeView::CentLoadDataToBase()
{
    // The menus offer this only while something is connected to signal_importToDatabase.
    return m_nodeCommands.loadToDatabase();
}

bool FreezeTabeView::CentAddToFavorites()
{
    return m_nodeCommands.addToFavorites();
}

// ---------------------------------------------------------------- fixed-column commands

bool FreezeTabeView::FixColCopy()
{
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->copySelection(selected(m_fixCol));
}

bool FreezeTabeView::FixColCut()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->cutSelection(selected(m_fixCol));
}

bool FreezeTabeView::FixColPaste()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->paste(TableTextOps::pasteLines(QGuiApplication::clipboard()->text()), selected(m_fixCol));
}

bool FreezeTabeView::FixColDelete()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    // Passes on the selected cells as they are; unlike FixRowDelete, there is no test here for a
    // fully selected line.
    return m && m->deleteColumns(selected(m_fixCol));
}

bool FreezeTabeView::FixColInsertFixCol()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->insertLabelColumns(selected(m_fixCol));
}

bool FreezeTabeView::FixColInsertY()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->insertYColumns(selected(m_fixCol));
}

bool FreezeTabeView::FixColAppendFixCol()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->appendLabelColumn();
}

bool FreezeTabeView::FixColAppendY()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->appendYColumn();
}

bool FreezeTabeView::FixColYConvertData()
{
    if (!mayEdit())
        return false;
    MatrixFixedVTableViewModel* m = fixColModel();
    if (!m)
        return false;
    // The selection model exists here, because a non-null fixColModel() means the table has a
    // model. Only fully selected columns are handed over.
    m->convertYToData(m_fixCol->selectionModel()->selectedColumns(0));
    // The columns move into the centre, and the fixed rows have to line up with the centre's
    // columns, so both are refreshed.
    resetCentre();
    resetFixRow();
    return true;
}

bool FreezeTabeView::FixColIncsort()
{
    if (!mayEdit())
        return false;
    return sortFixCol(true);
}

bool FreezeTabeView::FixColDecsort()
{
    if (!mayEdit())
        return false;
    return sortFixCol(false);
}

bool FreezeTabeView::sortFixCol(bool increasing)
{
    MatrixFixedVTableViewModel* m = fixColModel();
    const QModelIndex cur = m_fixCol->currentIndex();
    if (!m || !cur.isValid())
        return false;
    if (increasing)
        m->sortIncreasing(cur.column());
    else
        m->sortDecreasing(cur.column());
    // The counterpart of sortCentre(): the rows were reordered from the fixed columns, so now the
    // centre has to follow.
    resetCentre();
    return true;
}

bool FreezeTabeView::FixColRowSkip()
{
    return skipToLine(m_fixCol, true, tr("Row No."), tr("Skip to which Row"));
}

bool FreezeTabeView::FixColBrush()
{
    MatrixFixedVTableViewModel* m = fixColModel();
    return m && m->brush(selected(m_fixCol), m_fixCol->currentIndex());
}

// ---------------------------------------------------------------- fixed-row commands

bool FreezeTabeView::FixRowCopy()
{
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->copySelection(selected(m_fixRow));
}

bool FreezeTabeView::FixRowCut()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->cutSelection(selected(m_fixRow));
}

bool FreezeTabeView::FixRowPaste()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->paste(TableTextOps::pasteLines(QGuiApplication::clipboard()->text()), selected(m_fixRow));
}

bool FreezeTabeView::FixRowDelete()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    const QModelIndexList rows = m_fixRow->selectionModel()->selectedRows(0);
    // At least one row must be fully selected, but deleteRows() then receives all selected cells,
    // not just those of the full rows.
    return m && !rows.isEmpty() && m->deleteRows(selected(m_fixRow));
}

bool FreezeTabeView::FixRowInsertFixRow()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    // Testing m first matters: without a model the table has no selection model, and the short
    // circuit keeps that null pointer from being used.
    return m && m->insertLabelRows(m_fixRow->selectionModel()->selectedRows(0));
}

bool FreezeTabeView::FixRowInsertX()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->insertXRows(m_fixRow->selectionModel()->selectedRows(0));
}

bool FreezeTabeView::FixRowAppendFixRow()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->appendLabelRow();
}

bool FreezeTabeView::FixRowAppendX()
{
    if (!mayEdit())
        return false;
    MatrixFixedHTableViewModel* m = fixRowModel();
    return m && m->appendXRow();
}

// ---------------------------------------------------------------- find, replace, range find

bool FreezeTabeView::CentFind()
{
    return m_search.openFindReplace(true);
}

bool FreezeTabeView::CentReplace()
{
    // Permission is asked before the dialog opens, so a refused user sees the reason and no
    // replace dialog.
    if (!mayEdit())
        return false;
    return m_search.openFindReplace(false);
}

bool FreezeTabeView::slot_findNext()
{
    return m_search.findNext();
}

bool FreezeTabeView::slot_findAll()
{
    return m_search.findAll();
}

bool FreezeTabeView::slot_replace()
{
    return m_search.replace();
}

bool FreezeTabeView::slot_replaceAll()
{
    return m_search.replaceAll();
}

void FreezeTabeView::selectFindIndex(QStandardItemModel* model, QList<int> rows, QList<int> columns)
{
    // Rows and columns are read in pairs up to the shorter list: rows 3, 7 with columns 2 select
    // just cell (3,2). With no rows the old selection is left alone.
    if (!model || rows.isEmpty())
        return;
    QTableView* t = nullptr;
    // The model decides which table is meant, so the caller need not know the tables. A model
    // shown by none of them ends the call without any change.
    for (QTableView* c : {static_cast<QTableView*>(m_centre), static_cast<QTableView*>(m_fixCol),
                          static_cast<QTableView*>(m_fixRow)})
        if (c->model() == model)
            t = c;
    if (!t)
        return;
    // Cleared once before the loop, because each hit is then added with Select. As every hit is
    // scrolled to in turn, the view ends up at the last valid one.
    t->selectionModel()->clearSelection();
    for (int i = 0; i < rows.size() && i < columns.size(); ++i) {
        const QModelIndex idx = model->index(rows.at(i), columns.at(i));
        if (!idx.isValid())
            continue;
        t->selectionModel()->select(idx, QItemSelectionModel::Select);
        t->scrollTo(idx, QAbstractItemView::EnsureVisible);
    }
}

void FreezeTabeView::selectFindIndex(QList<int> rows, QList<int> columns)
{
    // If the centre has no QStandardItemModel the cast gives null, and the other overload returns
    // at once.
    selectFindIndex(qobject_cast<QStandardItemModel*>(m_centre->model()), rows, columns);
}

void FreezeTabeView::slot_closeFindAndReplaceDlg()
{
    m_search.closeFindReplace();
}

bool FreezeTabeView::CentRangeFind()
{
    return m_search.openRangeFind();
}

bool FreezeTabeView::slot_rangeFindNext()
{
    return m_search.rangeFindNext();
}

bool FreezeTabeView::slot_rangeFindAll()
{
    return m_search.rangeFindAll();
}

void FreezeTabeView::slot_closeRangeFindDlg()
{
    m_search.closeRangeFind();
}

// The single-field find dialog of the fixed-column table.
bool FreezeTabeView::FixColFind()
{
    m_search.openSingleFind();
    return true;
}

bool FreezeTabeView::FixColDialogFind()
{
    // Differs from DialogFind only in the table searched: here the fixed columns, there the
    // centre.
    return m_search.singleFindIn(m_fixCol);
}

bool FreezeTabeView::DialogFind()
{
    return m_search.singleFindIn(m_centre);
}

void FreezeTabeView::DialogFindClose()
{
    m_search.closeSingleFind();
}

// No two-field replace dialog exists; these do nothing while none is open.
bool FreezeTabeView::DialogReFindNext() { return false; }
bool FreezeTabeView::DialogReplace() { return false; }
bool FreezeTabeView::DialogReplaceAll() { return false; }
void FreezeTabeView::DialogReplaceClose() {}

// ---------------------------------------------------------------- header titles

void FreezeTabeView::on_addFixColHeader(int logicalIndex)
{
    // True stands for the header of the fixed columns, false for that of the fixed rows, in both
    // open() and finish(). RowNameTitlesModifi is therefore the partner of this slot, and
    // ColNameTitlesModifi that of on_addFixRowHeader.
    m_titles.open(true, logicalIndex);
}

void FreezeTabeView::on_addFixRowHeader(int logicalIndex)
{
    m_titles.open(false, logicalIndex);
}

void FreezeTabeView::RowNameTitlesModifi()
{
    m_titles.finish(true);
}

void FreezeTabeView::ColNameTitlesModifi()
{
    m_titles.finish(false);
}
