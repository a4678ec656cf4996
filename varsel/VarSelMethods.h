#pragma once

// The variable-selection methods' entries of MethodRegistry: the parameter
// dialog whose group a batch list embeds and the default-parameter editor
// shows, the range check of the components before a batch runs, and whether
// the method takes the batch's cross-validation. Their launchers are the
// dialogs of VarSelectDialogRegistry, added with their workflow panes by the
// families' registration functions (varsel/dialogs/VarSel*Methods). Runs once.
void registerVarSelMethods();
