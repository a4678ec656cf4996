#pragma once

#include <QCoreApplication>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;
class QWidget;

namespace KVB {
namespace Interfaces {
struct ParmField;
}
} // namespace KVB

// The field moves the variable-selection parameter dialogs share.
//
// A dialog shows what its command or record holds without changing it: a
// stored number outside a box's range is shown as it is, in a box whose
// range is widened just enough to hold it, and flagged (red text, a tool
// tip naming the box's own range). Writing the dialog back then passes the
// stored number on unchanged. The first change of the flagged box itself
// gives the box its own range again (the value is clamped into it) and
// clears the flag.
class VarSelParaFields
{
    Q_DECLARE_TR_FUNCTIONS(VarSelParaFields)
public:
    // The algorithm lists: PLS ("SIMPLS Method" 0, "NIPALS Method" 1,
    // "KPLS" 2, "O-PLS" 3) or PCR ("SVD Method" 0, "NIPALS Method" 1).
    static void fillAlgorithms(QComboBox* combo, bool pls);

    // The box's own range; a flagged box keeps its widened range until the
    // flag is cleared.
    static void setRange(QSpinBox* box, int min, int max);
    static void setRange(QDoubleSpinBox* box, double min, double max);
    // The declared range of a command's field (clamped to what a box holds).
    static void setRange(QSpinBox* box, const KVB::Interfaces::ParmField* field);

    // Shows value, flagged when it lies outside the box's own range.
    static void show(QSpinBox* box, int value);
    static void show(QDoubleSpinBox* box, double value);
    static bool isFlagged(const QWidget* box);
    // Gives a flagged box its own range again (clamping its value) and
    // clears the flag; nothing for a box that is not flagged.
    static void unflag(QSpinBox* box);
    static void unflag(QDoubleSpinBox* box);
};
