#pragma once

#include "modeling/ModelBaseDialog.h"

class DistanceMeasureCombo;
class QLabel;
class QSpinBox;

// Sets up a K-nearest-neighbour classification: the largest K tried, the
// distance measure with its P value and the weighting of the votes, on the
// base's data, class variable and cross-validation.
class ModelDlg_KNN : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_KNN(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    int getMaxK() const;
    int getDistanceWeight() const;
    int getSampleWeight() const;
    int getDistanceType() const;
    int getPValue() const;
    KVB::Interfaces::NodeCommandModel* createCommand() override;

    QSpinBox* maxKSpin() const { return m_maxK; }
    DistanceMeasureCombo* distanceCombo() const { return m_distance; }
    QComboBox* distanceWeightCombo() const { return m_distanceWeight; }
    QComboBox* sampleWeightCombo() const { return m_sampleWeight; }

private slots:
    void setParaDefaultValue() override;
    void changeLayout();
    void selfDoWhenMatChanged();

private:
    QSpinBox* m_maxK = nullptr;
    DistanceMeasureCombo* m_distance = nullptr;
    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pSpin = nullptr;
    QComboBox* m_distanceWeight = nullptr;
    QComboBox* m_sampleWeight = nullptr;
};
