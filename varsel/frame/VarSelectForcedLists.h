#pragma once

#include <armadillo>

#include <QString>
#include <QStringList>

class QLineEdit;
class VarSelectFrameCore;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
} // namespace Interfaces
} // namespace KVB

// The variables a user includes or excludes by force: the checks of the two
// comma lists as typed, their range dialogs, the 0-based indices a command
// receives, and the fixed parameters written with them.
class VarSelectForcedLists
{
public:
    using IndexVector = arma::Col<unsigned int>;

    explicit VarSelectForcedLists(VarSelectFrameCore& frame) : m_frame(frame) {}

    // 0-based, ascending, without repeats, below the variable count.
    IndexVector forceIncludeIndices();
    IndexVector forceExcludeIndices();
    // setParm0 with the threshold, the maximum count and both lists.
    void writeFixedParameters(KVB::Interfaces::NodeCommandVarSel* command);

    void checkLineEditIncludeContents();
    void checkLineEditExcludeContents();
    void showDefineColRangeDlgInclude();
    void showDefineColRangeDlgExclude();

private:
    // Drops the entries out of range, repeated or (exclude) already
    // included, and says which in the box's tool tip.
    QString checkForcedText(QLineEdit* edit, const QStringList& includeEntries, bool exclude);
    IndexVector indicesOf(const QString& text);

    VarSelectFrameCore& m_frame;
};
