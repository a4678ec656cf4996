#pragma once
// Type codes of the variable-selection commands. Stored in project and batch
// files: never renumber. The codes the workflow's panes ask their batch for
// are fixed by them (UVE PLS 0x51205, UVE PLS-DA 0x51300, MC-UVE PLS
// 0x51a00, MC-UVE PLS-DA 0x51b00, MIA SVC 0x50c00, MIA SVR 0x50b00, CARS
// 0x50e00, moving-window PLS 0x50a00); the others fill the gaps.
namespace KVB {
namespace Interfaces {
namespace NodeType {

constexpr int CommandVarSel = 0x50000;            // base, and the catalogue's folder
constexpr int CommandVarSelXY = 0x50100;          // base of the methods on X and y

constexpr int CommandVarSelUnweightedW = 0x50200;
constexpr int CommandVarSelWeightedW = 0x50300;
constexpr int CommandVarSelFisherCoeff = 0x50400;
constexpr int CommandVarSelStepMLR = 0x50500;

constexpr int CommandVarSelVIP = 0x50600;
constexpr int CommandVarSelVIPPLS = 0x50601;
constexpr int CommandVarSelVIPPLSDA = 0x50602;
constexpr int CommandVarSelVIPOPLS = 0x50603;
constexpr int CommandVarSelVIPOPLSDA = 0x50604;
constexpr int CommandVarSelVIPPCR = 0x50605;

constexpr int CommandVarSelSR = 0x50700;
constexpr int CommandVarSelSRPLS = 0x50701;
constexpr int CommandVarSelSRPLSDA = 0x50702;
constexpr int CommandVarSelSROPLS = 0x50703;
constexpr int CommandVarSelSROPLSDA = 0x50704;
constexpr int CommandVarSelSRPCR = 0x50705;

constexpr int CommandVarSelOplsSPlot = 0x50800;
constexpr int CommandVarSelOplsDASPlot = 0x50900;
constexpr int CommandVarSelMWPLS = 0x50a00;
constexpr int CommandVarSelMIA4SVR = 0x50b00;
constexpr int CommandVarSelMIA4SVC = 0x50c00;
constexpr int CommandVarSelRandomfrogPLS = 0x50d00;
constexpr int CommandVarSelCarsPLS = 0x50e00;
constexpr int CommandVarSelRandomfrogPLSDA = 0x50f00;

constexpr int CommandVarSelUVE = 0x51200;
constexpr int CommandVarSelPLSUVE = 0x51205;
constexpr int CommandVarSelPLSDAUVE = 0x51300;
constexpr int CommandVarSelOPLSUVE = 0x51400;
constexpr int CommandVarSelOPLSDAUVE = 0x51500;
constexpr int CommandVarSelPCRUVE = 0x51600;

constexpr int CommandVarSelMCUVE = 0x51900;
constexpr int CommandVarSelPLSMCUVE = 0x51a00;
constexpr int CommandVarSelPLSDAMCUVE = 0x51b00;
constexpr int CommandVarSelOPLSMCUVE = 0x51c00;
constexpr int CommandVarSelOPLSDAMCUVE = 0x51f00;
constexpr int CommandVarSelPCRMCUVE = 0x52000;

constexpr int CommandVarSelPLS2UVE = 0x51d00;
constexpr int CommandVarSelPLS2DAUVE = 0x51e00;
constexpr int CommandVarSelMWPLS2 = 0x52100;
constexpr int CommandVarSelMWPLSDA = 0x52400;
constexpr int CommandVarSelMWPLS2DA = 0x52500;

} // namespace NodeType
} // namespace Interfaces
} // namespace KVB
