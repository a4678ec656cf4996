#pragma once

class WindowFactory;

// Registers the model result windows by the type codes of their result
// nodes. The windows are made without a Plot page; the main window's
// createRibbonGroups places their groups.
void registerResultWindows(WindowFactory& factory);
