#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;

// The parameters of Random Frog with PLS models: the running times, the
// variables the walk starts from and the evaluation index. The owner reads
// the widgets directly and sets the range of the initial variables.
class varSelect_RandomFrogPLS_PropertyWidget : public QWidget
{
    Q_OBJECT
public:
    explicit varSelect_RandomFrogPLS_PropertyWidget(QWidget* parent = nullptr);
    // Fills the panel from the method's default record.
    virtual void setParaDefaultValue();

    QSpinBox* runTimesSpinBox = nullptr;
    QSpinBox* initVarNumSpinBox = nullptr;
    QComboBox* evaluationComboBox = nullptr;

protected:
    // Loads the three values of a record; an evaluation index other than 0
    // or 1 leaves the list as it was.
    void loadValues(int runTimes, int initVarNum, int evaluation);

    QLabel* runTimesLabel = nullptr;
    QLabel* initVarNumLabel = nullptr;
    QLabel* evaluationLabel = nullptr;
};
