#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QSpinBox;

// The parameter panel of the MLR command (NodeCommandModelMLR): intercept
// and cross-validation.
class ModelMLRPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelMLRPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not an MLR command.
    bool readParaFromNode();

    QComboBox* interceptCombo = nullptr;
    QComboBox* cvTypeCombo = nullptr;
    QSpinBox* foldSpinBox = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();

private:
    void setLabelAndWidgetLists();
};
