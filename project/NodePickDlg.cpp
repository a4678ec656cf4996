/*
 * Lays out a picking dialog and keeps its buttons in step with its two panes. Add copies the icon
 * and text of the current tree entry into the list, and Remove deletes the current list entry.
 * Both slots refresh the button state before and after they act, and the Add button's enabled
 * state doubles as the check against duplicates.
 */
#include "project/NodePickDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

NodePickDlg::NodePickDlg(QWidget* parent) : QDialog(parent)
{
    m_list = new QListWidget;
    m_tree = new QTreeWidget;
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_add = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("add_Btn.png")), tr("Add"));
    m_remove = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("delete_Btn.png")), tr("Remove"));

    m_splitter = new QSplitter(Qt::Horizontal);
    auto* group = new QGroupBox;
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(group);
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    m_splitter->setSizes({40, 580});
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_add, 0, 0);
    grid->addWidget(m_remove, 1, 0);
    grid->addWidget(m_list, 0, 1, 3, 3);
    grid->addWidget(m_buttons, 3, 3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_splitter);

    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &NodePickDlg::slot_addItemBtn);
    connect(m_remove, &QPushButton::clicked, this, &NodePickDlg::slot_deleteItemBtn);
    connect(m_list, &QListWidget::itemPressed, this, &NodePickDlg::slot_updateBtnState);
    connect(m_tree, &QTreeWidget::itemPressed, this, &NodePickDlg::slot_updateBtnState);

    setMinimumSize(600, 400);
    setSizeGripEnabled(true);
}

QStringList NodePickDlg::chosenNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}

// The base class refuses nothing; duplicates are already kept out by the button state before this
// is asked.
bool NodePickDlg::mayAdd(const QString&)
{
    return true;
}

void NodePickDlg::slot_updateBtnState()
{
    QTreeWidgetItem* current = m_tree->currentItem();
    // The match is exact and case-sensitive, so "PLS" in the list blocks a second "PLS" but not
    // "pls".
    m_add->setEnabled(current
                      && m_list->findItems(current->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty());
    m_remove->setEnabled(m_list->count() > 0);
}

void NodePickDlg::slot_addItemBtn()
{
    // The current entry can change without a mouse press, for example by keyboard, so the state is
    // recomputed before it is relied on.
    slot_updateBtnState();
    QTreeWidgetItem* current = m_tree->currentItem();
    if (current && m_add->isEnabled() && mayAdd(current->text(0))) {
        // Passing the list as parent appends the item to it.
        auto* item = new QListWidgetItem(current->icon(0), current->text(0), m_list);
        m_list->setCurrentItem(item);
    }
    slot_updateBtnState();
}

void NodePickDlg::slot_deleteItemBtn()
{
    slot_updateBtnState();
    // Deleting an item also takes it out of its list widget; with no current item this deletes
    // null, which does nothing.
    delete m_list->currentItem();
    slot_updateBtnState();
}
