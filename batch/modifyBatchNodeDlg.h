#pragma once

#include "batch/BatchMethodListDlg.h"

class QCheckBox;
class QComboBox;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
}
}

// "Modify Batch": copies of a chosen batch's commands are edited as in
// Create Batch (add, remove, re-order, parameters), then replace the
// batch's commands or become a new batch beside it.
class modifyBatchNodeDlg : public BatchMethodListDlg
{
    Q_OBJECT
public:
    explicit modifyBatchNodeDlg(KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

    // Chooses batch in the combo box; nothing changes for a batch it lacks.
    void setCurrentBatchNode(KVB::Interfaces::NodeBatchTreatment* batch);

    // Test access.
    QComboBox* batchCombo() const { return m_combo; }
    QCheckBox* addAsNewCheck() const { return m_asNew; }

public slots:
    void slot_comBoxBatchNodeChanged(int index);
    void slot_moveUpBtn();
    void slot_moveDnBtn();
    void slot_addItem();
    KVB::Interfaces::NodeBase* slot_RemoveItem();
    void slot_okBtn();
    void slot_applyBtn();

protected:
    bool mayAdd() const override;

private:
    bool applyListToBatch();

    QComboBox* m_combo = nullptr;
    QCheckBox* m_asNew = nullptr;
};
