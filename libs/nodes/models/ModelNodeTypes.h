#pragma once
// Type codes of the model commands, their default records and the model
// nodes. Stored in project files: never renumber.
namespace KVB {
namespace Interfaces {
namespace NodeType {

// Model commands (0x2xx00, see NodeBatchTreatment::isModelCommandType): the
// command of the model node 0x2MM000 carries 0x2(MM+2)00.
constexpr int CommandModel = 0x20000;   // base, and the method catalogue's folder
constexpr int CommandModelPCA = 0x20300;
constexpr int CommandModelPCR = 0x20400;
constexpr int CommandModelMLR = 0x20b00;
constexpr int CommandModelPLS = 0x20c00;
constexpr int CommandModelPCAMD = 0x21300;
constexpr int CommandModelPLS2 = 0x21800;
constexpr int CommandModelPLSDA = 0x21000;
constexpr int CommandModelPLS2DA = 0x21900;
constexpr int CommandModelOPLS = 0x20d00;
constexpr int CommandModelOPLSDA = 0x21100;
constexpr int CommandModelHCA = 0x20a00;
constexpr int CommandModelKMeans = 0x20600;
constexpr int CommandModelKNN = 0x20800;
constexpr int CommandModelSVC = 0x21500;
constexpr int CommandModelSVR = 0x21600;
// SIMCA has no code of its own in the earlier files: it takes the next free
// pair after PLS2-DA (command 0x21c00, model 0x21a000). The commands of the
// methods not available in this version follow it.
constexpr int CommandModelSIMCA = 0x21c00;
constexpr int CommandModelMCR = 0x21d00;
constexpr int CommandModelKMedians = 0x21e00;
constexpr int CommandModelANN = 0x21f00;
constexpr int CommandModelLPLS = 0x22000;
constexpr int CommandModelLDA = 0x22100;

// Default-parameter records of the model commands.
constexpr int CommandModelRecordPCA = 0x20301;
constexpr int CommandModelRecordPCR = 0x20401;
constexpr int CommandModelRecordPLS = 0x20c01;   // also the PLS2 record
constexpr int CommandModelRecordPCAMD = 0x21301;
constexpr int CommandModelRecordPLSDA = 0x21001;   // also the PLS2-DA record
constexpr int CommandModelRecordOPLS = 0x20d01;
constexpr int CommandModelRecordOPLSDA = 0x21101;

// Model nodes (0x2MM000); their result nodes carry 0x2MMrrr.
constexpr int ModelPCA = 0x201000;
constexpr int ModelPCR = 0x202000;
constexpr int ModelMLR = 0x209000;
constexpr int ModelPLS = 0x20a000;
constexpr int ModelPLSDA = 0x20e000;
constexpr int ModelPCAMD = 0x211000;
constexpr int ModelSVC = 0x213000;
constexpr int ModelSVR = 0x214000;
constexpr int ModelPLS2 = 0x216000;
constexpr int ModelPLS2DA = 0x217000;
constexpr int ModelKMeans = 0x204000;
constexpr int ModelKNN = 0x206000;
constexpr int ModelHCA = 0x208000;
constexpr int ModelOPLS = 0x20b000;
constexpr int ModelOPLSDA = 0x20f000;
constexpr int ModelSIMCA = 0x21a000;

// Result nodes of those models.
constexpr int HCATreePlot = 0x208001;

} // namespace NodeType
} // namespace Interfaces
} // namespace KVB
