#pragma once

// Fills the program's registries once: the windows of every node type
// (WindowFactory), the workflow step pages (StepPageFactory), the import
// formats of the file-type chooser (ImportFormatRegistry) and the methods
// (MethodRegistry). Each folder adds
// what it owns; the main window calls this before it shows anything.
void registerProgramParts();
