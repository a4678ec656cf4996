#pragma once

// The model methods' entries of MethodRegistry: the set-up launchers in the
// order of the project tree's menu, the parameter panels of listed commands
// and of the default-parameter editor, the range checks and the batch rules.
// Runs once.
void registerModelMethods();
