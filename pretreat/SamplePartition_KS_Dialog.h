/*
 * Declares the plainest distance-based dialog: it adds no fields and feeds x straight into the
 * inherited Kennard-Stone step.
 */
#pragma once

#include "pretreat/SamplePartitionDistanceDialog.h"

class SamplePartition_KS_Dialog : public SamplePartitionDistanceDialog
{
    Q_OBJECT
public:
    SamplePartition_KS_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
public slots:
    bool on_okBtn_clicked() override;
};
