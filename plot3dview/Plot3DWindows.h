#pragma once

class WindowFactory;

// The 3-D plot nodes open in the 3-D scatter window.
void registerPlot3DWindows(WindowFactory& factory);
