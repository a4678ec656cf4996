#pragma once

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

// The widgets of the calculation dialog's parameter area: the target
// (samples or variables), the expression with its target row or column, the
// examples and the error line. It has no command: the dialog fills, reads and
// connects the widgets.
class PreCalculatePropertyDlg : public QWidget
{
    Q_OBJECT
public:
    explicit PreCalculatePropertyDlg(QWidget* parent = nullptr);

    // Chooses variables as the target again.
    void setParaDefaultValue();

    QGroupBox* mGroupTarget = nullptr;
    QRadioButton* mRadioSample = nullptr;
    QRadioButton* mRadioVariable = nullptr;
    QRadioButton* mRadioAll = nullptr;
    QGroupBox* mGroupExpression = nullptr;
    QComboBox* mComboTarget = nullptr;
    QLabel* mLabelEqual = nullptr;
    QComboBox* mComboExpression = nullptr;
    QPushButton* mBtnBuildCalculator = nullptr;
    QLabel* mLabelExamples = nullptr;
    QTextEdit* mTextExamples = nullptr;
    QLabel* mLabelError = nullptr;
};
