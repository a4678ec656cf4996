#pragma once

#include <QDialog>

#include <armadillo>

class QAbstractItemModel;
class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QGroupBox;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTreeView;
class QWidget;
class ManualToolPlot;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeMatrix;
} // namespace Interfaces
} // namespace KVB

// The frame of the manual tools: the project tree beside the choice of one
// matrix (or set), the group size and display distance, the "apply to"
// checks of the next and previous group, the paging buttons, OK and
// Cancel, and the tool's plot. A tool adds its own groups to the parameter
// row, makes its plot (which may look up the widgets above by object name)
// and hands it to attachPlot.
class ManualToolDialog : public QDialog
{
    Q_OBJECT
public:
    ~ManualToolDialog() override;

    // The second step of a chained method: the given matrix is the only
    // input; the data choice is hidden.
    void setInputMatrix(KVB::Interfaces::NodeMatrix* matrix);

    // For the launchers and tests.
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
    QWidget* parameterWidget() const { return m_paramWidget; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

signals:
    void signal_showNextCurves(int groupSize);
    void signal_showPreCurves(int groupSize);

protected:
    struct ToolTexts
    {
        QString title;
        QString chainedTitle; // the title under setInputMatrix
        QString icon;
        int plotStretch;      // stretch of the right side against the tree
    };
    ManualToolDialog(int mode, QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                     const ToolTexts& texts);

    // Puts the tool's plot under the parameters and connects it; the
    // dialog owns it from then on.
    void attachPlot(ManualToolPlot* plot);
    // Called before the next group is shown.
    virtual void beforeNextGroup() {}
    // The chosen data with values replaced by result, named uniquely under
    // the project with suffix, recording method after what made the data;
    // null without data or result.
    KVB::Interfaces::NodeMatrix* makeResult(const arma::mat& result, const QString& suffix,
                                            const KVB::Interfaces::NodeBase* method) const;

    QGridLayout* parameterGrid() const { return m_paramGrid; }
    QGroupBox* curveGroup() const { return m_curveGroup; }
    QGroupBox* applyGroup() const { return m_applyGroup; }
    bool hasMatrix() const { return m_matrix != nullptr; }
    int mode() const { return m_mode; }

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
    KVB::Interfaces::NodeBase* m_project = nullptr;
    QObject* m_matrix = nullptr;
    QListWidget* m_list = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    QPushButton* m_addBtn = nullptr;
    QPushButton* m_removeBtn = nullptr;
    QPushButton* m_preStepBtn = nullptr;
    QPushButton* m_nextStepBtn = nullptr;
    QSpinBox* m_distance = nullptr;
    QSpinBox* m_groupSize = nullptr;
    QPushButton* m_applyToOthers = nullptr;
    QCheckBox* m_applyToNext = nullptr;
    QCheckBox* m_applyToPrevious = nullptr;
    QWidget* m_paramWidget = nullptr;
    QGridLayout* m_paramGrid = nullptr;
    QGroupBox* m_curveGroup = nullptr;
    QGroupBox* m_applyGroup = nullptr;
    QGridLayout* m_rightGrid = nullptr;
    QWidget* m_bottom = nullptr;
    QString m_chainedTitle;
    int m_mode = 0;
    ManualToolPlot* m_plot = nullptr;
};
