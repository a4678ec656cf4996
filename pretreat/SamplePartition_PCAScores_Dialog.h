/*
 * Declares the variant that selects samples in PCA score space, adding preprocessing choices and a
 * component count to the inherited distance settings.
 */
#pragma once

#include "pretreat/SamplePartitionDistanceDialog.h"

class QComboBox;
class QSpinBox;

class SamplePartition_PCAScores_Dialog : public SamplePartitionDistanceDialog
{
    Q_OBJECT
public:
    SamplePartition_PCAScores_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                     QWidget* parent = nullptr);
    QSpinBox* pcNumBox() const { return m_pcNum; }
public slots:
    bool on_okBtn_clicked() override;
protected slots:
    void selfDoWhenMatChanged() override;

private:
    /* Both combos carry their method codes as item data. */
    QComboBox* m_scale = nullptr;
    QComboBox* m_center = nullptr;
    QSpinBox* m_pcNum = nullptr;
};
