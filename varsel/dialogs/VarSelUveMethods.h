#pragma once

// Adds the UVE dialogs to the dialog registry and the UVE panes to the
// pane registry.
void registerVarSelUveMethods();
