#pragma once

// The S-plot dialogs, offered by the tree's "Variable Selection" menu.
void registerVarSelSplotMethods();
