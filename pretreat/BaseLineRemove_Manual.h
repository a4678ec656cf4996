#pragma once

#include <QDialog>

class QAbstractItemModel;
class QCheckBox;
class QDialogButtonBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;
class BaseLineRemove_Manual_Plot;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// Manual baseline correction: one matrix (or set) chosen from the project is
// shown as curves in groups; a polynomial baseline is fitted to the points
// picked on each sample. The result is made after the dialog closed, by
// createResultMatrix.
class BaseLineRemove_Manual : public QDialog
{
    Q_OBJECT
public:
    BaseLineRemove_Manual(int mode, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode);
    ~BaseLineRemove_Manual() override;

    // The second step of airPLS with manual operation: the given matrix is the
    // only input; the data choice is hidden.
    void setInputMatrix(KVB::Interfaces::NodeMatrix* matrix);
    // The corrected copy of the chosen data, named uniquely under the project
    // and not yet in it; null without data or when the copy fails.
    KVB::Interfaces::NodeMatrix* createResultMatrix();

    // For the launchers and tests.
    BaseLineRemove_Manual_Plot* plotPanel() const { return m_plotPanel; }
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
    QCheckBox* originalCheck() const { return m_original; }
    QCheckBox* baselineCheck() const { return m_baseline; }
    QCheckBox* resultCheck() const { return m_result; }
    QSpinBox* orderBox() const { return m_order; }
    QPushButton* applyToSelectedButton() const { return m_applyToSelected; }
    QPushButton* applyToCurrentButton() const { return m_applyToCurrent; }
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
    void slot_checkBoxChanged();

private:
    bool canAddCurrentNode() const;
    void createMethodPanel();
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
    QCheckBox* m_original = nullptr;
    QCheckBox* m_baseline = nullptr;
    QCheckBox* m_result = nullptr;
    QSpinBox* m_order = nullptr;
    QPushButton* m_applyToSelected = nullptr;
    QPushButton* m_applyToCurrent = nullptr;
    QWidget* m_methodWidget = nullptr;
    QSpinBox* m_groupSize = nullptr;
    QPushButton* m_applyToOthers = nullptr;
    QCheckBox* m_applyToNext = nullptr;
    QCheckBox* m_applyToPrevious = nullptr;
    QWidget* m_paramWidget = nullptr;
    QWidget* m_dataGroup = nullptr;
    int m_mode = 0;
    BaseLineRemove_Manual_Plot* m_plotPanel = nullptr;
};
