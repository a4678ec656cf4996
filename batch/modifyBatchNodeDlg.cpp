/*
 * Edits an existing batch through copies of its commands. Choosing a batch in the combo box fills
 * m_list with clones, and the base class's list operations change only those. applyListToBatch
 * then moves the clones into the chosen batch or into a new one beside it and announces the target
 * by its GUID. Because the move takes the commands out of the list, Apply has to reload it, while
 * OK simply closes the dialog.
 */
#include "batch/modifyBatchNodeDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

#include "batch/CommonOPAboutBatch.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "project/MethodsNodeProject.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

modifyBatchNodeDlg::modifyBatchNodeDlg(NodeBase* project, QWidget* parent)
    : BatchMethodListDlg(project, tr("Selected Methods"), parent)
{
    m_combo = new QComboBox;
    // The GUID stored with each item identifies the batch later; the text is for display only, so
    // equal names do no harm.
    if (NodeBase* folder = m_project ? m_project->GetSubNode(NodeType::FolderBatches, false) : nullptr)
        for (NodeBase* b : folder->GetChildren())
            m_combo->addItem(NodeText::shown(b->GetName()), b->GetGUID());
    m_asNew = new QCheckBox(tr("Added as a New Batch"));
    auto* group = new QGroupBox(tr("Modify Batch"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* choice = new QHBoxLayout;
    choice->addWidget(new QLabel(tr("Batch Selection")));
    choice->addWidget(m_combo, 1);
    groupLayout->addLayout(choice);
    buildLayout(group, groupLayout, {m_asNew});
    m_add->setEnabled(false);

    // The combo box is not connected yet, so filling it loaded nothing. The first batch is loaded
    // by a direct call, after which the last command is selected instead of the first.
    if (m_combo->count() > 0) {
        slot_comBoxBatchNodeChanged(0);
        selectListRow(m_list->GetChildren().size() - 1);
    } else {
        for (QPushButton* b : {m_add, m_remove, m_up, m_down, m_ok, m_apply})
            b->setEnabled(false);
    }

    connect(m_add, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_addItem);
    connect(m_remove, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_RemoveItem);
    connect(m_up, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_moveUpBtn);
    connect(m_down, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_moveDnBtn);
    connect(m_apply, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_applyBtn);
    connect(m_ok, &QPushButton::clicked, this, &modifyBatchNodeDlg::slot_okBtn);
    connect(m_combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &modifyBatchNodeDlg::slot_comBoxBatchNodeChanged);
    setWindowTitle(tr("Modify Batch"));
}

// Adding needs a batch to edit, so an empty combo box refuses it. The null check covers calls made
// before the constructor has created m_combo.
bool modifyBatchNodeDlg::mayAdd() const
{
    return m_combo && m_combo->count() > 0;
}

// The change of index loads the batch through slot_comBoxBatchNodeChanged. If the batch is already
// current, Qt emits no signal and the edited list stays as it is.
void modifyBatchNodeDlg::setCurrentBatchNode(NodeBatchTreatment* batch)
{
    if (!batch)
        return;
    const int i = m_combo->findData(batch->GetGUID());
    if (i >= 0)
        m_combo->setCurrentIndex(i);
}

void modifyBatchNodeDlg::slot_comBoxBatchNodeChanged(int index)
{
    if (index < 0 || index >= m_combo->count() || !m_project)
        return;
    NodeBase* batch = m_project->FindNodeInWholeTree(m_combo->itemData(index).toString());
    if (!batch)
        return;
    // Edits of the previously chosen batch that were not applied are dropped here. The new list
    // holds clones, so the batch itself stays unchanged until applyListToBatch.
    emptyList();
    resetList([&] {
        for (NodeBase* c : batch->GetChildren())
            if (NodeBase* copy = c->Clone())
                m_list->PushBackChildNode(copy);
    });
    if (!m_list->GetChildren().isEmpty()) {
        m_remove->setEnabled(true);
        selectListRow(0);
    } else {
        selectListRow(-1);
    }
}

void modifyBatchNodeDlg::slot_addItem()
{
    addCurrentMethod();
}

NodeBase* modifyBatchNodeDlg::slot_RemoveItem()
{
    return removeCurrent();
}

void modifyBatchNodeDlg::slot_moveUpBtn()
{
    moveCurrentUp();
}

void modifyBatchNodeDlg::slot_moveDnBtn()
{
    moveCurrentDown();
}

bool modifyBatchNodeDlg::applyListToBatch()
{
    NodeBase* chosen = m_project ? m_project->FindNodeInWholeTree(m_combo->currentData().toString()) : nullptr;
    // Nothing in the project has been touched up to here, so a failed check leaves the batch with
    // its old commands and the list open for correction.
    if (!checkAndArrangeList() || !chosen || !chosen->GetParent())
        return false;
    NodeBase* target = chosen;
    if (m_asNew->isChecked()) {
        NodeBase* folder = chosen->GetParent();
        target = new NodeBatchTreatment(folder->AssignNewChildName(QStringLiteral("Batch"), false));
        folder->PushBackChildNode(target);
    } else {
        chosen->RemoveAllChildren();
    }
    // The listed commands move into the batch; the panels built on them go
    // with the list's panel area first.
    resetList([&] {
        // Moving a command into target changes the children of m_list, so the loop runs over its
        // own copy of the list. For a batch of A and B edited to B and C, the old pair was removed
        // above and the clones of B and C move in, in that order.
        const QList<NodeBase*> listed = m_list->GetChildren();
        for (NodeBase* c : listed)
            target->PushBackChildNode(c);
    });
    // Sent after the move, so a receiver that looks up the GUID finds the batch complete.
    emit singal_updataProject(target->GetGUID());
    return true;
}

void modifyBatchNodeDlg::slot_applyBtn()
{
    if (!applyListToBatch())
        return;
    // The list is empty after the move. Fresh clones of the combo box's batch let editing go on
    // without touching the commands just applied.
    slot_comBoxBatchNodeChanged(m_combo->currentIndex());
    selectListRow(m_list->GetChildren().size() - 1);
}

void modifyBatchNodeDlg::slot_okBtn()
{
    if (applyListToBatch())
        close();
}
