/*
 * Shows the classes cut from an HCA tree in a table, under a spin box that sets their number. A
 * change of the spin box runs straight into HCAClassifyModel::updateModel, which cuts the tree
 * again, refreshes the table and redraws the dendrogram window. The colour of a sample is read
 * back through sampleColor, and selected cells can be copied as text from a context menu.
 */
#include "modeling/HCAClassifyDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSpinBox>
#include <QTableView>

#include <algorithm>
#include <climits>

#include "modeling/HCAClassifyModel.h"

using namespace KVB::Interfaces;

HCAClassifyDlg::HCAClassifyDlg(NodeHCATreePlot* node, mdichildHCAPlot* window)
    : QDialog(nullptr), m_node(node), m_window(window)
{
    // The model gets no parent, so this dialog owns it and deletes it in its destructor.
    m_model = new HCAClassifyModel(node, window);

    m_count = new QSpinBox(this);
    m_count->setRange(0, 99);
    // Set before valueChanged is connected, so it triggers no cut: the model has no classes until
    // updateModel first runs.
    m_count->setValue(2);

    m_table = new QTableView(this);
    m_table->horizontalHeader()->setDefaultSectionSize(200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setShowGrid(true);
    m_table->setGridStyle(Qt::SolidLine);
    m_table->setModel(m_model);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_table, &QWidget::customContextMenuRequested, this, &HCAClassifyDlg::on_customContextMenu);

    auto* panel = new QWidget(this);
    panel->setMaximumWidth(170);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(new QLabel(tr("Classify Number"), panel));
    row->addWidget(m_count);

    auto* grid = new QGridLayout(this);
    grid->addWidget(panel, 0, 0);
    grid->addWidget(m_table, 1, 0);

    connect(m_count, QOverload<int>::of(&QSpinBox::valueChanged), m_model, &HCAClassifyModel::updateModel);

    setWindowTitle(tr("Classify"));
    setMinimumSize(600, 400);
    resize(1000, 500);
}

HCAClassifyDlg::~HCAClassifyDlg()
{
    // The view lets go of the model before it is deleted; the view itself is a child widget and
    // goes later, with the QDialog base.
    m_table->setModel(nullptr);
    delete m_model;
}

QColor HCAClassifyDlg::sampleColor(unsigned sample) const
{
    return m_model->sampleColor(sample);
}

void HCAClassifyDlg::on_customContextMenu(const QPoint& pos)
{
    QMenu menu(this);
    QAction* copy = menu.addAction(QIcon(QStringLiteral(":/res/copy.png")), tr("Copy") + QStringLiteral("\tCtrl+C"));
    connect(copy, &QAction::triggered, this, &HCAClassifyDlg::onCopy);
    menu.exec(m_table->viewport()->mapToGlobal(pos));
}

void HCAClassifyDlg::onCopy()
{
    if (!qobject_cast<HCAClassifyModel*>(m_table->model()))
        return;
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return;
    // The bounding rectangle of the selection: cells (2, 0) and (4, 2) give 3 rows by 3 columns.
    int top = INT_MAX, bottom = -1, left = INT_MAX, right = -1;
    for (const QModelIndex& i : selected) {
        top = std::min(top, i.row());
        bottom = std::max(bottom, i.row());
        left = std::min(left, i.column());
        right = std::max(right, i.column());
    }
    const int rows = bottom - top + 1, cols = right - left + 1;
    // Unselected cells inside the rectangle keep this tab, which holds the place of the columns
    // after them.
    QVector<QString> cells(rows * cols, QStringLiteral("\t"));
    for (const QModelIndex& i : selected) {
        QString text = i.data(Qt::DisplayRole).toString();
        if (i.column() != right)
            text += QLatin1Char('\t');
        // Row by row from the top left corner: with top 2, left 0 and cols 3, cell (4, 2) goes to
        // 2 * 3 + 2 = 8.
        cells[(i.row() - top) * cols + (i.column() - left)] = text;
    }
    QStringList lines;
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < cols; ++c)
            line += cells[r * cols + c];
        lines << line;
    }
    QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
}
