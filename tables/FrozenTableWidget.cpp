/*
 * Keeps three tables side by side looking and behaving like one grid. The constructor makes just
 * the corner button, so buildFrame must run once the subclass has its tables and before other
 * methods use them. From then on the work is done by signals: centre section sizes flow to the
 * fixed tables, scroll positions flow both ways through the tables' hidden scroll bars, and model
 * resets refit the frame. Selection changes pass through keepOneSelection, which empties the other
 * two tables. The static helpers at the end serve find dialogs, jumps to a line and header menus,
 * and take the table or dialog they work on as an argument.
 */
#include "tables/FrozenTableWidget.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

#include "tables/models/TableTextOps.h"

namespace {
// The narrowest row header of the frame.
constexpr int kRowHeaderWidth = 60;
} // namespace

FrozenTableWidget::FrozenTableWidget(QWidget* parent)
    : QWidget(parent)
{
    m_corner = new QPushButton(this);
}

void FrozenTableWidget::buildFrame(QTableView* centre, QTableView* fixCol, QTableView* fixRow,
                                   QAbstractItemModel* centreModel, QAbstractItemModel* fixColModel,
                                   QAbstractItemModel* fixRowModel)
{
    // The pointers are stored and the scroll bars created first, because styleTables,
    // linkScrolling and buildLayout read these members instead of taking arguments.
    m_frameCentre = centre;
    m_frameFixCol = fixCol;
    m_frameFixRow = fixRow;
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_vbar = new QScrollBar(Qt::Vertical, this);

    // Section sizes and resize modes are set while the headers have no
    // sections: set later, they would signal one resize per row of a large
    // matrix (and each table would queue a relayout of every row).
    styleTables();
    // Setting a model gives a view a new selection model. The selectionChanged connections below
    // therefore have to come after these three calls, and a later setModel on one of the tables
    // would leave its connection tied to the old selection model.
    fixCol->setModel(fixColModel);
    fixRow->setModel(fixRowModel);
    centre->setModel(centreModel);
    linkScrolling();

    // Dragging a column border of the centre changes the same column of the fixed-row table, whose
    // own horizontal header is hidden. The fixed tables' visible headers report to the two slots
    // that refit the frame instead.
    connect(centre->horizontalHeader(), &QHeaderView::sectionResized, this, &FrozenTableWidget::updateSectionWidth);
    connect(centre->verticalHeader(), &QHeaderView::sectionResized, this, &FrozenTableWidget::updateSectionHeight);
    connect(fixCol->horizontalHeader(), &QHeaderView::sectionResized, this,
            &FrozenTableWidget::on_fixColTabWidthChanged);
    connect(fixRow->verticalHeader(), &QHeaderView::sectionResized, this,
            &FrozenTableWidget::on_fixRowTabHeightChanged);
    connect(fixRow->verticalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &FrozenTableWidget::on_fixRowTab_VHeader_sectionDoubleClicked);
    connect(fixCol->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &FrozenTableWidget::on_fixColTab_HHeader_sectionDoubleClicked);
    connect(m_corner, &QPushButton::pressed, this, &FrozenTableWidget::on_buttonSelecteAll_pressed);
    connect(m_corner, &QPushButton::clicked, this, &FrozenTableWidget::on_buttonSelecteAll_clicked);
    if (fixRowModel)
        connect(fixRowModel, &QAbstractItemModel::modelReset, this, &FrozenTableWidget::on_FixRowTab_modelReset);
    if (fixColModel)
        connect(fixColModel, &QAbstractItemModel::modelReset, this, &FrozenTableWidget::on_FixColTab_modelReset);
    if (centreModel)
        connect(centreModel, &QAbstractItemModel::modelReset, this, &FrozenTableWidget::on_CentTab_modelReset);
    if (fixCol->selectionModel())
        connect(fixCol->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FrozenTableWidget::on_FixColTab_selectionChanged);
    if (fixRow->selectionModel())
        connect(fixRow->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FrozenTableWidget::on_FixRowTab_selectionChanged);
    if (centre->selectionModel())
        connect(centre->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &FrozenTableWidget::on_centTab_selectionChanged);
    // The modelReset connections catch later changes only; the models may already hold rows by
    // now, so the header width is fitted once by hand.
    fitRowHeaderWidth();
    buildLayout();
}

void FrozenTableWidget::styleTables()
{
    QTableView* centre = m_frameCentre;
    QTableView* fixCol = m_frameFixCol;
    QTableView* fixRow = m_frameFixRow;
    fixCol->verticalHeader()->hide();
    fixRow->horizontalHeader()->hide();
    const QString tableSheet =
        QStringLiteral("QTableView { border: none;selection-background-color: rgb(16, 139, 205)}");
    const QString headerSheet =
        QStringLiteral("QHeaderView::section {border: 1px solid gray; background-color:rgb(249, 247, 223)}");
    for (QTableView* t : {centre, fixCol, fixRow}) {
        t->setFrameStyle(0);
        t->setStyleSheet(tableSheet);
        t->verticalHeader()->setDefaultSectionSize(25);
        t->horizontalHeader()->setDefaultSectionSize(80);
        // Switching the bars off merely hides them. They still exist and carry range and value,
        // which is what linkScrolling builds on, while m_hbar and m_vbar are the ones the user
        // sees.
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    fixCol->horizontalHeader()->setStyleSheet(headerSheet);
    fixRow->verticalHeader()->setStyleSheet(headerSheet);
    m_corner->setStyleSheet(QStringLiteral("border: 1px solid gray;"));
    m_corner->setFlat(true);
    m_corner->setFocusPolicy(Qt::NoFocus);
    m_corner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (QTableView* t : {fixRow, centre}) {
        // Fixed stops the user from dragging row borders in these two tables; setRowHeight still
        // works from code and still emits sectionResized, so the height slots stay useful.
        t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        t->verticalHeader()->setFixedWidth(kRowHeaderWidth);
    }
    // Both column headers need the same height, or the first row of the fixed-column table would
    // sit higher or lower than the first row of the centre beside it.
    centre->horizontalHeader()->setFixedHeight(25);
    fixCol->horizontalHeader()->setFixedHeight(25);
    // With ScrollPerItem a scroll bar value counts rows or columns, not pixels. The same value
    // then puts the same line first in two linked tables, so linked pairs must share this mode.
    fixRow->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    fixCol->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    centre->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    centre->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
}

// Ties the tables' own bars together in both directions, so that scrolling a fixed table with the
// wheel or keyboard moves the centre too. The loops end by themselves: QScrollBar emits
// valueChanged just when the value really changes, so the echo of a setValue stops at the bar
// where it began. Ranges go one way, from the centre to the visible bars.
void FrozenTableWidget::linkScrolling()
{
    QScrollBar* cv = m_frameCentre->verticalScrollBar();
    QScrollBar* ch = m_frameCentre->horizontalScrollBar();
    QScrollBar* fv = m_frameFixCol->verticalScrollBar();
    QScrollBar* fh = m_frameFixRow->horizontalScrollBar();
    connect(cv, &QScrollBar::valueChanged, fv, &QScrollBar::setValue);
    connect(fv, &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    connect(ch, &QScrollBar::valueChanged, fh, &QScrollBar::setValue);
    connect(fh, &QScrollBar::valueChanged, ch, &QScrollBar::setValue);
    connect(cv, &QScrollBar::rangeChanged, m_vbar, &QScrollBar::setRange);
    connect(ch, &QScrollBar::rangeChanged, m_hbar, &QScrollBar::setRange);
    connect(cv, &QScrollBar::valueChanged, m_vbar, &QScrollBar::setValue);
    connect(m_vbar, &QScrollBar::valueChanged, cv, &QScrollBar::setValue);
    connect(ch, &QScrollBar::valueChanged, m_hbar, &QScrollBar::setValue);
    connect(m_hbar, &QScrollBar::valueChanged, ch, &QScrollBar::setValue);
}

// Uses two nested grids: the inner one holds the corner and the tables, the outer one puts the
// visible bars to the right and below. Zero margins and spacing keep the tables' edges touching,
// so that rows and columns run on across the borders.
void FrozenTableWidget::buildLayout()
{
    auto* inner = new QGridLayout;
    inner->addWidget(m_corner, 0, 0);
    inner->addWidget(m_frameFixRow, 0, 1);
    inner->addWidget(m_frameFixCol, 1, 0);
    inner->addWidget(m_frameCentre, 1, 1);
    auto* outer = new QGridLayout;
    outer->addLayout(inner, 0, 0);
    outer->addWidget(m_vbar, 0, 1);
    outer->addWidget(m_hbar, 1, 0);
    for (QGridLayout* g : {inner, outer}) {
        g->setContentsMargins(0, 0, 0, 0);
        g->setSpacing(0);
    }
    setLayout(outer);
}

// Adds up the column widths as they are now, so it has to run again after a resize or a model
// reset. Columns of 80 and 100 pixels give 180 for both the table and the corner above it; with no
// model or no columns the width becomes 0 and the table disappears.
void FrozenTableWidget::fitFixedColumnWidth()
{
    int w = 0;
    const int n = m_frameFixCol->model() ? m_frameFixCol->model()->columnCount() : 0;
    for (int c = 0; c < n; ++c)
        w += m_frameFixCol->columnWidth(c);
    m_frameFixCol->setFixedWidth(w);
    m_corner->setFixedWidth(w);
}

// The counterpart for rows: two rows of 25 pixels give a height of 50 for the fixed-row table and
// for the corner to its left. Without rows both shrink to 0.
void FrozenTableWidget::fitFixedRowHeight()
{
    int h = 0;
    const int n = m_frameFixRow->model() ? m_frameFixRow->model()->rowCount() : 0;
    for (int r = 0; r < n; ++r)
        h += m_frameFixRow->rowHeight(r);
    m_frameFixRow->setFixedHeight(h);
    m_corner->setFixedHeight(h);
}

void FrozenTableWidget::keepOneSelection(const QItemSelection& selected, QTableView* other1, QTableView* other2)
{
    // An empty selected means that cells were only deselected. This return also ends the
    // recursion: clearing another table emits its selectionChanged, which comes back here with
    // nothing selected. Without it, selecting in the centre would clear a fixed table, whose
    // signal would then clear the centre again.
    if (selected.isEmpty())
        return;
    for (QTableView* t : {other1, other2})
        if (t->selectionModel() && t->selectionModel()->hasSelection())
            t->selectionModel()->clearSelection();
}

void FrozenTableWidget::updateSectionWidth(int logicalIndex, int, int newSize)
{
    m_frameFixRow->setColumnWidth(logicalIndex, newSize);
}

void FrozenTableWidget::updateSectionHeight(int logicalIndex, int, int newSize)
{
    m_frameFixCol->setRowHeight(logicalIndex, newSize);
}

void FrozenTableWidget::on_fixColTabWidthChanged(int, int, int)
{
    fitFixedColumnWidth();
}

void FrozenTableWidget::on_fixRowTabHeightChanged(int, int, int)
{
    fitFixedRowHeight();
}

void FrozenTableWidget::on_FixColTab_modelReset()
{
    fitFixedColumnWidth();
}

void FrozenTableWidget::on_FixRowTab_modelReset()
{
    // New rows can change both the total height and the longest title, so both fits are repeated
    // here; the fixed-column table has its row header hidden and needs the width fit alone.
    fitFixedRowHeight();
    fitRowHeaderWidth();
}

void FrozenTableWidget::fitRowHeaderWidth()
{
    // The titles of the fixed rows ("Var. Name", X titles) and the centre's
    // row numbers share one width, so the two tables stay aligned.
    int width = kRowHeaderWidth;
    for (QTableView* t : {m_frameFixRow, m_frameCentre}) {
        QAbstractItemModel* m = t->model();
        if (!m)
            continue;
        const QFontMetrics fm(t->verticalHeader()->font());
        // The last row numbers are the widest; titles are few.
        const int rows = m->rowCount();
        // All titles of the fixed rows are measured, but just the last row of the centre: with
        // 1000 rows r starts at 999. Measuring each centre row would make a reset slow on a large
        // matrix. The 12 pixels are room around the text, so a 70-pixel title asks for 82, while a
        // 40-pixel one asks for 52 and the width stays at 60.
        for (int r = t == m_frameCentre ? std::max(0, rows - 1) : 0; r < rows; ++r)
            width = std::max(width, fm.horizontalAdvance(m->headerData(r, Qt::Vertical).toString()) + 12);
    }
    // The width is applied in a second pass, since the maximum is known only after both tables
    // have been measured.
    for (QTableView* t : {m_frameFixRow, m_frameCentre})
        t->verticalHeader()->setFixedWidth(width);
}

void FrozenTableWidget::on_CentTab_modelReset()
{
    fitRowHeaderWidth();
}
void FrozenTableWidget::on_buttonSelecteAll_pressed() {}
void FrozenTableWidget::on_fixRowTab_VHeader_sectionDoubleClicked(int) {}
void FrozenTableWidget::on_fixColTab_HHeader_sectionDoubleClicked(int) {}

void FrozenTableWidget::on_FixColTab_selectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    keepOneSelection(selected, m_frameFixRow, m_frameCentre);
}

void FrozenTableWidget::on_FixRowTab_selectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    keepOneSelection(selected, m_frameFixCol, m_frameCentre);
}

void FrozenTableWidget::on_centTab_selectionChanged(const QItemSelection& selected, const QItemSelection&)
{
    keepOneSelection(selected, m_frameFixRow, m_frameFixCol);
}

// Selecting all cells of the centre also clears the fixed tables, through
// on_centTab_selectionChanged.
void FrozenTableWidget::on_buttonSelecteAll_clicked(bool)
{
    m_frameCentre->setFocus(Qt::OtherFocusReason);
    m_frameCentre->selectAll();
}

void FrozenTableWidget::on_buttonSelecteAll_rightclicked()
{
    on_buttonSelecteAll_clicked(false);
}

void FrozenTableWidget::reopenFindDialog(QPointer<dialogfind>& dialog, bool centre)
{
    if (dialog) {
        // The old dialog is deleted at once, so this must not be called from one of that dialog's
        // own signals. The caller's pointer is taken by reference and ends up on the new dialog,
        // which is a child of this widget.
        dialog->close();
        delete dialog;
    }
    dialog = new dialogfind(centre, this);
    dialog->show();
}

void FrozenTableWidget::closeFindDialog(QPointer<dialogfind>& dialog)
{
    if (!dialog)
        return;
    dialog->close();
    // The deletion waits for the event loop, so a call that comes from the dialog's own signal can
    // still return into it. The pointer is cleared by hand because QPointer would turn null only
    // once the deletion has run.
    dialog->deleteLater();
    dialog = nullptr;
}

// Callers can test isEmpty alone: it is true both without a dialog, which is silent, and for a
// blank field, where the user has already been warned.
QString FrozenTableWidget::askedFindText(dialogfind* dialog, const QString& emptyMessage)
{
    if (!dialog)
        return QString();
    const QString text = dialog->getFindText();
    if (text.isEmpty())
        QMessageBox::warning(nullptr, tr("Warning!"), emptyMessage);
    return text;
}

bool FrozenTableWidget::showHit(QTableView* table, const QModelIndex& hit, const QString& title)
{
    if (!hit.isValid()) {
        QMessageBox::critical(nullptr, title, tr("No Found!"));
        return false;
    }
    table->setFocus(Qt::OtherFocusReason);
    // Changing the current cell normally selects it as well, so the selections of the other two
    // tables give way through keepOneSelection.
    table->setCurrentIndex(hit);
    return true;
}

bool FrozenTableWidget::skipToLine(QTableView* table, bool rows, const QString& title, const QString& label)
{
    const QAbstractItemModel* model = table->model();
    const int n = model ? (rows ? model->rowCount() : model->columnCount()) : 0;
    if (n < 1)
        return false;
    bool ok = false;
    // The prompt starts at 1 and accepts 1 to n, while the model counts from 0, so an answer of 5
    // selects row 4. A label without %1 is passed on unchanged, because QString::arg complains
    // when there is no place marker to fill.
    const int v = QInputDialog::getInt(nullptr, title, label.contains(QLatin1String("%1")) ? label.arg(n) : label, 1,
                                       1, n, 1, &ok, Qt::Dialog | Qt::WindowCloseButtonHint);
    if (!ok)
        return false;
    if (rows)
        table->selectRow(v - 1);
    else
        table->selectColumn(v - 1);
    return true;
}

void FrozenTableWidget::selectHeaderLine(QTableView* table, int line, bool rows)
{
    const QModelIndexList cells =
        table->selectionModel() ? table->selectionModel()->selectedIndexes() : QModelIndexList();
    bool keep = false;
    if (!cells.isEmpty() && table->model()) {
        int top = 0, left = 0, bottom = -1, right = -1;
        TableTextOps::bounds(cells, top, left, bottom, right);
        // The bounds are inclusive, hence the + 1: a selection from column 0 to column 9 in a
        // ten-column table gives 10 and counts as whole rows. It is kept only if one of its cells
        // also lies on the clicked line.
        const bool fullLength = rows ? right - left + 1 == table->model()->columnCount()
                                     : bottom - top + 1 == table->model()->rowCount();
        keep = fullLength && std::any_of(cells.begin(), cells.end(), [&](const QModelIndex& i) {
                   return (rows ? i.row() : i.column()) == line;
               });
    }
    // A negative line, as a click beside the sections yields, leaves the selection alone. Clearing
    // first makes sure that no earlier cells survive in a selection mode that would add the line
    // to them.
    if (!keep && line >= 0) {
        table->clearSelection();
        if (rows)
            table->selectRow(line);
        else
            table->selectColumn(line);
    }
}
