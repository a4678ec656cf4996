/*
 * Lets the user rearrange samples and enter Y values in a table widget, which serves as the
 * working copy. Column 0 holds the running number, the next nameCount() columns the names, and
 * every column after them is Y; most methods rely on this layout. Sorting, moving and averaging go
 * through the table first and then update the caller's name lists and data matrix at once, before
 * Ok is pressed. Y values and titles live in the table until on_btn_ok_clicked() has checked the
 * columns and converted them. The selection and current-cell slots decide which buttons can be
 * pressed.
 */
#include "tables/inputYdlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

#include "nodes/core/NodeBase.h"
#include "nodes/core/NodeTypes.h"
#include "base/QLineEditDelegate4QVariant.h"
#include "nodes/models/ModelKinds.h"
#include "nodes/models/ModelNodeTypes.h"
#include "tables/models/TableTextOps.h"
#include "nodes/workflow/Pattern_NodeProjectInfo.h"

using namespace KVB::Interfaces;

namespace {
constexpr int kPCA = NodeType::ModelPCA;
constexpr int kPLS2 = NodeType::ModelPLS2;
// A classification project's kind: its y holds classes.
bool isClassification(int kind)
{
    // A kind that find() does not know gives null and counts as no classification.
    const ModelKind* k = ModelKinds::find(kind);
    return k && k->projectPattern == Pattern_NodeProjectInfo::PatternClassification;
}
} // namespace

// The four pointers are borrowed and must stay valid as long as the dialog works on them. Each may
// be null: without names the table stays empty after a warning, and the others are simply skipped.
// If no project information is found, the model kind stays 0 and the dialog is not in prediction
// mode.
inputYdlg::inputYdlg(NodeBase* project, const QStringList& nameTitles, QVector<QStringList>* names,
                     QVector<QString>* yTitles, arma::mat* data, arma::mat* Y, QWidget* parent)
    : QDialog(parent), m_project(project), m_nameTitles(nameTitles), m_names(names), m_yTitles(yTitles),
      m_data(data), m_Y(Y)
{
    if (project) {
        if (auto* info = qobject_cast<Pattern_NodeProjectInfo*>(project->GetSubNode(NodeType::ProjectInfo, true))) {
            m_modelKind = info->getModelingType();
            m_prediction = info->isPrediction();
        }
    }
    auto makeButton = [this](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    m_appendY = makeButton(tr("Append Y"), "appendY");
    m_deleteY = makeButton(tr("Delete Y"), "deleteY");
    m_pasteY = makeButton(tr("Paste Y"), "pasteY");
    m_copy = makeButton(tr("Copy"), "copy");
    m_ascending = makeButton(tr("Ascending"), "ascending");
    m_descending = makeButton(tr("Descending"), "descending");
    m_up = makeButton(tr("Up"), "up");
    m_down = makeButton(tr("Down"), "down");
    m_average = makeButton(tr("Average"), "average");
    m_ok = makeButton(tr("Ok"), "ok");
    m_cancel = makeButton(tr("Cancel"), "cancel");
    auto* top = new QHBoxLayout;
    for (QPushButton* b : {m_appendY, m_deleteY, m_pasteY, m_copy, m_ascending, m_descending, m_up, m_down, m_average}) {
        // Without focus of their own, the buttons leave the keyboard focus in the table when
        // clicked. They start disabled because nothing is selected yet; the selection slots enable
        // them later.
        b->setFocusPolicy(Qt::NoFocus);
        b->setEnabled(false);
        top->addWidget(b);
    }
    top->addStretch();
    m_table = new QTableWidget(this);
    m_table->horizontalHeader()->setFixedHeight(25);
    m_table->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section {border: 1px solid gray; background-color:rgb(249, 247, 223)}"));
    m_table->verticalHeader()->setDefaultSectionSize(25);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A view does not take ownership of its delegate, and this one has no parent either, so the
    // destructor deletes it.
    m_delegate = new QLineEditDelegate4QVariant(nullptr);
    m_table->setItemDelegate(m_delegate);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_ok);
    bottom->addWidget(m_cancel);
    auto* v = new QVBoxLayout(this);
    v->addLayout(top);
    v->addWidget(m_table);
    v->addLayout(bottom);
    setWindowTitle(tr("Adjust the sample order and input Y values"));
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    resize(700, 500);
    m_appendY->setEnabled(m_modelKind != kPCA);

    // Fill the table.
    const int e = nameTitles.size();
    // There must be one name list per title, and all lists must be as long as the first. A
    // mismatch leaves the table without rows and columns, since names could not be assigned to
    // samples.
    bool sizesMatch = names && names->size() == e;
    int n = 0;
    if (sizesMatch && e > 0) {
        n = names->at(0).size();
        for (const QStringList& l : *names)
            sizesMatch = sizesMatch && l.size() == n;
    }
    // One data row per sample, or the rows could not be kept together.
    if (sizesMatch && data && n > 0 && int(data->n_rows) != n)
        sizesMatch = false;
    if (!sizesMatch) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("The size Sample Names doesn't match"));
    } else if (e == 0 || n == 0) {
        QMessageBox::warning(nullptr, tr("Warning!"), tr("The size Sample Names is empty"));
    } else {
        // PCA starts with no Y column, PLS2 with two and any other kind with one. With two name
        // titles and PLS2 the table gets 1 + 2 + 2 = 5 columns, and Y begins at column 3.
        const int yCols = m_modelKind == kPCA ? 0 : m_modelKind == kPLS2 ? 2 : 1;
        m_table->setRowCount(n);
        m_table->setColumnCount(1 + e + yCols);
        QStringList headers{QStringLiteral("#")};
        headers += nameTitles;
        if (yCols == 1)
            headers << QStringLiteral("y");
        else if (yCols == 2)
            headers << QStringLiteral("y1") << QStringLiteral("y2");
        m_table->setHorizontalHeaderLabels(headers);
        for (int r = 0; r < n; ++r) {
            // The number is the sample's initial position and travels with its row, so sorting by
            // this column brings back the initial order of the rows that are left.
            setCell(r, 0, r + 1);
            for (int c = 0; c < e; ++c)
                setCell(r, c + 1, names->at(c).at(r));
        }
        m_table->resizeColumnToContents(0);
        m_table->resizeColumnToContents(1);
    }

    connect(m_table, &QTableWidget::cellActivated, this, &inputYdlg::on_Tabwidget_cellActivated);
    connect(m_table, &QTableWidget::currentCellChanged, this, &inputYdlg::on_Tabwidget_currentCellChanged);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &inputYdlg::on_Tabwidget_itemSelectionChanged);
    connect(m_table->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &inputYdlg::on_horizontalHeaderDoubleClicked);
    connect(m_deleteY, &QPushButton::clicked, this, &inputYdlg::on_btn_deleteY_clicked);
    connect(m_appendY, &QPushButton::clicked, this, &inputYdlg::on_btn_appendY_clicked);
    connect(m_pasteY, &QPushButton::clicked, this, &inputYdlg::on_btn_pasteY_clicked);
    connect(m_copy, &QPushButton::clicked, this, &inputYdlg::on_btn_copy_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &inputYdlg::on_btn_cancel_clicked);
    connect(m_ok, &QPushButton::clicked, this, &inputYdlg::on_btn_ok_clicked);
    connect(m_ascending, &QPushButton::clicked, this, &inputYdlg::on_btn_oderAscending_clicked);
    connect(m_descending, &QPushButton::clicked, this, &inputYdlg::on_btn_oderDescending_clicked);
    connect(m_up, &QPushButton::clicked, this, &inputYdlg::on_btn_Up_clicked);
    connect(m_down, &QPushButton::clicked, this, &inputYdlg::on_btn_Down_clicked);
    connect(m_average, &QPushButton::clicked, this, &inputYdlg::on_btn_Average_clicked);
}

inputYdlg::~inputYdlg()
{
    // The table is a child widget and is destroyed after this body has run, so it must let go of
    // the delegate first.
    m_table->setItemDelegate(nullptr);
    delete m_delegate;
}

QPushButton* inputYdlg::button(const QString& objectName) const
{
    return findChild<QPushButton*>(objectName);
}

// ---------------------------------------------------------------- cells

void inputYdlg::setCell(int row, int column, const QVariant& value)
{
    // Number and name cells lack the editable flag, so the user can move them but not retype them.
    // Each call makes a new item, and setItem() deletes the one it replaces.
    if (column <= nameCount()) {
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, value);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setBackground(QColor(238, 232, 170));
        m_table->setItem(row, column, item);
        return;
    }
    // An invalid value means an empty Y cell, which is stored as no item at all. takeItem() hands
    // the item over to the caller, hence the delete, which does nothing on null.
    if (!value.isValid()) {
        delete m_table->takeItem(row, column);
        return;
    }
    auto* item = new QTableWidgetItem;
    item->setData(Qt::DisplayRole, value);
    m_table->setItem(row, column, item);
}

QVector<QVariant> inputYdlg::rowValues(int row) const
{
    // Cells without an item stay invalid in the result, and setCell() turns them back into empty
    // cells, so gaps in Y move along with their row. The display value is all that is carried
    // over.
    QVector<QVariant> v(m_table->columnCount());
    for (int c = 0; c < v.size(); ++c)
        if (QTableWidgetItem* item = m_table->item(row, c))
            v[c] = item->data(Qt::DisplayRole);
    return v;
}

void inputYdlg::setRowValues(int row, const QVector<QVariant>& values)
{
    for (int c = 0; c < values.size(); ++c)
        setCell(row, c, values.at(c));
}

void inputYdlg::rebuildNames()
{
    if (!m_names)
        return;
    // The caller's lists are written anew from the table, one list per name column; the + 1 steps
    // over the number column. This has to follow every change of the row order or row count.
    m_names->clear();
    for (int c = 0; c < nameCount(); ++c) {
        QStringList l;
        for (int r = 0; r < m_table->rowCount(); ++r)
            l << (m_table->item(r, c + 1) ? m_table->item(r, c + 1)->text() : QString());
        m_names->append(l);
    }
}

QList<int> inputYdlg::wholeRows() const
{
    QList<int> out;
    // Only rows selected across all columns count here, so single marked cells do not enable
    // moving or averaging. The selection model promises no order, and moveRows() and the averaging
    // depend on ascending rows.
    for (const QModelIndex& i : m_table->selectionModel()->selectedRows())
        out.append(i.row());
    std::sort(out.begin(), out.end());
    return out;
}

QList<int> inputYdlg::wholeColumns() const
{
    QList<int> out;
    for (const QModelIndex& i : m_table->selectionModel()->selectedColumns())
        out.append(i.column());
    std::sort(out.begin(), out.end());
    return out;
}

// ---------------------------------------------------------------- button states

void inputYdlg::on_Tabwidget_cellActivated(int, int) {}

void inputYdlg::on_Tabwidget_currentCellChanged(int currentRow, int currentColumn, int, int)
{
    const bool current = currentRow >= 0 && currentColumn >= 0;
    m_copy->setEnabled(current);
    // The button follows the current cell, while the paste itself starts at the top left of the
    // selection.
    m_pasteY->setEnabled(current && isYColumn(currentColumn) && m_modelKind != kPCA);
}

void inputYdlg::on_Tabwidget_itemSelectionChanged()
{
    const QList<int> cols = wholeColumns();
    const QList<int> rows = wholeRows();
    bool yCol = false;
    for (int c : cols)
        yCol = yCol || isYColumn(c);
    m_deleteY->setEnabled(yCol && m_modelKind != kPCA);
    // Sorting needs one unambiguous key, so exactly one whole column must be selected.
    m_ascending->setEnabled(cols.size() == 1);
    m_descending->setEnabled(cols.size() == 1);
    // A selection that touches the edge cannot move as a block: with rows 0 and 1 chosen, Up is
    // disabled.
    m_up->setEnabled(!rows.isEmpty() && !rows.contains(0));
    m_down->setEnabled(!rows.isEmpty() && !rows.contains(m_table->rowCount() - 1));
    m_average->setEnabled(rows.size() > 1);
}

// ---------------------------------------------------------------- Y columns

void inputYdlg::on_btn_appendY_clicked()
{
    const int c = m_table->columnCount();
    m_table->insertColumn(c);
    // The counter starts at 2, so a table with the single column "y" continues with "y2" and "y3".
    // It is not lowered when a column is deleted. The new column has no items, and Ok refuses it
    // until every cell holds a number.
    m_table->setHorizontalHeaderItem(c, new QTableWidgetItem(QStringLiteral("y%1").arg(m_yCounter)));
    ++m_yCounter;
}

void inputYdlg::on_btn_deleteY_clicked()
{
    QList<int> cols = wholeColumns();
    // Removal runs from right to left so the remaining indexes stay valid. With columns 3 and 5
    // selected, taking out 3 first would turn 5 into 4. Number and name columns in the selection
    // are passed over.
    std::sort(cols.begin(), cols.end(), std::greater<int>());
    for (int c : cols)
        if (isYColumn(c))
            m_table->removeColumn(c);
}

void inputYdlg::on_horizontalHeaderDoubleClicked(int logicalIndex)
{
    if (!isYColumn(logicalIndex))
        return;
    // An editor that is still open is reused and moved to the new column. It is a child of the
    // table, so its geometry is given in the table's coordinates.
    if (!m_headerEditor) {
        m_headerEditor = new QLineEdit(m_table);
        m_headerEditor->setAlignment(Qt::AlignHCenter);
        connect(m_headerEditor, &QLineEdit::editingFinished, this, &inputYdlg::onHHeaderModified,
                Qt::UniqueConnection);
        m_headerEditor->installEventFilter(this);
    }
    QHeaderView* header = m_table->horizontalHeader();
    int x = header->x();
    for (int c = 0; c < logicalIndex; ++c)
        x += m_table->columnWidth(c);
    m_headerEditor->setGeometry(x, header->y(), m_table->columnWidth(logicalIndex), header->height());
    QTableWidgetItem* h = m_table->horizontalHeaderItem(logicalIndex);
    m_headerText = h ? h->text() : QString();
    m_headerEditor->setText(m_headerText);
    m_headerEditor->selectAll();
    m_headerEditor->show();
    m_headerEditor->setFocus();
    // onHHeaderModified() has no argument for the column, so it is remembered here.
    m_headerColumn = logicalIndex;
}

bool inputYdlg::eventFilter(QObject* watched, QEvent* event)
{
    if (m_headerEditor && watched == m_headerEditor && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Left to the dialog, the key would also press its default button.
            onHHeaderModified();
            // Returning true swallows the key, so the line edit does not handle it a second time.
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Closing the editor without a new title; the dialog stays open.
            m_headerEditor->setText(QString());
            onHHeaderModified();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Ends the renaming, called either by the event filter for Return and Escape or by editingFinished
// when the editor loses focus.
void inputYdlg::onHHeaderModified()
{
    if (!m_headerEditor)
        return;
    const QString text = m_headerEditor->text().trimmed();
    QLineEdit* editor = m_headerEditor;
    // The pointer is cleared before closing because close() takes the focus away, which can emit
    // editingFinished and enter this method again; that second call then stops at the null check.
    // Delete on close is deferred to the event loop, so the editor outlives the key event it may
    // still be handling.
    m_headerEditor = nullptr;
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->close();
    // A blank text keeps the old title. The range check covers columns that were removed while the
    // editor was open.
    if (!text.isEmpty() && m_headerColumn >= 0 && m_headerColumn < m_table->columnCount())
        m_table->setHorizontalHeaderItem(m_headerColumn, new QTableWidgetItem(text));
}

// ---------------------------------------------------------------- clipboard

void inputYdlg::on_btn_copy_clicked()
{
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    // Empty cells still count for the size of the block but have no text to read.
    QModelIndexList withItems;
    for (const QModelIndex& i : cells)
        if (m_table->item(i.row(), i.column()))
            withItems.append(i);
    int top = 0, left = 0, bottom = -1, right = -1;
    if (!TableTextOps::bounds(cells, top, left, bottom, right))
        return;
    // The block spans every selected cell; cells without an item stay empty.
    const int h = bottom - top + 1, w = right - left + 1;
    // The grid is stored row by row. If rows 2 to 3 and columns 1 and 3 are selected, h is 2 and w
    // is 3; cell (3, 3) lands at index 1 * 3 + 2 = 5, and the unselected column 2 is copied as
    // empty fields.
    QVector<QString> grid(qsizetype(h) * w);
    for (const QModelIndex& i : withItems)
        grid[qsizetype(i.row() - top) * w + (i.column() - left)] = m_table->item(i.row(), i.column())->text();
    QStringList lines;
    for (int r = 0; r < h; ++r) {
        QString line;
        for (int c = 0; c < w; ++c) {
            line += grid.at(qsizetype(r) * w + c);
            if (c < w - 1)
                line += QLatin1Char('\t');
        }
        lines << line;
    }
    // Tabs between cells and line breaks between rows are what spreadsheets expect; no break
    // follows the last row.
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}

void inputYdlg::on_btn_pasteY_clicked()
{
    const QString text = QApplication::clipboard()->text();
    const QModelIndexList cells = m_table->selectionModel()->selectedIndexes();
    int top = 0, left = 0, bottom = -1, right = -1;
    if (text.isEmpty() || !TableTextOps::bounds(cells, top, left, bottom, right))
        return;
    // A spreadsheet copy ends with a line break: the empty line after it is
    // no row of values and must not empty the cell below the block.
    const QStringList lines = TableTextOps::pasteLines(text);
    for (int k = 0; k < lines.size(); ++k) {
        // Line k goes to row top + k, and lines beyond the last row are dropped, so pasting does
        // not add samples.
        const int r = top + k;
        if (r >= m_table->rowCount())
            break;
        const QString& line = lines.at(k);
        QStringList fields;
        // The separator is picked for each line by itself, in the order tab, semicolon, comma,
        // space. "1,5;2,5" therefore gives "1,5" and "2,5", while "1,5" alone gives 1 and 5. Empty
        // parts are kept, so two spaces in a row produce an empty field.
        if (line.contains(QLatin1Char('\t')))
            fields = line.split(QLatin1Char('\t'));
        else if (line.contains(QLatin1Char(';')))
            fields = line.split(QLatin1Char(';'));
        else if (line.contains(QLatin1Char(',')))
            fields = line.split(QLatin1Char(','));
        else if (line.contains(QLatin1Char(' ')))
            fields = line.split(QLatin1Char(' '));
        else
            fields << line;
        for (int j = 0; j < fields.size(); ++j) {
            const int c = left + j;
            if (c >= m_table->columnCount())
                break;
            // A field over a name or number column is discarded but still uses up its position.
            // With one name column and the selection starting at column 1, "a" and "5" put 5 into
            // column 2 and drop "a".
            if (!isYColumn(c))
                continue;
            // An empty field clears the cell. Other text is stored unchecked, and Ok tests whether
            // it is a number.
            if (fields.at(j).isEmpty())
                delete m_table->takeItem(r, c);
            else
                m_table->setItem(r, c, new QTableWidgetItem(fields.at(j)));
        }
    }
}

// ---------------------------------------------------------------- order

void inputYdlg::applyOrder(const QVector<int>& order)
{
    // order must hold each row index from 0 to n - 1 once: order[k] is the old row that ends up at
    // k, so {2, 0, 1} brings the old row 2 to the top. All rows are copied out first, since
    // writing in place would overwrite rows that are needed later.
    const int n = m_table->rowCount();
    QVector<QVector<QVariant>> rows(n);
    for (int r = 0; r < n; ++r)
        rows[r] = rowValues(r);
    for (int k = 0; k < n; ++k)
        setRowValues(k, rows.at(order.at(k)));
    rebuildNames();
    if (m_data && int(m_data->n_rows) == n) {
        arma::uvec idx(static_cast<arma::uword>(n));
        for (int k = 0; k < n; ++k)
            idx(arma::uword(k)) = arma::uword(order.at(k));
        *m_data = arma::mat(m_data->rows(idx));
    }
}

void inputYdlg::sortRows(bool ascending)
{
    const QList<int> cols = wholeColumns();
    if (cols.size() != 1)
        return;
    const int c = cols.first();
    const int n = m_table->rowCount();
    auto value = [&](int r) { return m_table->item(r, c) ? m_table->item(r, c)->data(Qt::DisplayRole) : QVariant(); };
    // The order starts from the last row, and the sort is stable, so equal values come out bottom
    // row first when ascending and in their previous order when descending. For the values 5, 3, 5
    // the start is 2, 1, 0; ascending gives 1, 2, 0, and the reversal for descending gives 0, 2,
    // 1.
    QVector<int> order;
    for (int r = n - 1; r >= 0; --r)
        order.append(r);
    // The comparison depends on the column: running numbers compare as integers and names as text,
    // which puts "S10" before "S2". Y cells compare as numbers, with empty or unreadable ones
    // taken as 0 and so placed between negative and positive values.
    if (c == 0) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return value(a).toInt() < value(b).toInt(); });
    } else if (c <= nameCount()) {
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return value(a).toString() < value(b).toString(); });
    } else {
        auto num = [&](int r) {
            bool ok = false;
            const double d = value(r).toString().toDouble(&ok);
            return ok ? d : 0.0;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return num(a) < num(b); });
    }
    if (!ascending)
        std::reverse(order.begin(), order.end());
    applyOrder(order);
}

void inputYdlg::on_btn_oderAscending_clicked()
{
    sortRows(true);
}

void inputYdlg::on_btn_oderDescending_clicked()
{
    sortRows(false);
}

void inputYdlg::moveRows(bool up)
{
    const int n = m_table->rowCount();
    QList<int> rows;
    // Rows without a neighbour in the chosen direction are left out, which keeps the swaps below
    // in range.
    for (int r : wholeRows())
        if (up ? r > 0 : r < n - 1)
            rows.append(r);
    // Moving down must start with the lowest row. For A, B, C, D with B and C selected, swapping C
    // with D and then B with D gives A, D, B, C; from the top, B would be carried past C and the
    // block torn apart.
    if (!up)
        std::reverse(rows.begin(), rows.end());
    QList<int> moved;
    for (int r : rows) {
        const int other = up ? r - 1 : r + 1;
        const QVector<QVariant> a = rowValues(r), b = rowValues(other);
        setRowValues(r, b);
        setRowValues(other, a);
        if (m_data && int(m_data->n_rows) == n)
            m_data->swap_rows(arma::uword(r), arma::uword(other));
        moved.append(other);
    }
    rebuildNames();
    m_table->setFocus();
    const QAbstractItemView::SelectionMode mode = m_table->selectionMode();
    // selectRow() would replace the previous selection in other modes, so multi-selection is
    // switched on while the rows are marked at their new places. A further click then moves the
    // same samples, and the selection slot disables the button once the edge is reached.
    m_table->setSelectionMode(QAbstractItemView::MultiSelection);
    m_table->clearSelection();
    for (int r : moved)
        m_table->selectRow(r);
    m_table->setSelectionMode(mode);
}

void inputYdlg::on_btn_Up_clicked()
{
    moveRows(true);
}

void inputYdlg::on_btn_Down_clicked()
{
    moveRows(false);
}

void inputYdlg::on_btn_Average_clicked()
{
    const QList<int> rows = wholeRows();
    if (rows.size() < 2)
        return;
    bool ok = false;
    // N can be 2 up to the number of selected rows, so at least one full group exists.
    const int N = QInputDialog::getInt(this, tr("Average"), tr("Every N samples are averaged:"), 2, 2, rows.size(), 1,
                                       &ok);
    if (!ok)
        return;
    const int n = m_table->rowCount();
    const bool withData = m_data && int(m_data->n_rows) == n;
    std::set<int> removed;
    // Groups are cut from the selected rows in table order, and those rows need not be adjacent.
    // Five rows with N = 2 give two pairs, and the fifth row stays as it is; with N = 3 the last
    // two rows are still averaged together. Only the last group can be short, so stopping there
    // skips nothing.
    for (int g = 0; g < rows.size(); g += N) {
        const QList<int> group = rows.mid(g, N);
        if (group.size() < 2)
            break;
        // The average replaces the Y values of the group's first row, which keeps its own number
        // and names. Cells that hold no number are left out of the mean: 2, empty and 4 give 3. If
        // no cell of the group has a number, the result is an empty cell.
        for (int c = nameCount() + 1; c < m_table->columnCount(); ++c) {
            double sum = 0;
            int count = 0;
            for (int r : group) {
                QTableWidgetItem* item = m_table->item(r, c);
                bool good = false;
                const double v = item ? item->data(Qt::DisplayRole).toString().toDouble(&good) : 0.0;
                if (good) {
                    sum += v;
                    ++count;
                }
            }
            setCell(group.first(), c, count > 0 ? QVariant(sum / count) : QVariant());
        }
        if (withData) {
            arma::rowvec mean(m_data->n_cols, arma::fill::zeros);
            for (int r : group)
                mean += m_data->row(arma::uword(r));
            // Data rows have no gaps to skip, so the sum is divided by the full group size.
            m_data->row(arma::uword(group.first())) = mean / double(group.size());
        }
        for (int i = 1; i < group.size(); ++i)
            removed.insert(group.at(i));
    }
    // Removed from the bottom up, because each removal shifts the rows below it.
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        m_table->removeRow(*it);
    m_table->clearSelection();
    rebuildNames();
    if (withData && !removed.empty()) {
        // shed_rows() takes all indexes at once in terms of the old matrix, so no shifting has to
        // be considered. withData was settled before the table shrank; comparing the row counts
        // now would fail.
        arma::uvec gone(removed.size());
        arma::uword k = 0;
        for (int r : removed)
            gone(k++) = arma::uword(r);
        m_data->shed_rows(gone);
    }
}

// ---------------------------------------------------------------- Ok, Cancel

void inputYdlg::on_btn_cancel_clicked()
{
    reject();
}

void inputYdlg::on_btn_ok_clicked()
{
    // Titles are collected again on every attempt, so those of a refused Ok do not pile up.
    if (m_yTitles)
        m_yTitles->clear();
    const int e = nameCount();
    // A table left empty by the constructor has no columns at all, and the difference would be
    // negative.
    const int nY = std::max(0, m_table->columnCount() - e - 1);
    const int n = m_table->rowCount();
    // For a prediction the number of Y columns is not checked, and none at all is accepted; the
    // cell values are still tested below.
    if (!m_prediction) {
        QString message;
        if (m_modelKind == kPCA) {
            if (nY >= 1)
                message = tr("PCA model do not need Y.");
        } else if (m_modelKind == kPLS2) {
            if (nY < 2)
                message = tr("PLS2 model need two or more columns Y.");
        } else if (nY == 0) {
            message = tr("Need one column Y.");
        } else if (nY > 1) {
            message = tr("Only need one column Y.");
        }
        if (!message.isEmpty()) {
            QMessageBox::warning(this, tr("Warning"), message);
            return;
        }
    }
    // Without Y columns or rows the matrix stays empty.
    arma::mat Y;
    if (nY > 0 && n > 0)
        Y.set_size(arma::uword(n), arma::uword(nY));
    for (int u = 0; u < nY; ++u) {
        const int c = u + e + 1;
        QTableWidgetItem* h = m_table->horizontalHeaderItem(c);
        if (m_yTitles)
            m_yTitles->append(h ? h->text() : QString());
        for (int i = 0; i < n; ++i) {
            QTableWidgetItem* item = m_table->item(i, c);
            bool ok = false;
            // An empty cell fails just like text that is no number. The conversion uses the C
            // locale, so "1.5" is accepted and "1,5" is not.
            const double v = item ? item->data(Qt::DisplayRole).toString().toDouble(&ok) : 0.0;
            if (!ok) {
                // The message counts rows from 1, while the column is the table index with the
                // number column as 0. With two name columns, a bad first Y value in the top row is
                // reported as cell(1, 3).
                QMessageBox::warning(this, tr("Warning"), tr("Invalid Y value at cell(%1, %2).").arg(i + 1).arg(c));
                if (m_Y)
                    *m_Y = Y;
                return;
            }
            Y(arma::uword(i), arma::uword(u)) = v;
        }
    }
    if (isClassification(m_modelKind)) {
        for (double y : Y) {
            // Classes must be whole numbers, with a small tolerance above the truncated value:
            // 2.0000005 passes and 2.5 is refused. The value is handed on without rounding. This
            // test applies to predictions too.
            if (std::fabs(y - std::trunc(y)) > 1e-6) {
                QMessageBox::warning(this, tr("Warning"), tr("Classification model need all Y is integer."));
                return;
            }
        }
    }
    if (m_Y)
        *m_Y = Y;
    rebuildNames();
    accept();
}
