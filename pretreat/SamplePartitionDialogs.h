#pragma once

#include "pretreat/SamplePartitionBaseDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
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

class SamplePartition_KS_Dialog : public SamplePartitionDistanceDialog
{
    Q_OBJECT
public:
    SamplePartition_KS_Dialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                              QWidget* parent = nullptr);
public slots:
    bool on_okBtn_clicked() override;
};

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
    QComboBox* m_scale = nullptr;
    QComboBox* m_center = nullptr;
    QSpinBox* m_pcNum = nullptr;
};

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
