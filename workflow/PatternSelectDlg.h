#pragma once

#include <QDialog>

class QRadioButton;

// Chooser of a project pattern (1 to 6) by six radio buttons.
class PatternSelectDlg : public QDialog
{
    Q_OBJECT
public:
    explicit PatternSelectDlg(QWidget* parent = nullptr);

    int pattern() const { return m_pattern; }
    QRadioButton* button(int i) const { return m_buttons[i]; }

public slots:
    // The first checked of buttons one to five gives 1 to 5; none of them, 6.
    void PatternSelectIsChecked();

private:
    QRadioButton* m_buttons[6] = {};
    int m_pattern = 6;
};
