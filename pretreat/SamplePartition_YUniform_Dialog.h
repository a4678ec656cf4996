#pragma once

#include "pretreat/SamplePartitionBaseDialog.h"

class QComboBox;

// Uniform in Y: the samples ranked by the chosen Y column; the validation
// samples are evenly spaced in that ranking, the lowest and the highest Y
// kept for calibration.
class SamplePartition_YUniform_Dialog : public SamplePartitionBaseDialog
{
    Q_OBJECT
public:
    SamplePartition_YUniform_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                    QWidget* parent = nullptr);
    QComboBox* yCombo() const { return m_yCombo; }
public slots:
    bool on_okBtn_clicked() override;
protected slots:
    void selfDoWhenMatChanged() override;
    void enableOrDisableAddBtn() override;

private:
    QComboBox* m_yCombo = nullptr;
};
