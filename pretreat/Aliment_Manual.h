#pragma once

#include "pretreat/ManualToolDialog.h"

class QComboBox;
class Aliment_Manual_Plot;

// Manual alignment: one matrix (or set) chosen from the project is shown as
// curves in groups; points picked on the reference and carried to the
// samples give each sample's warp. The result is made after the dialog
// closed, by createResultMatrix.
class Aliment_Manual : public ManualToolDialog
{
    Q_OBJECT
public:
    Aliment_Manual(int mode, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode);

    // The aligned copy of the chosen data, named uniquely under the project
    // and not yet in it; null without data or when the copy fails.
    KVB::Interfaces::NodeMatrix* createResultMatrix();

    // For the launchers and tests.
    Aliment_Manual_Plot* plotPanel() const { return m_plotPanel; }
    QComboBox* referenceCombo() const { return m_reference; }

private:
    QComboBox* m_reference = nullptr;
    Aliment_Manual_Plot* m_plotPanel = nullptr;
};
