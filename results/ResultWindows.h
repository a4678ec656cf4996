#pragma once

class WindowFactory;

// Registers the model result windows by the type codes of their result
// nodes: the window classes of each model kind's results, and for a result
// type of a model kind (ModelKinds) without a class of its own the window
// base of its typed node class. The windows are made without a Plot page;
// the main window's createRibbonGroups places their groups.
void registerResultWindows(WindowFactory& factory);
