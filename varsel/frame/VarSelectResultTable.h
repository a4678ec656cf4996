#pragma once

#include <armadillo>

#include <QCoreApplication>

class VarSelectFrameCore;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The frame's table of selected variables: its fills (variable, value and
// state; or variable and state for the methods without a value per
// variable), the header sort that flips per column, and the OK button a
// filled table enables.
class VarSelectResultTable
{
    Q_DECLARE_TR_FUNCTIONS(VarSelectFrameCore)

public:
    explicit VarSelectResultTable(VarSelectFrameCore& frame) : m_frame(frame) {}

    void fillResultTable(const arma::mat& values, KVB::Interfaces::NodeCommandVarSel* command);
    void fillResultTableNoValue(KVB::Interfaces::NodeCommandVarSel* command);
    void dropValueColumn();
    void changeSort(int column);
    void resetResultSort();

private:
    void enableOkFromFlags();

    VarSelectFrameCore& m_frame;
    bool m_sortAscending[3] = {true, true, true};
};
