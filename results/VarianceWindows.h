#pragma once

class WindowFactory;

// Registers the residuals, explained-variance, per-sample variance and
// influence windows by the type codes of their result nodes.
void registerVarianceWindows(WindowFactory& factory);
