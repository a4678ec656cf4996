#pragma once

#include "batch/BatchMethodListDlg.h"

// "Create Batch": methods picked from the method catalogue are collected in
// an ordered list, each edited in its parameter panel, and a batch holding
// copies of them in running order is added to the project's batch folder.
// The list can be written to and read from a batch file.
class pProcess : public BatchMethodListDlg
{
    Q_OBJECT
public:
    explicit pProcess(KVB::Interfaces::NodeBase* project, QWidget* parent = nullptr);

    // The batch file operations without their file dialogs (the dialog's
    // Save Batch and Load Batch buttons are hidden).
    void saveBatchTo(const QString& path);
    void loadBatchFrom(const QString& path);

public slots:
    void slotAddItem();
    void slotOkBtn();
    void slotApplyBtn();
    void slotMoveUp();
    void slotMoveDn();
    // Takes the current command out of the list (the dialog keeps it until
    // it closes, so a panel built on it never edits a deleted node).
    KVB::Interfaces::NodeBase* slotRemove();
    void slotSaveBatch();
    void slotLoadBatch();

protected:
    void setListButtons(bool any) override;

private:
    bool createBatchFromList();

    QPushButton* m_load = nullptr;
    QPushButton* m_save = nullptr;
};
