#include "SaveModelToFileDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

#include "NodeBase.h"
#include "NodeKinds.h"

using KVB::Interfaces::NodeBase;

SaveModelToFileDlg::SaveModelToFileDlg(NodeBase* model)
    : QDialog(nullptr), m_model(model)
{
    m_list = new QListWidget;
    m_tree = new QTreeWidget;
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_add = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("add_Btn.png")), tr("Add"));
    m_remove = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("delete_Btn.png")), tr("Remove"));

    if (model) {
        for (NodeBase* c : model->GetChildren()) {
            if (!c || !(NodeKinds::isValidation(c) || NodeKinds::isPrediction(c)))
                continue;
            auto* item = new QTreeWidgetItem(m_tree);
            item->setIcon(0, c->GetIcon());
            item->setText(0, c->GetName());
        }
    }

    auto* splitter = new QSplitter(Qt::Horizontal);
    auto* group = new QGroupBox;
    splitter->addWidget(m_tree);
    splitter->addWidget(group);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({40, 580});
    splitter->setCollapsible(1, false);
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_add, 0, 0);
    grid->addWidget(m_remove, 1, 0);
    grid->addWidget(m_list, 0, 1, 3, 3);
    grid->addWidget(m_buttons, 3, 3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(splitter);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &SaveModelToFileDlg::slot_addItemBtn);
    connect(m_remove, &QPushButton::clicked, this, &SaveModelToFileDlg::slot_deleteItemBtn);
    connect(m_list, &QListWidget::itemPressed, this, &SaveModelToFileDlg::slot_updateBtnState);
    connect(m_tree, &QTreeWidget::itemPressed, this, &SaveModelToFileDlg::slot_updateBtnState);

    setWindowTitle(tr("Select Sub-node to be Saved"));
    setMinimumSize(600, 400);
    setSizeGripEnabled(true);
}

QStringList SaveModelToFileDlg::chosenNames() const
{
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    return names;
}

void SaveModelToFileDlg::slot_updateBtnState()
{
    m_add->setEnabled(true);
    m_remove->setEnabled(true);
    QTreeWidgetItem* current = m_tree->currentItem();
    if (!current || !m_list->findItems(current->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
        m_add->setEnabled(false);
    if (m_list->count() == 0)
        m_remove->setEnabled(false);
}

void SaveModelToFileDlg::slot_addItemBtn()
{
    slot_updateBtnState();
    QTreeWidgetItem* current = m_tree->currentItem();
    // A name already chosen is not chosen twice.
    if (current && m_add->isEnabled()) {
        auto* item = new QListWidgetItem(current->icon(0), current->text(0), m_list);
        m_list->setCurrentItem(item);
    }
    slot_updateBtnState();
}

void SaveModelToFileDlg::slot_deleteItemBtn()
{
    slot_updateBtnState();
    delete m_list->currentItem();
    slot_updateBtnState();
}
