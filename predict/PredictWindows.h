#pragma once

class WindowFactory;

// Enters the result windows of validations and predictions of new samples
// into the window registry, by the type codes of their result nodes.
void registerPredictWindows(WindowFactory& factory);
