#pragma once

#include <QList>

#include "support/MessageBoxWatch.h"

// Answers each shown box once, in order: the queued answers first, then OK;
// a box without the answer's button is rejected.
class BoxQueue : public MessageBoxWatch
{
public:
    BoxQueue();
    QList<QMessageBox::StandardButton> answers;

protected:
    void answer(QMessageBox* box) override;
};
