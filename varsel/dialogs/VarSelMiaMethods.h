#pragma once

// Adds the MIA dialogs to the dialog registry and its panes to the pane registry.
void registerVarSelMiaMethods();
