#pragma once

#include <QLineEdit>

class QFocusEvent;

// A line edit that selects its whole text when it gains the focus, so typing
// replaces it.
class MyLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit MyLineEdit(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
};
