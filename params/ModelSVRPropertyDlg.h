#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

// The parameter panel of the SVR command (NodeCommandModelSVR): cross-
// validation, centring and scaling, and the libsvm settings (machine and
// kernel type, P, nu, gamma, degree, C). The decimal fields keep every digit
// of the command's values and take scientific entry; coef0 goes back
// unchanged with every write.
class ModelSVRPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelSVRPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not an SVR command.
    bool readParaFromNode();

    QComboBox* cvTypeCombo = nullptr;
    QComboBox* yOrderCombo = nullptr;
    QSpinBox* foldSpinBox = nullptr;
    QSpinBox* startSpinBox = nullptr;
    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;
    QComboBox* svmTypeCombo = nullptr;
    QComboBox* kernelCombo = nullptr;
    QDoubleSpinBox* pSpinBox = nullptr;
    QDoubleSpinBox* nuSpinBox = nullptr;
    QDoubleSpinBox* gammaSpinBox = nullptr;
    QSpinBox* degreeSpinBox = nullptr;
    QDoubleSpinBox* cSpinBox = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();

private:
    void setLabelAndWidgetLists();
};
