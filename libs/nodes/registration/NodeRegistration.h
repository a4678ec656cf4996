#pragma once
// One registration function per group of node classes; NodeFactrory calls
// each once before the first node is created by type code (ModelKinds calls
// registerModelKinds before its first lookup).
namespace KVB {
namespace Interfaces {

void registerCoreNodes();      // project, layout, folders
void registerMatrixNodes();    // matrices, result matrices, row/column sets, subsets
void registerPlotNodes();      // 2-D, 3-D and combined plot nodes
void registerPatternNodes();   // project information and workflow step nodes
void registerBatchNodes();     // batch nodes
void registerCommandNodes();   // method commands (pretreatments) and their default parameters
void registerModelNodes();     // model commands, their default records, model nodes
void registerModelKinds();     // what the program does with each kind of model (ModelKinds)
void registerVarSelNodes();    // variable-selection commands
void registerPredictNodes();   // validation and prediction nodes, their plots, model transfer

} // namespace Interfaces
} // namespace KVB
