/*
 * Declares the distance-based dialog that also needs Y data: it adds a column chooser and ties the
 * add button to the presence of Y titles.
 */
#pragma once

#include "pretreat/SamplePartitionDistanceDialog.h"

class QComboBox;

class SamplePartition_SPXY_Dialog : public SamplePartitionDistanceDialog
{
    Q_OBJECT
public:
    SamplePartition_SPXY_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                QWidget* parent = nullptr);
    QComboBox* yTitlesCombo() const { return m_yCombo; }
public slots:
    bool on_okBtn_clicked() override;
protected slots:
    void selfDoWhenMatChanged() override;
    void enableOrDisableAddBtn() override;

private:
    QComboBox* m_yCombo = nullptr;
};
