#pragma once

#include <QSpinBox>

#include "nodes/varsel/NodeCommandVarSel.h"

// A pane shows its command's maximum number of variables; a command without
// a limit (0) keeps every variable, so the box shows the data's count rather
// than its own minimum.
template <class Pane>
void showStoredMaxVarNum(Pane* pane, const KVB::Interfaces::NodeCommandVarSel* command)
{
    int p = 0;
    if (command && command->getMaxVarNum() <= 0 && pane->getVariableCount(p) && p > 0)
        pane->maxVarNumSpinBox->setValue(p);
}
