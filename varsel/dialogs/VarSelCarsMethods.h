#pragma once

// Adds the CARS dialog to the dialog registry and its panes to the pane registry.
void registerVarSelCarsMethods();
