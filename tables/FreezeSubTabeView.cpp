/*
 * Joins a centre table with fixed columns and fixed rows, and gives them menus, copying, finding,
 * sorting and jumping to a line. The constructor connects the views' signals to the same slots
 * that the menu entries use. Commands that need project data cast the view's model first and give
 * up when it is of another kind. Selections become row and column GUIDs, and GUIDs become
 * selections, by position in the lists of the subset or of the result models. selectByGUIDs also
 * leaves two line numbers behind, which slot_ItemChanged uses on later presses.
 */
#include "tables/FreezeSubTabeView.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTableView>
#include <QStandardItemModel>

#include <algorithm>

#include "tables/models/AlgorithmFixHModel.h"
#include "tables/models/AlgorithmFixVModel.h"
#include "base/NumberCellDelegate.h"
#include "tables/models/MatrixFixedCSubTableViewModel.h"
#include "tables/models/MatrixFixedHSubTableViewModel.h"
#include "tables/models/MatrixFixedVSubTableViewModel.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixColSet.h"
#include "nodes/matrix/NodeMatrixRowSet.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "nodes/core/NodeTypes.h"
#include "tables/QLineEditDelegate.h"
#include "tables/models/TableTextOps.h"
#include "tables/dialogfind.h"
#include "tables/subTableView.h"
#include "tables/SampleRowsCollector.h"

using namespace KVB::Interfaces;

namespace {
QIcon resIcon(const char* name)
{
    return QIcon(QStringLiteral(":/res/") + QLatin1String(name));
}

// Rows (columns) of the selected cells in the order of the selection,
// each once.
QList<int> linesInOrder(const QModelIndexList& cells, bool rows)
{
    QList<int> out;
    for (const QModelIndex& i : cells) {
        const int v = rows ? i.row() : i.column();
        if (!out.contains(v))
            out.append(v);
    }
    return out;
}
} // namespace

FreezeSubTabeView::FreezeSubTabeView(QAbstractItemModel* centre, QStandardItemModel* fixedColumns,
                                     QStandardItemModel* fixedRows, QWidget* parent)
    : FrozenTableWidget(parent)
{
    // Off by default; whoever owns the table sets this dynamic property to true to get the entry
    // for switching to the graphical view, and runMenu reads it each time.
    setProperty("IsNeedGraphicalAction", false);

    m_centre = new subTableView(this);
    m_fixCol = new subTableView(this);
    m_fixRow = new subTableView(this);
    buildFrame(m_centre, m_fixCol, m_fixRow, centre, fixedColumns, fixedRows);

    // Qt emits customContextMenuRequested only for widgets with this policy, so each widget whose
    // signal is connected below must be in this list. The headers are listed separately because
    // they have menu handlers of their own.
    for (QWidget* w : {static_cast<QWidget*>(m_centre), static_cast<QWidget*>(m_fixRow),
                       static_cast<QWidget*>(m_fixCol), static_cast<QWidget*>(m_centre->horizontalHeader()),
                       static_cast<QWidget*>(m_centre->verticalHeader()),
                       static_cast<QWidget*>(m_fixRow->verticalHeader()),
                       static_cast<QWidget*>(m_fixCol->horizontalHeader()), static_cast<QWidget*>(m_corner)})
        w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_centre, &QWidget::customContextMenuRequested, this, &FreezeSubTabeView::on_CentTabMenu);
    connect(m_fixRow, &QWidget::customContextMenuRequested, this, &FreezeSubTabeView::on_FixRowTabMenu);
    connect(m_fixCol, &QWidget::customContextMenuRequested, this, &FreezeSubTabeView::on_FixColTabMenu);
    connect(m_centre->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeSubTabeView::on_CentHHeaderTabMenu);
    connect(m_centre->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeSubTabeView::on_CentVHeaderTabMenu);
    connect(m_fixRow->verticalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeSubTabeView::on_FixRowVHeadTabMenu);
    connect(m_fixCol->horizontalHeader(), &QWidget::customContextMenuRequested, this,
            &FreezeSubTabeView::on_FixColHHeadTabMenu);

    // The lock button sits where the centre table's own headers meet.
    m_lock = new QPushButton(m_centre);
    m_lock->setIcon(resIcon("lock.png"));
    m_lock->setGeometry(0, 0, m_centre->verticalHeader()->width(), m_centre->horizontalHeader()->height());
    m_lock->setFlat(true);
    QPalette pal = m_lock->palette();
    // An alpha of 0 makes the base brush fully transparent.
    pal.setBrush(QPalette::All, QPalette::Base, QBrush(QColor(255, 0, 0, 0), Qt::SolidPattern));
    m_lock->setPalette(pal);
    m_lock->setContextMenuPolicy(Qt::CustomContextMenu);
    m_lock->show();
    connect(m_lock, &QPushButton::clicked, m_centre, &QTableView::selectAll);

    connect(m_centre, &QTableView::pressed, this, &FreezeSubTabeView::slot_ItemChanged);
    for (QPushButton* b : {m_corner, m_lock}) {
        // Both slots answer the same right click, in the order of connection. The one for
        // selecting has to come first, because on_BtnMenu blocks until its menu is closed and the
        // menu's commands act on the selection.
        connect(b, &QWidget::customContextMenuRequested, this, &FreezeSubTabeView::on_buttonSelecteAll_rightclicked);
        connect(b, &QWidget::customContextMenuRequested, this, &FreezeSubTabeView::on_BtnMenu);
    }

    // A view does not own its delegate, so the delegate gets this widget as parent to be freed
    // with it.
    m_delegate = new QLineEditDelegate(this);
    m_delegate->setObjectName(QStringLiteral("m_LintEditerDelegate"));
    m_centre->setItemDelegate(m_delegate);
    // The fixed tables show X and Y values: drawn to fit their cells too.
    auto* headerNumbers = new NumberCellDelegate(this);
    m_fixCol->setItemDelegate(headerNumbers);
    m_fixRow->setItemDelegate(headerNumbers);

    connect(m_centre, &subTableView::signal_copy, this, &FreezeSubTabeView::CentCopy);
    connect(m_centre, &subTableView::signal_find, this, &FreezeSubTabeView::CentFind);
    connect(m_fixRow, &subTableView::signal_copy, this, &FreezeSubTabeView::FixRowCopy);
    connect(m_fixCol, &subTableView::signal_copy, this, &FreezeSubTabeView::FixColCopy);
    connect(m_fixCol, &subTableView::signal_find, this, &FreezeSubTabeView::FixColFind);
    connect(m_fixCol, &subTableView::signal_goto, this, &FreezeSubTabeView::FixColRowSkip);

    // Both reset slots are called by hand once, as the models were already set in buildFrame and
    // no reset has to follow.
    on_FixColTab_modelReset();
    on_FixRowTab_modelReset();
}

FreezeSubTabeView::~FreezeSubTabeView() = default;

// True only when the centre's model is the subset model and has a subset set; other models and an
// empty subset model give false.
bool FreezeSubTabeView::isSubsetCentre() const
{
    auto* m = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    return m && m->subSet();
}

// ---------------------------------------------------------------- menus

void FreezeSubTabeView::runMenu(bool corner, bool centre)
{
    // The menu lives on the stack. That works because exec returns only after the menu is closed,
    // and a triggered entry runs its slot before that.
    QMenu menu;
    if (centre) {
        if (property("IsNeedGraphicalAction").toBool())
            connect(menu.addAction(resIcon("GraphicsView.png"), tr("Switch to Graphical")), &QAction::triggered, this,
                    &FreezeSubTabeView::viewPlotActionTrigger);
        connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this,
                &FreezeSubTabeView::CentCopy);
        connect(menu.addAction(resIcon("find.png"), tr("Find")), &QAction::triggered, this,
                &FreezeSubTabeView::CentFind);
        connect(menu.addAction(resIcon("rowskip.png"), tr("Skip to a Row")), &QAction::triggered, this,
                &FreezeSubTabeView::CentRowSkip);
        connect(menu.addAction(resIcon("colskip.png"), tr("Skip to a Column")), &QAction::triggered, this,
                &FreezeSubTabeView::CentColSkip);
        // The entry appears only while something is connected to the signal, so the user is not
        // offered a command without effect.
        if (isSignalConnected(QMetaMethod::fromSignal(&FreezeSubTabeView::signal_importToDatabase)))
            connect(menu.addAction(tr("Add to Database")), &QAction::triggered, this,
                    &FreezeSubTabeView::CentLoadDataToBase);
        // Creating a subset is offered only from the corner and lock buttons, which pass corner as
        // true, and only while noCreateSubset is off.
        if (corner && !noCreateSubset)
            connect(menu.addAction(resIcon("createSubMatrixSelectedData.png"), tr("Create Subset")),
                    &QAction::triggered, this, &FreezeSubTabeView::createSelectedDataMatrix);
    }
    menu.exec(QCursor::pos());
}

void FreezeSubTabeView::on_BtnMenu(const QPoint&)
{
    runMenu(true, true);
}

void FreezeSubTabeView::on_CentTabMenu(const QPoint&)
{
    runMenu(false, true);
}

void FreezeSubTabeView::on_FixColTabMenu(const QPoint&)
{
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this,
            &FreezeSubTabeView::FixColCopy);
    connect(menu.addAction(resIcon("find.png"), tr("Find what")), &QAction::triggered, this,
            &FreezeSubTabeView::FixColFind);
    connect(menu.addAction(resIcon("rowskip.png"), tr("Skip to a Row")), &QAction::triggered, this,
            &FreezeSubTabeView::FixColRowSkip);
    menu.exec(QCursor::pos());
}

void FreezeSubTabeView::on_FixRowTabMenu(const QPoint&)
{
    QMenu menu;
    connect(menu.addAction(resIcon("copy.png"), tr("Copy")), &QAction::triggered, this,
            &FreezeSubTabeView::FixRowCopy);
    menu.exec(QCursor::pos());
}

void FreezeSubTabeView::on_CentHHeaderTabMenu(const QPoint& pos)
{
    // The header line is dealt with before the menu opens, since the commands work on the centre's
    // selection and current cell. The position is in header coordinates and serves for this lookup
    // only; the menu itself opens at the cursor.
    selectHeaderLine(m_centre, m_centre->horizontalHeader()->logicalIndexAt(pos), false);
    on_CentTabMenu(pos);
}

void FreezeSubTabeView::on_CentVHeaderTabMenu(const QPoint& pos)
{
    selectHeaderLine(m_centre, m_centre->verticalHeader()->logicalIndexAt(pos), true);
    on_CentTabMenu(pos);
}

// A right click inside the selection keeps it, and one outside it selects the clicked column
// first. With columns 1 and 2 selected, a click on 2 leaves both for Copy, while a click on 0
// calls selectColumn(0). Past the last column logicalIndexAt gives -1, and the selection stays as
// it is.
void FreezeSubTabeView::on_FixColHHeadTabMenu(const QPoint& pos)
{
    const int col = m_fixCol->horizontalHeader()->logicalIndexAt(pos);
    const QModelIndexList cells = m_fixCol->selectionModel()->selectedIndexes();
    if ((cells.isEmpty() || !linesInOrder(cells, false).contains(col)) && col >= 0)
        m_fixCol->selectColumn(col);
    on_FixColTabMenu(pos);
}

// Works like the column header's handler, but for rows of the fixed rows table.
void FreezeSubTabeView::on_FixRowVHeadTabMenu(const QPoint& pos)
{
    const int row = m_fixRow->verticalHeader()->logicalIndexAt(pos);
    const QModelIndexList cells = m_fixRow->selectionModel()->selectedIndexes();
    if ((cells.isEmpty() || !linesInOrder(cells, true).contains(row)) && row >= 0)
        m_fixRow->selectRow(row);
    on_FixRowTabMenu(pos);
}

// ---------------------------------------------------------------- commands

namespace {
bool copyOf(QTableView* table)
{
    // A view without a model may have no selection model either, so that is tested before the
    // selection is read.
    const QModelIndexList cells = table->selectionModel() ? table->selectionModel()->selectedIndexes()
                                                          : QModelIndexList();
    if (cells.isEmpty() || !table->model())
        return false;
    // The subset and result models copy the same way: their cell texts.
    const QString text = TableTextOps::copyText(table->model(), cells);
    // Only a null text counts as failure; the clipboard then keeps what it had.
    if (text.isNull())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}
} // namespace

bool FreezeSubTabeView::CentCopy()
{
    return copyOf(m_centre);
}

bool FreezeSubTabeView::FixColCopy()
{
    return copyOf(m_fixCol);
}

bool FreezeSubTabeView::FixRowCopy()
{
    return copyOf(m_fixRow);
}

bool FreezeSubTabeView::CentFind()
{
    // Created on first use with this widget as parent, then shown again on later calls instead of
    // being built anew.
    if (!m_findDialog)
        m_findDialog = new dialogfind(true, this);
    m_findDialog->show();
    return true;
}

bool FreezeSubTabeView::FixColFind()
{
    reopenFindDialog(m_findDialog, false);
    return true;
}

// Searches the centre from its current cell for the text asked from the find dialog. False comes
// back for an empty text or a centre without the subset model; otherwise the result is that of
// showHit, which is given the index found.
bool FreezeSubTabeView::DialogFind()
{
    const QString text = askedFindText(m_findDialog, tr("Please Input Text to be Found!"));
    if (text.isEmpty())
        return false;
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    if (!model)
        return false;
    return showHit(m_centre, model->findNext(m_centre->currentIndex(), text), tr("Find"));
}

// Same course as DialogFind, but over the fixed columns and with findNextExact in place of
// findNext.
bool FreezeSubTabeView::FixColDialogFind()
{
    const QString text = askedFindText(m_findDialog, tr("Find what"));
    if (text.isEmpty())
        return false;
    auto* model = qobject_cast<MatrixFixedVSubTableViewModel*>(m_fixCol->model());
    if (!model)
        return false;
    return showHit(m_fixCol, model->findNextExact(m_fixCol->currentIndex(), text), tr("Find"));
}

void FreezeSubTabeView::DialogFindClose()
{
    closeFindDialog(m_findDialog);
}

bool FreezeSubTabeView::CentIncsort()
{
    return sortCentre(true);
}

bool FreezeSubTabeView::CentDecsort()
{
    return sortCentre(false);
}

// Sorts by the column of the current cell, not by the selection; without a current cell nothing
// happens and the result is false.
bool FreezeSubTabeView::sortCentre(bool increasing)
{
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    const QModelIndex cur = m_centre->currentIndex();
    if (!model || !cur.isValid())
        return false;
    if (increasing)
        model->sortIncreasing(cur.column());
    else
        model->sortDecreasing(cur.column());
    // The fixed columns' model is handed its own subset again so that it takes up the rows after
    // the sort. This must come after sorting, or the two tables could show different row orders
    // side by side.
    if (auto* v = qobject_cast<MatrixFixedVSubTableViewModel*>(m_fixCol->model()))
        v->setSubSet(v->subSet());
    return true;
}

bool FreezeSubTabeView::FixColIncsort()
{
    return sortFixCol(true);
}

bool FreezeSubTabeView::FixColDecsort()
{
    return sortFixCol(false);
}

// The counterpart of sortCentre: the fixed columns are sorted and the centre's model is then given
// its subset again. Both models are checked before sorting, so that one table is never sorted
// without the other following.
bool FreezeSubTabeView::sortFixCol(bool increasing)
{
    auto* v = qobject_cast<MatrixFixedVSubTableViewModel*>(m_fixCol->model());
    auto* c = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    const QModelIndex cur = m_fixCol->currentIndex();
    if (!v || !c || !cur.isValid())
        return false;
    if (increasing)
        v->sortIncreasing(cur.column());
    else
        v->sortDecreasing(cur.column());
    c->setSubSet(c->subSet());
    return true;
}

bool FreezeSubTabeView::CentRowSkip()
{
    return skipToLine(m_centre, true, tr("Skip to a Row"), tr("Please Input the Row No. to Skip to(1-%1)"));
}

bool FreezeSubTabeView::CentColSkip()
{
    return skipToLine(m_centre, false, tr("Skip to a Column"), tr("Please Input the Column No. to Skip to(1-%1)"));
}

bool FreezeSubTabeView::FixColRowSkip()
{
    return skipToLine(m_fixCol, true, tr("Row No."), tr("Skip to which Row"));
}

// Collects the selected centre cells and sends them on with the GUIDs of their rows, the names of
// the subset and its parent matrix, and whether there is an X axis. The arguments have the order
// of loadDataFromTab's constructor. Without a subset or a selection nothing is emitted.
bool FreezeSubTabeView::CentLoadDataToBase()
{
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    NodeMatrixSubSet* set = model ? model->subSet() : nullptr;
    QItemSelectionModel* sel = m_centre->selectionModel();
    const QModelIndexList cells = sel ? sel->selectedIndexes() : QModelIndexList();
    if (!set || cells.isEmpty())
        return false;
    NodeMatrix* parent = set->getParentMatrix();
    const bool hasX = parent && !parent->isX_Empty();
    // An empty std::function tells the collector that there is no X axis. Otherwise it gets a
    // function that maps a column of the subset to its X value.
    const SampleRowsCollector::Result r = SampleRowsCollector::collect(
        *model, cells, hasX ? std::function<double(int)>([set](int c) { return set->getX(0, c); })
                            : std::function<double(int)>());
    QStringList guids;
    const QStringList rowGUIDs = set->getRowGUIDs();
    // value() gives an empty string for a row outside the list instead of failing, so guids keeps
    // one entry for each collected row and the positions still agree.
    for (int row : r.rows)
        guids << rowGUIDs.value(row);
    emit signal_importToDatabase(r.data, guids, set->GetName(), parent ? parent->GetName() : QString(), hasX);
    emit updateBaseDataSignal();
    return true;
}

bool FreezeSubTabeView::CentAddToFavorites()
{
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    NodeMatrixSubSet* set = model ? model->subSet() : nullptr;
    if (!set)
        return false;
    NodeBase* folder = set->GetRoot()->GetSubNode(NodeType::FolderFavorites, true);
    if (!folder)
        return false;
    // The favorites folder gets a clone, so the node shown in this table stays where it is in the
    // project.
    if (NodeBase* copy = set->Clone())
        folder->PushBackChildNode(copy);
    emit updata_project();
    return true;
}

void FreezeSubTabeView::viewPlotActionTrigger()
{
    emit showGraphicsSignal();
}

// Makes a new set under the parent matrix from the selection. Whole columns in a column set give a
// column set, whole rows in a row set give a row set, and everything else gives a subset of the
// touched rows and columns. Nothing is created without a selection or a parent matrix, or for
// other node types.
void FreezeSubTabeView::createSelectedDataMatrix()
{
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    NodeMatrixSubSet* S = model ? model->subSet() : nullptr;
    QItemSelectionModel* sel = m_centre->selectionModel();
    if (!S || !sel)
        return;
    const QModelIndexList cells = sel->selectedIndexes();
    if (cells.isEmpty())
        return;
    NodeMatrix* M = S->getParentMatrix();
    if (!M)
        return;
    const int t = S->GetNodeType();
    const bool colKind = t == NodeType::ColSet || t == NodeType::ColSetPlot;
    const bool rowKind = t == NodeType::RowSet || t == NodeType::RowSetPlot;
    const bool subKind = t == NodeType::SubSet || t == NodeType::SubSetPlot;
    if (!colKind && !rowKind && !subKind)
        return;
    QList<int> wholeCols, wholeRows;
    // selectedColumns and selectedRows report only lines whose cells are all selected, so a partly
    // selected line is not counted here.
    for (const QModelIndex& i : sel->selectedColumns(0))
        wholeCols.append(i.column());
    for (const QModelIndex& i : sel->selectedRows(0))
        wholeRows.append(i.row());
    // The selection lists lines in the order they were picked. After sorting, columns 4 and 2
    // become 2 and 4, and the new set follows the order of the table.
    std::sort(wholeCols.begin(), wholeCols.end());
    std::sort(wholeRows.begin(), wholeRows.end());
    const QStringList setRows = S->getRowGUIDs(), setCols = S->getColGUIDs();

    NodeBase* created = nullptr;
    // Once there is a whole column, single cells selected elsewhere are left out of the new set.
    // The row branch below treats whole rows the same way.
    if (colKind && !wholeCols.isEmpty()) {
        QStringList guids;
        for (int c : wholeCols)
            guids.append(setCols.value(c));
        NodeBase* folder = M->GetSubNode(NodeType::FolderColSets, true);
        if (!folder)
            return;
        created = new NodeMatrixColSet(folder->AssignNewChildName(QStringLiteral("CSets"), true), M, guids, nullptr);
        folder->PushBackChildNode(created);
    } else if (rowKind && !wholeRows.isEmpty()) {
        QStringList guids;
        for (int r : wholeRows)
            guids.append(setRows.value(r));
        NodeBase* folder = M->GetSubNode(NodeType::FolderRowSets, true);
        if (!folder)
            return;
        created = new NodeMatrixRowSet(folder->AssignNewChildName(QStringLiteral("RSets"), true), M, guids, nullptr);
        folder->PushBackChildNode(created);
    } else {
        // Rows and columns are gathered separately, so the subset is their full crossing: cells
        // (1,2) and (3,5) give rows 1 and 3 with columns 2 and 5, four cells in all.
        QStringList rows, cols;
        for (int r : TableTextOps::distinctRows(cells))
            rows.append(setRows.value(r));
        for (int c : TableTextOps::distinctColumns(cells))
            cols.append(setCols.value(c));
        NodeBase* folder = M->GetSubNode(NodeType::FolderSubSets, true);
        if (!folder)
            return;
        created = new NodeMatrixSubSet(folder->AssignNewChildName(QStringLiteral("SSets"), true), M, rows, cols,
                                       nullptr);
        folder->PushBackChildNode(created);
    }
    // Each branch above either returned or set created, so the pointer is valid here, and the node
    // is already in its folder.
    emit updata_project(created->GetGUID());
}

// ---------------------------------------------------------------- selection <-> GUIDs

bool FreezeSubTabeView::getSelectedGUIDs(QStringList& rowGUIDs, QStringList& colGUIDs, bool& wholeRows,
                                         bool& wholeCols)
{
    QItemSelectionModel* sel = m_centre->selectionModel();
    const QModelIndexList cells = sel ? sel->selectedIndexes() : QModelIndexList();
    if (cells.isEmpty())
        return false;
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    NodeMatrixSubSet* S = model ? model->subSet() : nullptr;
    // True with untouched outputs: cells are selected, but this model has no subset to take GUIDs
    // from. Callers should therefore pass lists and flags that are already initialised.
    if (!S)
        return true;
    const QList<int> R = TableTextOps::distinctRows(cells), C = TableTextOps::distinctColumns(cells);
    const QStringList allRows = S->getRowGUIDs(), allCols = S->getColGUIDs();
    auto pick = [](const QStringList& all, const QList<int>& at) {
        QStringList out;
        for (int i : at)
            out.append(all.value(i));
        return out;
    };
    // Whole lines are recognised by counting. In a table of 5 rows and 3 columns, rows 1 and 3
    // selected across touch 3 distinct columns, so wholeRows is set and rowGUIDs holds two
    // entries. The column test comes first, so a fully selected table counts as whole rows, not
    // whole columns.
    if (C.size() == model->columnCount()) {
        rowGUIDs = pick(allRows, R);
        colGUIDs = allCols;
        wholeRows = true;
        wholeCols = false;
    } else if (R.size() == model->rowCount()) {
        rowGUIDs = allRows;
        colGUIDs = pick(allCols, C);
        wholeRows = false;
        wholeCols = true;
    } else {
        rowGUIDs = pick(allRows, R);
        colGUIDs = pick(allCols, C);
        wholeRows = false;
        wholeCols = false;
    }
    return true;
}

bool FreezeSubTabeView::getSelectedBiplotRowGUIDs(QStringList&, QStringList&)
{
    // Only the tables of model results list samples and variables by row.
    return false;
}

bool FreezeSubTabeView::getSelectedResultRowGUIDs(QStringList& guids)
{
    return getSelectedResultGUIDs(true, guids);
}

// GUIDs of the centre rows (rows) or columns of a result table; false for
// other models.
static bool resultLineGUIDs(const QTableView* fixCol, const QTableView* fixRow, bool rows, QStringList& out)
{
    // The centre model of a result table is not asked for GUIDs. Row GUIDs come from the fixed
    // columns' model and column GUIDs from the fixed rows' model, and position i there stands for
    // line i of the centre.
    if (rows) {
        auto* v = qobject_cast<const AlgorithmFixVModel*>(fixCol->model());
        if (!v)
            return false;
        out = v->rowGUIDs();
    } else {
        auto* h = qobject_cast<const AlgorithmFixHModel*>(fixRow->model());
        if (!h)
            return false;
        out = h->columnGUIDs();
    }
    return true;
}

// Gives the GUIDs of the touched lines in table order. False means this is no result table; an
// empty selection still gives true, with guids cleared.
bool FreezeSubTabeView::getSelectedResultGUIDs(bool rows, QStringList& guids)
{
    QStringList all;
    if (!resultLineGUIDs(m_fixCol, m_fixRow, rows, all))
        return false;
    QItemSelectionModel* sel = m_centre->selectionModel();
    const QModelIndexList cells = sel ? sel->selectedIndexes() : QModelIndexList();
    QList<int> lines = rows ? TableTextOps::distinctRows(cells) : TableTextOps::distinctColumns(cells);
    std::sort(lines.begin(), lines.end());
    guids.clear();
    for (int i : lines) {
        const QString g = all.value(i);
        // Lines without a GUID are passed over, and a GUID shared by several lines is listed once.
        if (!g.isEmpty() && !guids.contains(g))
            guids.append(g);
    }
    return true;
}

// The reverse of getSelectedResultGUIDs: every line whose GUID is wanted gets selected over its
// full length. True means that the table is a result table, even if no GUID matched.
bool FreezeSubTabeView::selectResultByGUIDs(const QStringList& guids, bool rows)
{
    QStringList all;
    if (!resultLineGUIDs(m_fixCol, m_fixRow, rows, all))
        return false;
    QAbstractItemModel* model = m_centre->model();
    QItemSelectionModel* sel = m_centre->selectionModel();
    if (!model || !sel)
        return true;
    const QSet<QString> wanted(guids.begin(), guids.end());
    const int R = model->rowCount(), C = model->columnCount();
    m_centre->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectColumns);
    QItemSelection selection;
    for (int i = 0; i < all.size(); ++i) {
        if (!wanted.contains(all.at(i)))
            continue;
        // The GUID list belongs to a fixed table's model, so the index is checked against the
        // centre's size, and an empty centre forms no range.
        if (rows && i < R && C > 0)
            selection.select(model->index(i, 0), model->index(i, C - 1));
        else if (!rows && i < C && R > 0)
            selection.select(model->index(0, i), model->index(R - 1, i));
    }
    // Select without Clear adds to what is already selected; a caller that wants only these lines
    // has to clear the selection first.
    sel->select(selection, QItemSelectionModel::Select);
    return true;
}

bool FreezeSubTabeView::selectByGUIDs(const QStringList& guids, bool rows, int xLine, int yLine)
{
    // Stored before the model is checked, because slot_ItemChanged relies on them later. A call
    // with 0 and 0 switches its handling of presses off again.
    m_xLine = xLine;
    m_yLine = yLine;
    m_linesAreRows = rows;
    auto* model = qobject_cast<MatrixFixedCSubTableViewModel*>(m_centre->model());
    NodeMatrixSubSet* S = model ? model->subSet() : nullptr;
    if (!S)
        return false;
    const QStringList all = rows ? S->getRowGUIDs() : S->getColGUIDs();
    // The hash saves a search through the whole list for each GUID. Should a GUID occur twice, its
    // last position is the one kept.
    QHash<QString, int> pos;
    for (int i = 0; i < all.size(); ++i)
        pos.insert(all.at(i), i);
    m_centre->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectColumns);
    QItemSelectionModel* sel = m_centre->selectionModel();
    const int R = model->rowCount(), C = model->columnCount();
    // Two zeros mean that whole lines are selected. Other values name the two lines that hold a
    // plot's X and Y, and only their cells are selected.
    const bool lines = xLine + yLine != 0;
    if (lines)
        model->setSelectableLines(xLine, yLine, rows);
    QItemSelection selection;
    for (const QString& g : guids) {
        const auto it = pos.constFind(g);
        if (it == pos.constEnd())
            continue;
        const int p = it.value();
        if (!lines) {
            if (rows && p < R && C > 0)
                selection.select(model->index(p, 0), model->index(p, C - 1));
            else if (!rows && p < C && R > 0)
                selection.select(model->index(0, p), model->index(R - 1, p));
            continue;
        }
        // With rows true, xLine 1 and yLine 2, a GUID at position 5 selects the cells (5,1) and
        // (5,2); with rows false it selects (1,5) and (2,5). If both lines are equal, the same
        // cell is simply selected twice.
        for (int line : {xLine, yLine}) {
            const QModelIndex i = rows ? model->index(p, line) : model->index(line, p);
            if (i.isValid())
                selection.select(i, i);
        }
    }
    sel->select(selection, QItemSelectionModel::Select);
    return true;
}

bool FreezeSubTabeView::selectBiplotRowsByGUIDs(const QStringList&, const QStringList&)
{
    return false;
}

bool FreezeSubTabeView::selectResultRowsByGUIDs(const QStringList& guids)
{
    return selectResultByGUIDs(guids, true);
}

void FreezeSubTabeView::slot_ItemChanged(const QModelIndex& index)
{
    if (m_xLine + m_yLine == 0 || !index.isValid())
        return;
    QAbstractItemModel* model = m_centre->model();
    // Single items must be selectable here, since the whole-row or whole-column behaviour set by
    // selectByGUIDs would not suit a pair of cells. The old selection is cleared first, so one
    // pair remains.
    m_centre->setSelectionBehavior(QAbstractItemView::SelectItems);
    QItemSelectionModel* sel = m_centre->selectionModel();
    sel->clearSelection();
    for (int line : {m_xLine, m_yLine}) {
        const QModelIndex i =
            m_linesAreRows ? model->index(index.row(), line) : model->index(line, index.column());
        if (i.isValid())
            sel->select(i, QItemSelectionModel::Select);
    }
}
