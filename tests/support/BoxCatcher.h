#pragma once

#include "support/MessageBoxWatch.h"

// Closes every box with `closeWith` (QDialog::done, no button pressed).
class BoxCatcher : public MessageBoxWatch
{
public:
    explicit BoxCatcher(int intervalMs = 20, QMessageBox::StandardButton closeWith = QMessageBox::Ok);

protected:
    void answer(QMessageBox* box) override;

private:
    QMessageBox::StandardButton m_closeWith;
};
