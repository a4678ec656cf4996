#pragma once

#include "params/ModelPropertyDlgBase.h"

class QComboBox;
class QSpinBox;

// The parameter panel of the SVC command (NodeCommandModelSVC): machine
// and kernel type, cross-validation, centring and scaling. The command's
// other libsvm settings go back unchanged with every write.
class ModelSVCPropertyDlg : public ModelPropertyDlgBase
{
    Q_OBJECT
public:
    explicit ModelSVCPropertyDlg(QObject* node, QWidget* parent = nullptr);

    // Shows the command's values; false when the node is not an SVC command.
    bool readParaFromNode();

    QComboBox* svmTypeCombo = nullptr;
    QComboBox* kernelCombo = nullptr;
    QComboBox* cvTypeCombo = nullptr;
    QComboBox* centerCombo = nullptr;
    QComboBox* scaleCombo = nullptr;
    QSpinBox* foldSpinBox = nullptr;

public slots:
    void slot_ValueChanged() override;

protected slots:
    void createWidget();

private:
    void setLabelAndWidgetLists();
};
