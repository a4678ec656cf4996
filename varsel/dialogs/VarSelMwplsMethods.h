#pragma once

// Adds the moving-window PLS dialog to the dialog registry and its panes to the pane registry.
void registerVarSelMwplsMethods();
