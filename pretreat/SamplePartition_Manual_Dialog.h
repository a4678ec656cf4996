#pragma once

#include "pretreat/SamplePartitionBaseDialog.h"

class QLineEdit;

class SamplePartition_Manual_Dialog : public SamplePartitionBaseDialog
{
    Q_OBJECT
public:
    SamplePartition_Manual_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                  QWidget* parent = nullptr);
    QLineEdit* numbersEdit() const { return m_edit; }
    // Reads the typed 1-based numbers and ranges ("1-3,7") into 0-based
    // calibration indices in input order; false after a warning (or, for a
    // range bound that is not a number, silently).
    bool parseCalibrationNumbers();
    const QVector<int>& calibrationIndices() const { return m_calibration; }
public slots:
    bool on_okBtn_clicked() override;

private:
    bool addCalibrationNumber(int k);
    QLineEdit* m_edit = nullptr;
    QVector<int> m_calibration;
};
