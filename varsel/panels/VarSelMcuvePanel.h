#pragma once

#include <QString>
#include <QWidget>

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

namespace KVB {
namespace Interfaces {
class NodeCommandVarSelMCUVE;
}
} // namespace KVB

// The Monte-Carlo settings of an MC-UVE dialog or pane: the number of noise
// variables added, the number of runs and the share of the samples each run
// takes. The owner reads and writes the three boxes directly; the panel only
// builds them and loads its method's defaults. Each model flavour is a small
// subclass naming its default record.
class VarSelMcuvePanel : public QWidget
{
    Q_OBJECT
public:
    QLabel* noiseLabel = nullptr;
    QLabel* timesLabel = nullptr;
    QLabel* ratioLabel = nullptr;
    QSpinBox* noiseSpinBox = nullptr;
    QSpinBox* timesSpinBox = nullptr;
    QDoubleSpinBox* ratioSpinBox = nullptr;

    // Fills the three boxes from the method's default record (a value
    // outside a box's range shows as the nearest bound).
    void setParaDefaultValue();
    // Fills the three boxes from a command or record.
    void loadFrom(const KVB::Interfaces::NodeCommandVarSelMCUVE* c);

protected:
    // recordKey: the key of the method's default record; lockedInValidation:
    // the boxes are disabled in a validation or prediction project.
    VarSelMcuvePanel(QWidget* parent, const QString& recordKey, bool lockedInValidation);

private:
    QString m_recordKey;
};
