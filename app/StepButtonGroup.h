#pragma once

#include <QVector>
#include <QWidget>

class QPushButton;
class QResizeEvent;
class QVBoxLayout;

// The column of workflow step buttons on the left of the main window. A
// button is enabled once its step has been reached; the current step's button
// is shown pressed; clicking another reached step asks for that step. The
// eighth button (new-sample validation or prediction) is shown only for
// validation and prediction projects.
class StepButtonGroup : public QWidget
{
    Q_OBJECT
public:
    explicit StepButtonGroup(int pattern, QWidget* parent = nullptr);

    // Gives the eighth button the caption of the current project's kind
    // (validation or prediction) and shows or hides it.
    void showEighthButton(bool visible);

signals:
    // A reached step other than the current one was clicked (1 to 8).
    void signal_Button_onclicked(int nstep);

public slots:
    // Makes nstep the current step: enables steps 1..nstep and presses nstep
    // (0 presses none).
    void slot_setCurrentStep(int nstep);
    // Releases and disables the buttons after step nstep and tells the
    // project information that nstep is the current step.
    void slot_DisableLaterButton(int nstep);
    void slot_Button_onclicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    static QString normalStyleSheet(int step);
    static QString pressedStyleSheet(int step);

    int m_currentStep = -1;
    QVBoxLayout* m_layout = nullptr;
    QVector<QPushButton*> m_buttons;
    QPushButton* m_eighthButton = nullptr;
    int m_pattern = 0;
};
