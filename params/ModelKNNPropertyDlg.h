#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QSpinBox;

// The parameter panel of the KNN command (NodeCommandModelKNN).
class ModelKNNPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelKNNPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not a KNN command.
    bool readParaFromNode();

    QComboBox* distanceWeightCombo = nullptr;
    QComboBox* sampleWeightCombo = nullptr;
    QComboBox* distanceCombo = nullptr;
    QSpinBox* distanceParmSpinBox = nullptr;
    QSpinBox* maxKSpinBox = nullptr;
    QComboBox* cvTypeCombo = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();

private:
    void setLabelAndWidgetLists();
};
