#pragma once

#include "support/MessageBoxWatch.h"

// Presses the box's `reply` button, else its OK button, else closes it with
// `reply`.
class BoxReply : public MessageBoxWatch
{
public:
    explicit BoxReply(QMessageBox::StandardButton reply);

protected:
    void answer(QMessageBox* box) override;

private:
    QMessageBox::StandardButton m_reply;
};
