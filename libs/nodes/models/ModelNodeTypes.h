#pragma once
// Type codes of the model commands, their default records and the model
// nodes. Stored in project files: never renumber.
namespace KVB {
namespace Interfaces {
namespace NodeType {

// Model commands (0x2xx00, see NodeBatchTreatment::isModelCommandType).
constexpr int CommandModelPCA = 0x20300;
constexpr int CommandModelPCR = 0x20400;
constexpr int CommandModelMLR = 0x20b00;
constexpr int CommandModelPLS = 0x20c00;
constexpr int CommandModelPCAMD = 0x21300;
constexpr int CommandModelPLS2 = 0x21800;

// Default-parameter records of the model commands.
constexpr int CommandModelRecordPCA = 0x20301;
constexpr int CommandModelRecordPCR = 0x20401;
constexpr int CommandModelRecordPLS = 0x20c01;   // also the PLS2 record
constexpr int CommandModelRecordPCAMD = 0x21301;

// Model nodes (0x2MM000); their result nodes carry 0x2MMrrr.
constexpr int ModelPCA = 0x201000;
constexpr int ModelPCR = 0x202000;
constexpr int ModelMLR = 0x209000;
constexpr int ModelPLS = 0x20a000;
constexpr int ModelPCAMD = 0x211000;
constexpr int ModelPLS2 = 0x216000;

} // namespace NodeType
} // namespace Interfaces
} // namespace KVB
