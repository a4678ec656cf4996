#pragma once

// Adds the Random Frog dialogs to the dialog registry.
void registerVarSelRandomFrogMethods();
