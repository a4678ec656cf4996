#pragma once

class WindowFactory;

// Registers the model result windows by the type codes of their result
// nodes. The windows are made without a Plot page; the main window's
// createRibbonGroups places their groups.
void registerResultWindows(WindowFactory& factory);

// Registers, for each result type of a model kind (ModelKinds) that no
// window registered so far opens, the window base of its typed node class.
// Called after every library has registered its own windows.
void registerResultBaseWindows(WindowFactory& factory);
