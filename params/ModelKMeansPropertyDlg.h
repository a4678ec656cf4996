#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The parameter panel of the K-means command (NodeCommandModelKMeans).
class ModelKMeansPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelKMeansPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not a K-means command.
    bool readParaFromNode();

    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;
    QComboBox* distanceCombo = nullptr;
    QSpinBox* distanceParmSpinBox = nullptr;
    QSpinBox* kClassSpinBox = nullptr;
    QSpinBox* maxIterSpinBox = nullptr;
    QSpinBox* runningTimesSpinBox = nullptr;
    QDoubleSpinBox* overClusteringSpinBox = nullptr;
    // The share of samples taken, in percent.
    QDoubleSpinBox* percentageSpinBox = nullptr;
    QComboBox* allowEmptyClustersCombo = nullptr;
    QComboBox* refinedStartCombo = nullptr;
    QComboBox* initialCentroidGuessCombo = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();

private:
    void setLabelAndWidgetLists();
};
