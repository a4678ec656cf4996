#pragma once

// The MC-UVE dialogs, offered by the tree's "Variable Selection" menu, and the
// panes of the PLS and PLS-DA commands in the workflow's variable-selection
// step.
void registerVarSelMcuveMethods();
