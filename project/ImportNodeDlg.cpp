#include "ImportNodeDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeWidget>

#include "NodeBase.h"
#include "ProjectTreeModel.h"

using namespace KVB::Interfaces;

ImportNodeDlg::ImportNodeDlg(NodeBase* fileProject, NodeBase* project, ProjectTreeModel* model, QWidget* parent)
    : QDialog(parent), m_fileProject(fileProject), m_project(project), m_model(model)
{
    m_list = new QListWidget;
    m_tree = new QTreeWidget;
    m_tree->setColumnCount(1);
    m_tree->setHeaderHidden(true);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_add = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("add_Btn.png")), tr("Add"));
    m_remove = new QPushButton(QIcon(QStringLiteral(":/res/") + QStringLiteral("delete_Btn.png")), tr("Remove"));
    m_remove->setEnabled(false);

    if (fileProject) {
        for (NodeBase* c : fileProject->GetChildren()) {
            if (!c || c->GetNodeType() == NodeType::FolderFavorites)
                continue;
            auto* item = new QTreeWidgetItem(m_tree);
            item->setIcon(0, c->GetIcon());
            item->setText(0, c->GetName().isNull() ? tr("Unknown") : c->GetName());
            if (m_tree->topLevelItemCount() == 1)
                m_tree->setCurrentItem(item);
        }
    }

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->setChildrenCollapsible(false);
    auto* group = new QGroupBox;
    splitter->addWidget(m_tree);
    splitter->addWidget(group);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({40, 580});
    auto* grid = new QGridLayout(group);
    grid->addWidget(m_add, 0, 0);
    grid->addWidget(m_remove, 1, 0);
    grid->addWidget(m_list, 0, 1, 3, 3);
    grid->addWidget(m_buttons, 3, 3);
    auto* layout = new QGridLayout(this);
    layout->addWidget(splitter);

    connect(m_buttons, &QDialogButtonBox::accepted, this, [this] {
        slot_okClicked();
        accept();
    });
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_add, &QPushButton::clicked, this, &ImportNodeDlg::slot_addItemBtn);
    connect(m_remove, &QPushButton::clicked, this, &ImportNodeDlg::slot_deleteItemBtn);
    connect(m_list, &QListWidget::itemPressed, this, &ImportNodeDlg::slot_updateBtnState);
    connect(m_tree, &QTreeWidget::itemPressed, this, &ImportNodeDlg::slot_updateBtnState);

    setWindowTitle(tr("Import Node"));
    setMinimumSize(600, 400);
    setSizeGripEnabled(true);
    setWindowFlags(Qt::Dialog | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
}

void ImportNodeDlg::slot_updateBtnState()
{
    QTreeWidgetItem* current = m_tree->currentItem();
    m_add->setEnabled(current
                      && m_list->findItems(current->text(0), Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty());
    m_remove->setEnabled(m_list->count() > 0);
}

void ImportNodeDlg::slot_addItemBtn()
{
    slot_updateBtnState();
    QTreeWidgetItem* current = m_tree->currentItem();
    if (!current || !m_add->isEnabled())
        return;
    if (m_project && m_project->hasChildNamed(current->text(0))) {
        QMessageBox::information(this, tr("information"),
                                 tr("This Node [  ") + current->text(0) + tr("  ] Exists already!"));
        return;
    }
    auto* item = new QListWidgetItem(current->icon(0), current->text(0), m_list);
    m_list->setCurrentItem(item);
    slot_updateBtnState();
}

void ImportNodeDlg::slot_deleteItemBtn()
{
    slot_updateBtnState();
    delete m_list->currentItem();
    slot_updateBtnState();
}

void ImportNodeDlg::slot_okClicked()
{
    m_imported.clear();
    if (!m_fileProject || !m_project)
        return;
    QStringList names;
    for (int i = 0; i < m_list->count(); ++i)
        names << m_list->item(i)->text();
    QStringList refused;
    if (m_model)
        m_model->beginResetModel();
    const QList<NodeBase*> candidates = m_fileProject->GetChildren();
    for (NodeBase* node : candidates) {
        if (!node || node->GetNodeType() == NodeType::FolderFavorites || !names.contains(node->GetName()))
            continue;
        if (NodeBase* existing = m_project->FindNodeInWholeTree(node->GetGUID())) {
            refused << tr("Ignored to Import the Node since it Exists in the Navigation List.") + QStringLiteral("\n[ ")
                           + existing->GetName() + QStringLiteral(" ] ") + tr(" Same with") + QStringLiteral(" [ ")
                           + node->GetName() + QStringLiteral(" ]") + tr(".");
            continue;
        }
        m_fileProject->takeChildNode(node);
        m_project->PushBackChildNode(node);
        // References to other nodes (a set's matrix, a plot's matrices) are
        // resolved in the project the node now belongs to.
        node->UpdateNodeGUID2NodePtr();
        m_imported << node->GetGUID();
    }
    if (m_model)
        m_model->endResetModel();
    // Messages only once the tree model is whole again.
    for (const QString& text : refused)
        QMessageBox::information(this, tr("information"), text);
}
