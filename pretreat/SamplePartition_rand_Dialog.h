#pragma once

#include "pretreat/SamplePartitionBaseDialog.h"

class SamplePartition_rand_Dialog : public SamplePartitionBaseDialog
{
    Q_OBJECT
public:
    SamplePartition_rand_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                QWidget* parent = nullptr);
    // The seed of the next draw; by default taken from the clock.
    void setSeed(unsigned int seed) { m_seed = seed; m_seeded = true; }
public slots:
    bool on_okBtn_clicked() override;

private:
    unsigned int m_seed = 0;
    bool m_seeded = false;
};
