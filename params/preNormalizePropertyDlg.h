#pragma once

#include <QDialog>

class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The choice among the six normalisations (area, maximum, unit vector,
// range, mean, peak) and the peak variable, shown 1-based, for any
// normalisation command. Hosts embed mGroupBox; the panel itself is never
// shown.
class preNormalizePropertyDlg : public QDialog
{
    Q_OBJECT
public:
    preNormalizePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    // Checks area normalisation (or the one method a command is fixed to),
    // shows the stored peak variable and writes both into the command.
    void setParaDefaultValue();

    KVB::Interfaces::NodeBase* mCommandNode = nullptr;
    QGroupBox* mGroupBox = nullptr;
    QRadioButton* mRadioArea = nullptr;
    QRadioButton* mRadioMax = nullptr;
    QRadioButton* mRadioUnitVector = nullptr;
    QRadioButton* mRadioRange = nullptr;
    QRadioButton* mRadioMean = nullptr;
    QRadioButton* mRadioPeak = nullptr;
    QSpinBox* mSpinPeakIndex = nullptr;

signals:
    // A parameter changed; the command already holds it.
    void paraChanged();

public slots:
    // Command to widgets.
    void getParas();
    // Widgets to command, once; the widgets then show what the command holds.
    void setParas();

private slots:
    // A newly checked method is written and announced; the unchecked one is not.
    void doWhenAnyRadioBtnTogged(bool checked);
    // The peak variable can be edited while peak normalisation is chosen.
    void doWhenPeakRadioBtnTogged(bool checked);
    void onPeakEdited();

private:
    bool writeCommand();
    // The button of a method code, null for a code without one.
    QRadioButton* buttonOf(int method) const;
    // Checks button (and unchecks the others) without signals.
    void checkQuietly(QRadioButton* button);
};
