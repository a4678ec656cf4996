#pragma once

#include <QString>

class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QSpinBox;
class QWidget;

namespace KVB {
namespace Interfaces {
class ParmTable;
}
}

// What the pretreatment panels share: the group box they lend to their
// hosts, the ranges their boxes take from the commands' declarations, and
// value changes made without signals (a panel applies its own couplings and
// writes its command once; the widgets' signals are for the user's edits).
class PretreatPanelSupport
{
public:
    // The panel's group box, titled title, holding grid: a child of the
    // panel until a host takes it into its own layout, so it goes with the
    // panel when no host does.
    static QGroupBox* makeGroupBox(QWidget* panel, const QString& title);
    // A grid of four columns (caption, widget, caption, widget) stretched
    // 0, 1, 0, 1, the layout of box.
    static QGridLayout* fourColumnGrid(QGroupBox* box);

    // box takes the declared range of key, shifted by offset (a 0-based
    // index shown 1-based takes offset 1); the key must be declared.
    static void setDeclaredRange(QSpinBox* box, const KVB::Interfaces::ParmTable& table, const char* key,
                                 int offset = 0);
    // box takes the declared range of key multiplied by factor (a fraction
    // shown as a percentage takes 100).
    static void setDeclaredRange(QDoubleSpinBox* box, const KVB::Interfaces::ParmTable& table, const char* key,
                                 double factor = 1.0);

    // Sets a value without emitting the widget's signals.
    static void setQuietly(QSpinBox* box, int value);
    static void setQuietly(QDoubleSpinBox* box, double value);
    // Makes the item whose data is code current without signals; false (and
    // the box unchanged) when no item carries code.
    static bool selectCodeQuietly(QComboBox* box, int code);
    // Sets the range of box without emitting its signals; the value is
    // clamped into it as Qt does.
    static void setRangeQuietly(QSpinBox* box, int min, int max);
};
