/*
 * Lays out the dialog and passes results along, with no searching done here. Button clicks go to
 * the editor's slots, and hits come back through showResults, which has FindResultsTable fill the
 * table. A change of selection in that table runs slot_rowChanged, which turns the selection into
 * row and column lists and emits them.
 */
#include "tables/rangeFindDlg.h"

#include "tables/FindResultsTable.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

// The dialog has no parent widget, so the editor does not own it and closing the editor does not
// delete it through Qt's parent tree.
rangeFindDlg::rangeFindDlg(QWidget* editor)
    : QDialog(nullptr)
{
    auto* group = new QGroupBox(this);
    auto* row = new QHBoxLayout(group);
    m_lower = new QDoubleSpinBox;
    m_upper = new QDoubleSpinBox;
    // Five decimals also round what is entered: a bound set to 0.123456 is held as 0.12346.
    for (QDoubleSpinBox* s : {m_lower, m_upper}) {
        s->setRange(-100000, 100000);
        s->setDecimals(5);
        s->setValue(0);
    }
    row->addWidget(new QLabel(tr("Find what")));
    row->addWidget(m_lower, 1);
    row->addWidget(new QLabel(tr("to")));
    row->addWidget(m_upper, 1);

    auto* findAll = new QPushButton(tr("Find all"));
    findAll->setObjectName(QStringLiteral("findAll"));
    auto* findNext = new QPushButton(tr("Find next"));
    findNext->setObjectName(QStringLiteral("findNext"));
    auto* close = new QPushButton(tr("Close"));
    close->setObjectName(QStringLiteral("close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(findAll);
    buttons->addWidget(findNext);
    buttons->addWidget(close);

    m_results = new QTableWidget(this);
    m_results->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_results->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_results->setMinimumHeight(200);
    // A hidden widget takes no room in the layout, so the minimum height of 200 does not keep the
    // dialog from opening 130 high.
    m_results->hide();

    auto* v = new QVBoxLayout(this);
    v->addWidget(group);
    v->addLayout(buttons);
    v->addWidget(m_results);

    // These slots are looked up by name at run time: if the editor lacks one, Qt only prints a
    // warning and the button does nothing.
    connect(findNext, SIGNAL(clicked()), editor, SLOT(slot_rangeFindNext()));
    connect(findAll, SIGNAL(clicked()), editor, SLOT(slot_rangeFindAll()));
    connect(close, SIGNAL(clicked()), editor, SLOT(slot_closeRangeFindDlg()));
    // Escape and the window's close button end in rejected(), so they reach the same editor slot
    // as Close.
    connect(this, SIGNAL(rejected()), editor, SLOT(slot_closeRangeFindDlg()));
    // This selection model belongs to the table's present model; giving the table another model
    // would leave the connection behind.
    connect(m_results->selectionModel(), &QItemSelectionModel::selectionChanged, this, &rangeFindDlg::slot_rowChanged);
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Range Find"));
    resize(450, 130);
}

void rangeFindDlg::showResults(const QModelIndexList& hits, QStandardItemModel* model, const QString& tableName)
{
    FindResultsTable::fill(m_results, {tr("Table Name"), tr("Row"), tr("Column"), tr("Value")}, hits, model, tableName);
}

void rangeFindDlg::slot_rowChanged()
{
    QList<int> rows, cols;
    FindResultsTable::chosenCells(m_results, rows, cols);
    // A cleared selection also arrives here and is not passed on, so receivers get at least one
    // row.
    if (!rows.isEmpty())
        emit selectedRowChanged(rows, cols);
}
