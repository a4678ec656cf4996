#pragma once

#include "pretreat/ManualToolDialog.h"

class BaseLineRemove_Manual_Plot;

// Manual baseline correction: one matrix (or set) chosen from the project is
// shown as curves in groups; a polynomial baseline is fitted to the points
// picked on each sample. The result is made after the dialog closed, by
// createResultMatrix.
class BaseLineRemove_Manual : public ManualToolDialog
{
    Q_OBJECT
public:
    BaseLineRemove_Manual(int mode, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode);

    // The corrected copy of the chosen data, named uniquely under the project
    // and not yet in it; null without data or when the copy fails.
    KVB::Interfaces::NodeMatrix* createResultMatrix();

    // For the launchers and tests.
    BaseLineRemove_Manual_Plot* plotPanel() const { return m_plotPanel; }
    QCheckBox* originalCheck() const { return m_original; }
    QCheckBox* baselineCheck() const { return m_baseline; }
    QCheckBox* resultCheck() const { return m_result; }
    QSpinBox* orderBox() const { return m_order; }
    QPushButton* applyToSelectedButton() const { return m_applyToSelected; }
    QPushButton* applyToCurrentButton() const { return m_applyToCurrent; }

protected:
    // Paging on shows the original data again.
    void beforeNextGroup() override;

private slots:
    void slot_checkBoxChanged();

private:
    void createMethodPanel();

    QCheckBox* m_original = nullptr;
    QCheckBox* m_baseline = nullptr;
    QCheckBox* m_result = nullptr;
    QSpinBox* m_order = nullptr;
    QPushButton* m_applyToSelected = nullptr;
    QPushButton* m_applyToCurrent = nullptr;
    QWidget* m_methodWidget = nullptr;
    BaseLineRemove_Manual_Plot* m_plotPanel = nullptr;
};
