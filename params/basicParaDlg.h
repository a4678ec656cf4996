#pragma once

#include <armadillo>

#include <QDialog>
#include <QPointer>

#include <functional>

class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSel;
}
} // namespace KVB

// The frame of the variable-selection parameter dialogs: a dialog that is
// never shown and lends its group box "Parameters Setting." (paraGroupBox) to
// a host, holding the method's own panel above the values every selection
// shares: the variables forced in and out (numbers from 1, separated by
// commas), the threshold and the maximum number of variables.
//
// A dialog built on a command (command mode) shows the command's values,
// writes nothing while it fills, and from then on writes every change into
// the command at once. Built without one (defaults mode) it shows the
// method's stored defaults with the threshold as the only common value, and
// stores them when its host calls setValueToDefault.
//
// The dialog owns its group box: deleting the dialog deletes it, wherever
// it is placed.
class basicParaDlg : public QDialog
{
    Q_OBJECT
public:
    ~basicParaDlg() override;

    QPointer<QGroupBox> paraGroupBox;
    QLineEdit* forceIncludeEdit = nullptr;
    QLineEdit* forceExcludeEdit = nullptr;
    QDoubleSpinBox* thresholdSpinBox = nullptr;
    QSpinBox* maxVarNumSpinBox = nullptr;

    // The 0-based indices of the numbers typed in text, in order, repeats
    // kept; parts that name no variable (empty, 0) are left out.
    static arma::Col<unsigned int> parseList(const QString& text);
    // The numbers from 1 of indices, joined by ",".
    static QString listText(const arma::Col<unsigned int>& indices);

protected:
    basicParaDlg();

    // Creates the common widgets and paraGroupBox: the method panel (may be
    // null) above the grid of the common values; in defaults mode the grid
    // holds the threshold only.
    void buildCommonGroup(QWidget* methodPanel, bool defaultsOnly);
    void loadCommonValues(double threshold, int maxVarNum, const arma::Col<unsigned int>& include,
                          const arma::Col<unsigned int>& exclude);
    arma::Col<unsigned int> parseForceInclude() const;
    arma::Col<unsigned int> parseForceExclude() const;

    // The common values of a command (or a default record) into the
    // widgets, and the widgets into a command.
    void loadCommonFrom(const KVB::Interfaces::NodeCommandVarSel* command);
    void writeCommonTo(KVB::Interfaces::NodeCommandVarSel* command) const;
    // The shown threshold into a default record, which keeps its other
    // common values.
    void storeThresholdTo(KVB::Interfaces::NodeCommandVarSel* record) const;
    // Connects the changes of the four common widgets to write.
    void connectCommon(const std::function<void()>& write);
};
