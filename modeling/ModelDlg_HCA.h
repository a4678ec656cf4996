#pragma once

#include "modeling/ModelBaseDialog.h"

class DistanceMeasureCombo;
class QGridLayout;
class QLabel;
class QSpinBox;

// Sets up a hierarchical cluster analysis: linkage, distance measure and
// its P value, on the training data with centring and scaling. Ward linkage
// works on squared Euclidean distances, so choosing it fixes the distance.
class ModelDlg_HCA : public ModelBaseDialog
{
    Q_OBJECT
public:
    ModelDlg_HCA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent = nullptr);

    static constexpr int WardLinkage = 4;

    int getDistanceType() const;
    int getPValue() const;
    int getLinkageMethod() const;
    KVB::Interfaces::NodeCommandModel* createCommand() override;

    QComboBox* linkageCombo() const { return m_linkage; }
    DistanceMeasureCombo* distanceCombo() const { return m_distance; }
    QSpinBox* pValueSpin() const { return m_pSpin; }

private slots:
    void setParaDefaultValue() override;
    void changeLayout();
    void doWhenClusteringMethodChanged();

private:
    QComboBox* m_linkage = nullptr;
    DistanceMeasureCombo* m_distance = nullptr;
    QLabel* m_pLabel = nullptr;
    QSpinBox* m_pSpin = nullptr;
};
