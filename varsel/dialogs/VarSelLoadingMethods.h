#pragma once

// The dialogs of the Fisher ratio, the weighted and unweighted loadings and
// stepwise MLR, offered by the tree's "Variable Selection" menu.
void registerVarSelLoadingMethods();
