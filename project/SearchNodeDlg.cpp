/*
 * Searches the nodes below a starting node by name and lists the hits in a table. Typing or
 * toggling the check box leads to search(), which stores the text, collects matching nodes and
 * hands them to SearchNodeModel; the model then reads each cell from the node itself. A
 * double-click, Enter or OK passes the selected rows to slot_gotoMdi(), which drives the
 * ProjectTreeView that must be the dialog's parent. The search text is shared by all dialogs of
 * the program run.
 */
#include "project/SearchNodeDlg.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "nodes/core/NodeBase.h"
#include "project/ProjectTreeView.h"

using KVB::Interfaces::NodeBase;

namespace {
// Returns a reference to a function-local static, so search() can assign through it and the next
// dialog starts with the same text.
QString& remembered()
{
    static QString text;
    return text;
}
} // namespace

// ---------------------------------------------------------------- model

SearchNodeModel::SearchNodeModel(QObject* parent)
    : QStandardItemModel(parent)
{
}

void SearchNodeModel::setNodes(const QList<NodeBase*>& nodes)
{
    // The base class stores the column headers, while the cell contents come from data(). m_nodes
    // is replaced inside the reset because rowCount() and columnCount() are computed from it.
    beginResetModel();
    m_nodes = nodes;
    if (m_nodes.isEmpty()) {
        setRowCount(0);
        setColumnCount(0);
    } else {
        setRowCount(m_nodes.size());
        setColumnCount(3);
        setHorizontalHeaderLabels({tr("Node Name"), tr("Root Name"), tr("Node Path")});
    }
    endResetModel();
}

NodeBase* SearchNodeModel::nodeAt(int row) const
{
    return row >= 0 && row < m_nodes.size() ? m_nodes.at(row) : nullptr;
}

// The list is flat: a valid parent, that is any cell, has no children.
int SearchNodeModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_nodes.size();
}

int SearchNodeModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || m_nodes.isEmpty() ? 0 : 3;
}

QVariant SearchNodeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_nodes.size() || index.column() < 0 || index.column() > 2)
        return QVariant();
    // The model holds plain pointers and reads the nodes whenever a cell is asked for, so a listed
    // node has to stay alive while the model shows it.
    NodeBase* node = m_nodes.at(index.row());
    if (!node)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case 0:
            return node->GetName();
        case 1:
            return node->GetCurrentRootNode()->GetName();
        default:
            return node->GetPath();
        }
    }
    if (role == Qt::DecorationRole && index.column() == 0)
        return node->GetIcon();
    return QVariant();
}

// ---------------------------------------------------------------- dialog

SearchNodeDlg::SearchNodeDlg(NodeBase* current, NodeBase* root, QWidget* parent)
    : QDialog(parent), m_current(current), m_root(root)
{
    // Without both nodes the dialog stays bare and its widget and model pointers stay null, which
    // is what the null checks in startNode(), search() and slot_gotoMdi() cater for.
    if (!current || !root)
        return;
    m_ok = new QPushButton(tr("OK"));
    m_cancel = new QPushButton(tr("Cancel"));
    m_subNodes = new QCheckBox(tr("Show [") + current->GetName() + tr("] Sub-node only"));
    // The remembered text is set before textChanged is connected, so it triggers no search; the
    // explicit call near the end of the constructor fills the table.
    m_text = new QLineEdit(remembered());
    for (QWidget* w : {static_cast<QWidget*>(m_ok), static_cast<QWidget*>(m_cancel),
                       static_cast<QWidget*>(m_subNodes), static_cast<QWidget*>(m_text)})
        w->setMinimumSize(40, 30);

    m_table = new QTableView;
    m_table->horizontalHeader()->setDefaultSectionSize(200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setShowGrid(false);
    m_table->installEventFilter(this);
    // Created without a parent, so the destructor has to delete it; setModel() does not take
    // ownership.
    m_model = new SearchNodeModel(nullptr);
    m_table->setModel(m_model);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    auto* row = new QHBoxLayout;
    row->addWidget(m_text);
    row->addWidget(m_subNodes);
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    layout->addLayout(row);

    connect(m_text, &QLineEdit::textChanged, this, &SearchNodeDlg::slot_lineEdit);
    connect(m_subNodes, &QCheckBox::stateChanged, this, &SearchNodeDlg::slot_showCurrentSubNodeOnly);
    connect(m_ok, &QPushButton::clicked, this, &SearchNodeDlg::slot_ok);
    connect(m_cancel, &QPushButton::clicked, this, &SearchNodeDlg::slot_cancel);
    connect(m_table, &QTableView::doubleClicked, this, &SearchNodeDlg::slot_gotoMdi);

    setWindowTitle(tr("Search Project"));
    setMinimumSize(1200, 400);
    setSizeGripEnabled(true);
    search(m_root, remembered());
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

SearchNodeDlg::~SearchNodeDlg()
{
    // The view goes first, so that it never refers to a deleted model.
    delete m_table;
    delete m_model;
}

QString SearchNodeDlg::rememberedText()
{
    return remembered();
}

NodeBase* SearchNodeDlg::startNode() const
{
    return m_subNodes && m_subNodes->isChecked() ? m_current : m_root;
}

void SearchNodeDlg::search(NodeBase* start, const QString& text)
{
    // Stored before the null check, so the text is kept even when nothing can be searched. The
    // argument may be the remembered string itself, as in the constructor.
    remembered() = text;
    QString key;
    // Strips white space inside the text too: " pls 2 " becomes "pls2". The key is compared with
    // GetModifiedName(), not with the name shown in the table, and an empty key matches every
    // node.
    for (const QChar c : text.trimmed())
        if (!c.isSpace())
            key.append(c);
    if (!start || !m_model)
        return;
    QList<NodeBase*> hits;
    for (NodeBase* n : start->GetChildrenAll())
        if (key.isEmpty() || n->GetModifiedName().contains(key, Qt::CaseInsensitive))
            hits.append(n);
    m_model->setNodes(hits);
}

void SearchNodeDlg::slot_lineEdit(const QString& text)
{
    search(startNode(), text);
}

void SearchNodeDlg::slot_showCurrentSubNodeOnly(int)
{
    search(startNode(), remembered());
}

void SearchNodeDlg::slot_gotoMdi()
{
    if (!m_table)
        return;
    auto* view = qobject_cast<ProjectTreeView*>(parentWidget());
    // The rows are copied before the dialog closes. With no selection, or a parent that is not a
    // ProjectTreeView, the method returns and leaves the dialog open.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows(0);
    if (!view || rows.isEmpty())
        return;
    accept();
    // Each selected hit is announced and revealed in turn; as expand_item() makes its node
    // current, the last row handled ends up as the current node.
    for (const QModelIndex& i : rows) {
        if (NodeBase* node = m_model->nodeAt(i.row())) {
            emit view->currentNodeChanged(node);
            view->expand_item(node->GetGUID());
        }
    }
}

void SearchNodeDlg::slot_ok()
{
    slot_gotoMdi();
    // Needed for the case where slot_gotoMdi() returned early, so that OK closes the dialog even
    // without a selection.
    accept();
}

void SearchNodeDlg::slot_cancel()
{
    reject();
}

bool SearchNodeDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the table acts like a double-click. The event is not consumed here but passed on to
    // the base class.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Enter || key == Qt::Key_Return)
            slot_gotoMdi();
    }
    return QDialog::eventFilter(watched, event);
}
