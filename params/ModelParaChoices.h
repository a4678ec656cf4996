#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <utility>

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace KVB {
namespace Interfaces {
struct ParmField;
}
} // namespace KVB

// The choice lists the model panels share, and the moves between fields and
// values every panel makes. Each combo item carries its code as item data;
// the panels move codes, never positions.
class ModelParaChoices
{
    Q_DECLARE_TR_FUNCTIONS(ModelParaChoices)
public:
    using Item = std::pair<QString, QVariant>;
    static void fill(QComboBox* combo, std::initializer_list<Item> items);

    // Cross-validation kind 0..4; spacedMode writes "Mode 123123 " as the SVR panel shows it.
    static void fillCVType(QComboBox* combo, bool spacedMode = false);
    // Y order: "Original" 10, "Sorted" 11.
    static void fillYOrder(QComboBox* combo);
    // Centring: "None" -1, "Mean" 0, "Median" 1, "Min" 2.
    static void fillCenter(QComboBox* combo);
    // Scaling: "None" -1, "Standard Deviation" 1, "Square Standard Deviation" 0, "Interquartile Range(IQR)" 2.
    static void fillScale(QComboBox* combo);
    // The distance measures 0..15.
    static void fillDistance(QComboBox* combo);
    // "True" true, "False" false.
    static void fillTrueFalse(QComboBox* combo);

    // Selects the first item whose data is code; a code no item carries
    // leaves the selection as it was.
    static void selectCode(QComboBox* combo, int code);
    static void selectBool(QComboBox* combo, bool value);
    static int code(const QComboBox* combo);
    static bool flag(const QComboBox* combo);

    // The field's range as its command declares it.
    static void setRange(QSpinBox* box, const KVB::Interfaces::ParmField* field);
    static void setRange(QDoubleSpinBox* box, const KVB::Interfaces::ParmField* field);
    // Shows value unless the box shows it already (a box being typed in
    // keeps its text).
    static void show(QSpinBox* box, int value);
    static void show(QDoubleSpinBox* box, double value);
};
