#pragma once

#include <QList>

#include "support/MessageBoxWatch.h"

// Answers the shown boxes: the queued answers first, then Yes; OK where a
// box has not the answer's button.
class BoxConfirmer : public MessageBoxWatch
{
public:
    BoxConfirmer();
    QList<QMessageBox::StandardButton> answers;

protected:
    void answer(QMessageBox* box) override;
};
