#pragma once

#include <QDialog>

class QAbstractItemModel;
class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;
class Aliment_Manual_Plot;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Manual alignment: one matrix (or set) chosen from the project is shown as
// curves in groups; points picked on the reference and carried to the
// samples give each sample's warp. The result is made after the dialog
// closed, by createResultMatrix.
class Aliment_Manual : public QDialog
{
    Q_OBJECT
public:
    Aliment_Manual(int mode, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode);
    ~Aliment_Manual() override;

    // The second step of COW with manual operation: the given matrix is the
    // only input; the data choice is hidden.
    void setInputMatrix(KVB::Interfaces::NodeMatrix* matrix);
    // The aligned copy of the chosen data, named uniquely under the project
    // and not yet in it; null without data or when the copy fails.
    KVB::Interfaces::NodeMatrix* createResultMatrix();

    // For the launchers and tests.
    Aliment_Manual_Plot* plotPanel() const { return m_plotPanel; }
    QTreeView* treeView() const { return m_treeView; }
    QListWidget* chosenList() const { return m_list; }
    QPushButton* addButton() const { return m_addBtn; }
    QPushButton* removeButton() const { return m_removeBtn; }
    QPushButton* previousButton() const { return m_preStepBtn; }
    QPushButton* nextButton() const { return m_nextStepBtn; }
    QPushButton* currentGroupButton() const { return m_applyToOthers; }
    QCheckBox* nextGroupCheck() const { return m_applyToNext; }
    QCheckBox* previousGroupCheck() const { return m_applyToPrevious; }
    QSpinBox* groupSizeBox() const { return m_groupSize; }
    QSpinBox* distanceBox() const { return m_distance; }
    QComboBox* referenceCombo() const { return m_reference; }
    QWidget* parameterWidget() const { return m_paramWidget; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

signals:
    void signal_showNextCurves(int groupSize);
    void signal_showPreCurves(int groupSize);

private slots:
    void addMatrix();
    void deleteMatrix();
    void enableOrDisableAddBtn();
    void slot_showNextCurves();
    void slot_showPreCurves();

private:
    bool canAddCurrentNode() const;
    void choose(QObject* node, const QString& name, const QString& guid);

    QTreeView* m_treeView = nullptr;
    QAbstractItemModel* m_treeModel = nullptr;
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QObject* m_matrix = nullptr;
    QListWidget* m_list = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QPushButton* m_preStepBtn = nullptr;
    QPushButton* m_nextStepBtn = nullptr;
    QSpinBox* m_distance = nullptr;
    QComboBox* m_reference = nullptr;
    QSpinBox* m_groupSize = nullptr;
    QPushButton* m_applyToOthers = nullptr;
    QCheckBox* m_applyToNext = nullptr;
    QCheckBox* m_applyToPrevious = nullptr;
    QWidget* m_paramWidget = nullptr;
    QWidget* m_dataGroup = nullptr;
    int m_mode = 0;
    Aliment_Manual_Plot* m_plotPanel = nullptr;
};
