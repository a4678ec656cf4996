/*
 * Shows a matrix subset as a table whose leading rows and columns stay in place while the rest
 * scrolls. Two further table views lie over the widget, one for the frozen columns and one for the
 * frozen rows; they share its model and selection model, and their scroll bars are linked to its
 * own. refreshFrozenSections reads the frozen counts from the subset and sets what each view
 * shows, while updateFrozenTableGeometry only places the views. The context menus lead to copying,
 * finding and skipping, which work on the shared selection, so it does not matter in which view a
 * cell was picked.
 */
#include "legacy/freezeMatrixSubSetTableWidget.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QHeaderView>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QVector>

#include <algorithm>
#include <climits>

#include "nodes/matrix/NodeMatrixSubSet.h"
#include "tables/dialogfind.h"
#include "tables/models/TableTextOps.h"

using KVB::Interfaces::NodeMatrixSubSet;

freezeMatrixSubSetTableWidget::freezeMatrixSubSetTableWidget(QAbstractItemModel* model, NodeMatrixSubSet* set,
                                                             QWidget* parent)
    : QTableView(parent)
    , m_set(set)
{
    // The model comes first because initFrozenViews hands model() and selectionModel() on to the
    // two frozen views.
    setModel(model);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    initFrozenViews();

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            &freezeMatrixSubSetTableWidget::updateSectionWidth);
    connect(verticalHeader(), &QHeaderView::sectionResized, this,
            &freezeMatrixSubSetTableWidget::updateSectionHeight);

    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this] { Table_Menu(); });
    for (QTableView* v : {m_frozenColView, m_frozenRowView}) {
        v->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(v, &QWidget::customContextMenuRequested, this, [this] { Table_Menu(); });
    }
    // Header_Menu is overloaded; the lambda picks the version that takes the click position, which
    // it needs to find the clicked line.
    for (QHeaderView* h : {horizontalHeader(), verticalHeader()}) {
        h->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(h, &QWidget::customContextMenuRequested, this,
                [this](const QPoint& pos) { Header_Menu(pos); });
    }
    QHeaderView* frozenHeader = m_frozenColView->horizontalHeader();
    frozenHeader->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(frozenHeader, &QWidget::customContextMenuRequested, this,
            &freezeMatrixSubSetTableWidget::show_horiHeader_menu);

    // These connections come after the three views have taken the model. Qt calls slots in the
    // order they were connected, so the views' headers already know the new lines when the refresh
    // sets hidden flags and sizes on them.
    if (model) {
        auto refresh = [this] { refreshFrozenSections(); };
        connect(model, &QAbstractItemModel::modelReset, this, refresh);
        connect(model, &QAbstractItemModel::layoutChanged, this, refresh);
        connect(model, &QAbstractItemModel::rowsInserted, this, refresh);
        connect(model, &QAbstractItemModel::rowsRemoved, this, refresh);
        connect(model, &QAbstractItemModel::columnsInserted, this, refresh);
        connect(model, &QAbstractItemModel::columnsRemoved, this, refresh);
    }
}

freezeMatrixSubSetTableWidget::~freezeMatrixSubSetTableWidget()
{
    // The find dialog is a window of its own.
    delete m_findDialog;
}

// ------------------------------------------------------------ frozen views

void freezeMatrixSubSetTableWidget::initFrozenViews()
{
    m_frozenColView = new QTableView(this);
    m_frozenRowView = new QTableView(this);
    for (QTableView* v : {m_frozenColView, m_frozenRowView}) {
        v->setModel(model());
        // All three views select the same cells.
        QItemSelectionModel* own = v->selectionModel();
        // setModel gave the view a selection model of its own, and setSelectionModel does not
        // delete the one it replaces, hence the delete that follows.
        v->setSelectionModel(selectionModel());
        delete own;
        // Clicks on a frozen cell leave the keyboard focus where it is.
        v->setFocusPolicy(Qt::NoFocus);
        v->setFrameShape(QFrame::NoFrame);
        v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The linked scroll bars exchange raw values, so the views must all count in pixels. A bar
        // that counts rows would take 120 pixels for row 120.
        v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        v->verticalHeader()->hide();
        v->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
        v->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
        // Fixed stops the user from dragging sections in the frozen views, while setColumnWidth
        // and setRowHeight still work. Sizes therefore flow one way, from the widget to the frozen
        // views.
        v->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    }
    m_frozenRowView->horizontalHeader()->hide();
    // The views are siblings of the viewport and must lie above it, or the scrolling cells would
    // cover the frozen ones.
    viewport()->stackUnder(m_frozenColView);
    viewport()->stackUnder(m_frozenRowView);

    // The frozen columns scroll up and down with the values, the frozen rows
    // left and right.
    connect(m_frozenColView->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
            &QAbstractSlider::setValue);
    // Linking both ways does not loop, because a slider emits valueChanged only when its value
    // changes. If this bar moves to 120, the frozen one follows, and its signal finds this bar
    // already at 120.
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, m_frozenColView->verticalScrollBar(),
            &QAbstractSlider::setValue);
    connect(m_frozenRowView->horizontalScrollBar(), &QAbstractSlider::valueChanged, horizontalScrollBar(),
            &QAbstractSlider::setValue);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, m_frozenRowView->horizontalScrollBar(),
            &QAbstractSlider::setValue);

    refreshFrozenSections();
}

// Brings the frozen views in line with the model and the subset: first the counts, then which
// lines are hidden, then sizes, and last the placement, which adds up the sizes of the frozen
// lines. Anything that changes the subset's fixed counts without a signal from the model needs a
// call to this method to show.
void freezeMatrixSubSetTableWidget::refreshFrozenSections()
{
    if (!m_frozenColView || !m_frozenRowView)
        return;
    const QAbstractItemModel* m = model();
    const int R = m ? m->rowCount() : 0;
    const int C = m ? m->columnCount() : 0;
    // The subset may ask for more lines than the model has: 5 fixed rows over a model of 3 become
    // 3. Without a subset nothing is frozen.
    m_fixedRows = m_set ? std::clamp(m_set->getFixedRowNum(), 0, R) : 0;
    m_fixedCols = m_set ? std::clamp(m_set->getFixedColNum(), 0, C) : 0;
    // Left view: the frozen columns over every row. Top view: the frozen
    // rows over the columns right of the frozen ones.
    for (int c = 0; c < C; ++c) {
        // With 5 columns and 2 of them fixed, the left view shows columns 0 and 1 and the top view
        // columns 2, 3 and 4, so no column appears in both.
        m_frozenColView->setColumnHidden(c, c >= m_fixedCols);
        m_frozenRowView->setColumnHidden(c, c < m_fixedCols);
    }
    for (int r = 0; r < R; ++r)
        m_frozenRowView->setRowHidden(r, r >= m_fixedRows);
    // Sizes of the shown lines as the widget has them.
    for (int c = 0; c < C; ++c) {
        QTableView* v = c < m_fixedCols ? m_frozenColView : m_frozenRowView;
        // Setting only sizes that differ avoids needless resize signals and layouts.
        if (v->columnWidth(c) != columnWidth(c))
            v->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < R; ++r) {
        // The left view keeps every row, so all heights must match; otherwise the same scroll
        // value would land on different rows in the two views.
        if (m_frozenColView->rowHeight(r) != rowHeight(r))
            m_frozenColView->setRowHeight(r, rowHeight(r));
        if (r < m_fixedRows && m_frozenRowView->rowHeight(r) != rowHeight(r))
            m_frozenRowView->setRowHeight(r, rowHeight(r));
    }
    updateFrozenTableGeometry();
}

int freezeMatrixSubSetTableWidget::frozenColumnsWidth() const
{
    // A hidden column has width 0 and adds nothing. With no fixed columns the sum is 0 and the
    // left view takes no room.
    int w = 0;
    for (int c = 0; c < m_fixedCols; ++c)
        w += columnWidth(c);
    return w;
}

int freezeMatrixSubSetTableWidget::frozenRowsHeight() const
{
    int h = 0;
    for (int r = 0; r < m_fixedRows; ++r)
        h += rowHeight(r);
    return h;
}

// Places the frozen views over the widget, in its own coordinates. With a frame of 1, a row header
// 40 wide, a column header 25 high, frozen columns 160 wide and a viewport of 600 by 400, the left
// view stands at (41, 1) and measures 160 by 425, header included. The top view starts at (201,
// 26) and is 440 wide.
void freezeMatrixSubSetTableWidget::updateFrozenTableGeometry()
{
    // The base class can ask for its geometry during construction, before initFrozenViews has made
    // both views.
    if (!m_frozenColView || !m_frozenRowView)
        return;
    const int F = frameWidth();
    // isVisible is also false while the window is not shown, so a header counts as 0 then.
    const int vh = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
    const int hh = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    const int colsWidth = frozenColumnsWidth();
    // The left view's own header stands where the widget's header is.
    m_frozenColView->horizontalHeader()->setFixedHeight(hh);
    m_frozenColView->setGeometry(F + vh, F, colsWidth, hh + viewport()->height());
    // Frozen columns wider than the viewport leave the top view a width of 0, not a negative one.
    m_frozenRowView->setGeometry(F + vh + colsWidth, F + hh, std::max(0, viewport()->width() - colsWidth),
                                 frozenRowsHeight());
    // A new size can change the scroll ranges and so clip a value, therefore the positions are
    // copied again.
    m_frozenColView->verticalScrollBar()->setValue(verticalScrollBar()->value());
    m_frozenRowView->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void freezeMatrixSubSetTableWidget::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, since the placement reads the viewport size that results from it.
    QTableView::resizeEvent(event);
    updateFrozenTableGeometry();
}

void freezeMatrixSubSetTableWidget::updateGeometries()
{
    // QTableView fits the viewport to its headers here, so a wider row header moves the frozen
    // views too once they are placed afterwards.
    QTableView::updateGeometries();
    updateFrozenTableGeometry();
}

void freezeMatrixSubSetTableWidget::updateSectionWidth(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (!model() || logicalIndex < 0 || logicalIndex >= model()->columnCount())
        return;
    // Columns right of the frozen ones are shown here, so they follow while the user drags the
    // header.
    m_frozenRowView->setColumnWidth(logicalIndex, newSize);
    if (logicalIndex == m_fixedCols - 1) {
        m_frozenColView->setColumnWidth(logicalIndex, newSize);
        updateFrozenTableGeometry();
    }
}

void freezeMatrixSubSetTableWidget::updateSectionHeight(int logicalIndex, int oldSize, int newSize)
{
    Q_UNUSED(oldSize)
    if (!model() || logicalIndex < 0 || logicalIndex >= model()->rowCount())
        return;
    // The left view shows every row, so each new height goes there at once to keep the rows level
    // with the widget's.
    m_frozenColView->setRowHeight(logicalIndex, newSize);
    if (logicalIndex == m_fixedRows - 1) {
        m_frozenRowView->setRowHeight(logicalIndex, newSize);
        updateFrozenTableGeometry();
    }
}

// ------------------------------------------------------------ copy

void freezeMatrixSubSetTableWidget::oncopy()
{
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    // With nothing selected the clipboard keeps what it had.
    if (!model() || cells.isEmpty())
        return;
    QApplication::clipboard()->setText(TableTextOps::copyText(model(), cells));
}

// Copies the selection as tab-separated text with its row and column labels, through a grid that
// spans the bounding block of the selected cells. If cells (2, 1) and (4, 3) are selected, the
// grid is 4 by 4, the cells land at (1, 1) and (3, 3), and the unselected cells between them stay
// empty, which keeps the others in their columns.
void freezeMatrixSubSetTableWidget::oncopyheader()
{
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    const QAbstractItemModel* m = model();
    int top = 0, left = 0, bottom = -1, right = -1;
    if (!m || !TableTextOps::bounds(cells, top, left, bottom, right))
        return;
    // The block of the selection with one more line on top for the column
    // labels and one more column on the left for the row labels.
    const int h = bottom - top + 2, w = right - left + 2;
    // Widening before the multiplication keeps a large selection from overflowing int.
    QVector<QString> grid(qsizetype(h) * w);
    auto cell = [&](int r, int c) -> QString& { return grid[qsizetype(r) * w + c]; };
    for (int c = left; c <= right; ++c)
        cell(0, c - left + 1) = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    for (int r = top; r <= bottom; ++r)
        cell(r - top + 1, 0) = m->headerData(r, Qt::Vertical, Qt::DisplayRole).toString();
    for (const QModelIndex& i : cells)
        if (i.isValid())
            cell(i.row() - top + 1, i.column() - left + 1) = TableTextOps::cellText(m, i.row(), i.column());
    QString out;
    for (int r = 0; r < h; ++r) {
        if (r > 0)
            out += QLatin1String("\r\n");
        // Tabs and line ends stand only between entries. The corner at (0, 0) is never filled, so
        // the text starts with a tab.
        for (int c = 0; c < w; ++c) {
            out += cell(r, c);
            if (c < w - 1)
                out += QLatin1Char('\t');
        }
    }
    QApplication::clipboard()->setText(out);
}

// ------------------------------------------------------------ find

void freezeMatrixSubSetTableWidget::on_find()
{
    // One find dialog at a time: the one of an earlier Find goes.
    if (m_findDialog)
        m_findDialog->deleteLater();
    auto* dialog = new dialogfind(true, nullptr);
    m_findDialog = dialog;
    // Without a parent the dialog connects none of its buttons itself.
    const QString nextText = QCoreApplication::translate("dialogfind", "Find next");
    const QString cancelText = QCoreApplication::translate("dialogfind", "Cancel");
    // The buttons are recognised by the text they show, looked up in the dialog's own translation
    // context so that it works in any language. If the dialog's wording changes, the texts above
    // must change with it, or the button stays unconnected.
    for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
        if (b->text() == nextText)
            connect(b, &QPushButton::clicked, this, &freezeMatrixSubSetTableWidget::find_next);
        else if (b->text() == cancelText)
            connect(b, &QPushButton::clicked, dialog, &QDialog::close);
    }
    dialog->show();
}

// Searches just as find_next does; the two differ only in the title of the message shown when
// nothing matches.
void freezeMatrixSubSetTableWidget::onfind()
{
    findFrom(tr("Find"));
}

void freezeMatrixSubSetTableWidget::find_next()
{
    findFrom(tr("Find Next"));
}

void freezeMatrixSubSetTableWidget::findFrom(const QString& title)
{
    if (!m_findDialog)
        return;
    const QString text = m_findDialog->getFindText();
    const QAbstractItemModel* m = model();
    QModelIndex hit;
    if (m) {
        const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
        // value(0) yields an invalid index when nothing is selected, where at(0) would be out of
        // range. The whole text of a cell must match, including case: searching for 12 does not
        // stop at 123.
        hit = TableTextOps::findFirst(m, cells.value(0), [m, &text](int row, int col) {
            return TableTextOps::cellText(m, row, col) == text;
        });
    }
    if (!hit.isValid() || hit.row() < 0 || hit.column() < 0) {
        QMessageBox::critical(this, title, tr("No Found!"), QMessageBox::Ok);
        return;
    }
    setFocus(Qt::OtherFocusReason);
    // This also selects the hit, so the next search passes it to findFirst as its starting cell.
    setCurrentIndex(hit);
}

// ------------------------------------------------------------ skip

void freezeMatrixSubSetTableWidget::onskiprow()
{
    skipTo(true);
}

void freezeMatrixSubSetTableWidget::onskipcol()
{
    skipTo(false);
}

void freezeMatrixSubSetTableWidget::skipTo(bool rows)
{
    const QAbstractItemModel* m = model();
    // Lines are counted from 0, so 10 rows allow 0 to 9 and entering 3 selects the fourth row. An
    // empty model has no valid range and asks nothing.
    const int n = m ? (rows ? m->rowCount() : m->columnCount()) : 0;
    if (n < 1)
        return;
    bool ok = false;
    const int line = rows ? QInputDialog::getInt(this, tr("Row Count"), tr("Skip to Which Row"), 0, 0, n - 1, 1, &ok)
                          : QInputDialog::getInt(this, tr("Column Count"), tr("Skip to Which Column"), 0, 0, n - 1,
                                                 1, &ok);
    // On Cancel getInt returns its starting value, 0, so without ok a cancelled dialog would
    // select the first line.
    if (!ok || line < 0 || line >= n)
        return;
    if (rows)
        selectRow(line);
    else
        selectColumn(line);
}

// ------------------------------------------------------------ menus

void freezeMatrixSubSetTableWidget::Table_Menu()
{
    // A menu outlives its exec and goes when the next one is requested. deleteLater waits for the
    // event loop, so an old menu that is still handling an action is not destroyed under it.
    if (m_tableMenu)
        m_tableMenu->deleteLater();
    auto* menu = new QMenu(this);
    m_tableMenu = menu;
    m_copyAction = menu->addAction(tr("Copy(&C)"));
    m_copyAction->setShortcut(QKeySequence::Copy);
    connect(m_copyAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::oncopy);
    menu->addSeparator();
    m_findAction = menu->addAction(tr("Find(&F)"));
    m_findAction->setShortcut(QKeySequence::Find);
    connect(m_findAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::on_find);
    menu->addSeparator();
    QMenu* skip = menu->addMenu(tr("Skip(&S)"));
    m_skipRowAction = skip->addAction(tr("Skip To Row"));
    m_skipColAction = skip->addAction(tr("Skip to Column"));
    connect(m_skipRowAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::onskiprow);
    connect(m_skipColAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::onskipcol);
    // Three views with different coordinates open this menu, so it takes the cursor's screen
    // position and not one from the signal.
    menu->exec(QCursor::pos());
}

// Builds the menu shared by both Header_Menu overloads, which then run it. The menu belongs to the
// widget and is replaced on the next call, so callers must not delete it. m_copyAction is shared
// with Table_Menu and points to the copy entry of whichever menu was built last.
QMenu* freezeMatrixSubSetTableWidget::buildHeaderMenu(bool separatorFirst, bool shortcut)
{
    if (m_headerMenu)
        m_headerMenu->deleteLater();
    auto* menu = new QMenu(this);
    m_headerMenu = menu;
    if (separatorFirst)
        menu->addSeparator();
    m_copyAction = menu->addAction(tr("Copy"));
    if (shortcut)
        m_copyAction->setShortcut(QKeySequence::Copy);
    m_copyHeaderAction = menu->addAction(tr("Copy with Header"));
    connect(m_copyAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::oncopy);
    connect(m_copyHeaderAction, &QAction::triggered, this, &freezeMatrixSubSetTableWidget::oncopyheader);
    menu->addSeparator();
    menu->addMenu(tr("Insert"));
    menu->addMenu(tr("Delete"));
    return menu;
}

// Opens the menu without a click position, so the selection and the remembered header line stay as
// they are.
void freezeMatrixSubSetTableWidget::Header_Menu()
{
    buildHeaderMenu(true, true)->exec(QCursor::pos());
}

void freezeMatrixSubSetTableWidget::Header_Menu(QPoint pos)
{
    QMenu* menu = buildHeaderMenu(false, false);
    // The request comes from one of the two headers: along the horizontal
    // one the position lies in the first row, along the vertical one in the
    // first column.
    m_headerColumn = horizontalHeader()->logicalIndexAt(pos);
    m_headerRow = verticalHeader()->logicalIndexAt(pos);

    const QAbstractItemModel* m = model();
    const int R = m ? m->rowCount() : 0;
    const int C = m ? m->columnCount() : 0;
    const QModelIndexList cells = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    int minRow = 0, lastRow = -1, minCol = 0, maxCol = -1;
    if (!cells.isEmpty()) {
        minRow = minCol = INT_MAX;
        maxCol = -1;
        for (const QModelIndex& i : cells) {
            minRow = std::min(minRow, i.row());
            minCol = std::min(minCol, i.column());
            maxCol = std::max(maxCol, i.column());
        }
        lastRow = cells.last().row();
    }
    // A right click on a header keeps a selection of whole lines that takes
    // in the clicked one; any other selection gives way to the clicked line.
    if (m_headerColumn != 0 && m_headerRow == 0) {
        const bool keep = !cells.isEmpty() && m_headerColumn >= minCol && m_headerColumn <= maxCol && minRow == 0
                          && lastRow == R - 1;
        // logicalIndexAt gives -1 past the last section, so a click on the blank part of the
        // header selects nothing.
        if (!keep && m_headerColumn >= 0 && m_headerColumn < C)
            selectColumn(m_headerColumn);
    } else if (m_headerRow != 0 && m_headerColumn == 0) {
        const bool keep = !cells.isEmpty() && m_headerRow >= minRow && m_headerRow <= lastRow && minCol == 0
                          && maxCol == C - 1;
        if (!keep && m_headerRow >= 0 && m_headerRow < R)
            selectRow(m_headerRow);
    }
    // The selection is settled before the menu opens, so its copy entries act on the clicked line.
    menu->exec(QCursor::pos());
}

void freezeMatrixSubSetTableWidget::show_horiHeader_menu(QPoint pos)
{
    if (m_horiHeaderMenu)
        m_horiHeaderMenu->deleteLater();
    auto* menu = new QMenu(m_frozenColView->horizontalHeader());
    m_horiHeaderMenu = menu;
    menu->addSeparator();
    menu->addSeparator();
    menu->addMenu(tr("Insert Column"));
    if (m_frozenColView->verticalHeader()->logicalIndexAt(pos) == 0) {
        const int col = m_frozenColView->horizontalHeader()->logicalIndexAt(pos);
        // Only the frozen columns are visible in this view. Selecting through it reaches the
        // shared selection model, so the widget and the top view see the same column selected.
        if (col >= 0 && col < m_fixedCols)
            m_frozenColView->selectColumn(col);
    }
    menu->setStyleSheet(QStringLiteral("QMenu { background-color: Light White }"));
    menu->exec(QCursor::pos());
}
