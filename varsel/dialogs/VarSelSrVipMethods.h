#pragma once

// The selectivity-ratio and VIP dialogs, offered by the tree's "Variable Selection"
// menu.
void registerVarSelSrVipMethods();
