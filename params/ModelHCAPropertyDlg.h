#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QSpinBox;

// The parameter panel of the HCA command (NodeCommandModelHCA): linkage,
// distance and its parameter, centring and scaling. Ward linkage works on
// squared Euclidean distances: choosing it selects that distance and locks
// the distance combo.
class ModelHCAPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelHCAPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not an HCA command.
    bool readParaFromNode();

    QComboBox* linkageCombo = nullptr;
    QComboBox* distanceCombo = nullptr;
    QSpinBox* distanceParmSpinBox = nullptr;
    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();
    void doWhenClusteringMethodChanged();

private:
    void setLabelAndWidgetLists();
};
