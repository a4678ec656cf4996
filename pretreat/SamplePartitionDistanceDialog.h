#pragma once

#include "pretreat/SamplePartitionBaseDialog.h"

class QComboBox;
class QLabel;
class QSpinBox;

// The distance chooser and its "P Value" row, shown only for code 5.
class SamplePartitionDistanceDialog : public SamplePartitionBaseDialog
{
    Q_OBJECT
public:
    using SamplePartitionBaseDialog::SamplePartitionBaseDialog;

    QComboBox* distanceCombo() const { return m_distance; }
    QSpinBox* pValueBox() const { return m_pValue; }
    QLabel* pValueLabel() const { return m_pLabel; }

protected slots:
    void doThisWhenDistanceMeasureChanged();

protected:
    void makeDistanceRows(int row);
    // Kennard-Stone on x, stored as the partition.
    bool kennardStoneOn(const arma::Mat<double>& x);

    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pValue = nullptr;
    QComboBox* m_distance = nullptr;
};
