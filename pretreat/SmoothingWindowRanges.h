#pragma once

#include <QSpinBox>

// The left and right window boxes of the smoothing panels reach from 0 to the
// number of variables. Ranges are set with the boxes' signals on: a clamped
// value is written into the command and starts another change round, as an
// edit would.
template <class Panel>
void pretreatWindowRanges(Panel* panel, int n)
{
    panel->mSpinLeftWnd->setRange(0, n);
    panel->mSpinRightWnd->setRange(0, n);
}
