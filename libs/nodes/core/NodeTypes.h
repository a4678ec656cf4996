#pragma once
// Type codes of the project's nodes. Every factory and every window lookup
// switches on these numbers, and the project file stores them, so they never
// change once released.
namespace KVB {
namespace Interfaces {
namespace NodeType {

constexpr int Unknown = 0x0;
constexpr int Project = 0x1;
constexpr int Layout4 = 0x2;           // up to four nodes shown side by side in one window

// Folders (0x1xx).
constexpr int FolderOverview = 0x100;      // generic folder, tag "Overview" under model nodes
constexpr int FolderData = 0x101;
constexpr int FolderColSets = 0x102;       // "CSets" under a matrix
constexpr int FolderRowSets = 0x103;       // "RSets" under a matrix
constexpr int FolderSubSets = 0x104;       // "SSets" under a matrix
constexpr int FolderResults = 0x105;
constexpr int FolderValidation = 0x106;
constexpr int FolderRawData = 0x107;       // the samples a validation or prediction started from
constexpr int FolderIntermediate = 0x108;  // the data after each method of a validation's batch
constexpr int FolderPlots = 0x109;
constexpr int FolderBatches = 0x10a;
constexpr int FolderResultGroup = 0x10c;
constexpr int FolderFavorites = 0x10d;
constexpr int FolderCustomPlots = 0x10f;
constexpr int FavoriteEntry = 0x10d1;      // an entry of the favourites folder that refers to a node

constexpr int BatchTreatment = 0x1005;
constexpr int BatchTreatment4NewSample = 0x1006;   // applies a model and its batch to new samples

// A model-transfer node: a model carried over to a second instrument.
constexpr int ModelTransfer = 0x610000;
// Model-transfer and model-update commands; a batch whose only method is one
// of them runs as a model transfer.
constexpr int CommandTransfer1 = 0x61100;
constexpr int CommandTransfer2 = 0x61200;
constexpr int CommandTransfer3 = 0x61300;
constexpr int CommandTransfer4 = 0x61400;
constexpr int CommandModelUpdate = 0x62100;

// Matrices, sets and plots (0x2xx).
constexpr int Matrix = 0x200;
constexpr int RowSet = 0x201;
constexpr int ColSet = 0x202;
constexpr int SubSet = 0x203;
constexpr int RowSetPlot = 0x204;
constexpr int ColSetPlot = 0x205;
constexpr int SubSetPlot = 0x206;
constexpr int MatrixDataRef = 0x207;
constexpr int RowSetPlot3D = 0x208;        // 3-D plots of a row set, a column set, a subset
constexpr int ColSetPlot3D = 0x209;
constexpr int SubSetPlot3D = 0x210;

constexpr int CombinedPlotExternal = 0x401030; // overlay of rows/columns of several matrices
constexpr int CombinedPlotInternal = 0x401031;

// Workflow.
constexpr int ProjectInfo = 0x500100;
constexpr int StepImportData = 0x500101;
constexpr int StepAnomalyDetection = 0x500102;
constexpr int StepSamplePartition = 0x500103;
constexpr int StepPretreat = 0x500104;
constexpr int StepVariableSelection = 0x500105;
constexpr int StepModeling = 0x500106;
constexpr int StepValidation = 0x500107;
constexpr int StepValidation4New = 0x500109;
constexpr int StepPrediction4New = 0x500110;

inline bool isFolder(int type) { return (type & ~0xff) == 0x100; }

} // namespace NodeType
} // namespace Interfaces
} // namespace KVB
