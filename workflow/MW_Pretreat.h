#pragma once

#include "workflow/MainWindowChild.h"

class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QPushButton;
class QTabWidget;
class CommonOPAboutBatch;
class MdiChildMatrixPlot;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
class NodeMatrix;
class Pattern_Pretreat;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 4: the user composes an ordered chain from the
// methods the step offers, edits each chosen method's parameters and
// computes the chain on the calibration set; the pretreated matrix is the
// step's output. The page can also have the step recommend methods among
// several candidates or optimise the chain's parameters (judged by the
// project's model), restore what those found, skip pretreatment, and edit
// the step's default parameters and the project's model parameters.
class MW_Pretreat : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Pretreat(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Pretreat* node, QWidget* parent = nullptr);
    ~MW_Pretreat() override;

    void showPlotTools(bool show) override;

    // For tests and the main window: the widgets a user works with.
    QListWidget* availableList() const { return m_available; }
    QListWidget* chosenList() const { return m_chosen; }
    QTabWidget* tabs() const { return m_tabs; }
    QPushButton* button(const QString& text) const;
    MdiChildMatrixPlot* resultPlot() const { return m_plot; }
    QWidget* parameterPanel() const { return m_panel; }

signals:
    void signal_UserSelected_Batch_Changed();

public slots:
    void slot_btn_ModelParameter_onclicked();
    void slot_btn_DefaultParameter_onclicked();
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();
    void slot_isItemMutex();
    void slot_isDisableAddBtn();
    void slot_isDisableMoveUpMoveDownBtn();
    void slotAddItem();
    void slotRemove();
    void slotMoveUp();
    void slotMoveDn();
    void slot_tab_changed(int index);
    void changedWidget();
    void slot_RecoverMethod();
    void slot_RecoverParameter();
    void slot_RecommendMethod();
    void slot_OptimizeParameter();
    void slot_applyPretreatMethod();
    void slot_SkipPretreatMethod();

private:
    void reloadChosenList();
    // Deletes the parameter panel and hides its container.
    void dropParameterPanel();
    // After a search has rewritten the chain: the panel of the current
    // method, or none; the buttons stay as reloading the list set them.
    void showPanelAfterSearch();
    void makeResultPlot(KVB::Interfaces::NodeMatrix* matrix);
    void addResultTab();
    void dropResult();
    void connectChosenSelection(bool on);
    // Runs the step's search in the given mode; the runner's result code.
    int runSearch(int mode, const QStringList& candidates);
    KVB::Interfaces::NodeBase* chosenCommand(const QString& name) const;
    void lockForValidationProject();
    bool hasY() const;
    void enableByRule(QPushButton* b, bool on);

    KVB::Interfaces::Pattern_Pretreat* m_node = nullptr;
    KVB::Interfaces::NodeMatrix* m_pretreated = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_availableSet = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_chain = nullptr;
    KVB::Interfaces::NodeBase* m_plotNode = nullptr;
    CommonOPAboutBatch* m_common = nullptr;

    QListWidget* m_available = nullptr;
    QListWidget* m_chosen = nullptr;
    QGroupBox* m_availableBox = nullptr;
    QGroupBox* m_chosenBox = nullptr;
    QWidget* m_panelHost = nullptr;
    QHBoxLayout* m_panelLayout = nullptr;
    QWidget* m_panel = nullptr;
    QTabWidget* m_tabs = nullptr;
    MdiChildMatrixPlot* m_plot = nullptr;

    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    QPushButton* m_defaults = nullptr;
    QPushButton* m_modelParms = nullptr;
    QPushButton* m_recommend = nullptr;
    QPushButton* m_optimize = nullptr;
    QPushButton* m_recoverMethod = nullptr;
    QPushButton* m_recoverParameter = nullptr;
    QPushButton* m_compute = nullptr;
    QPushButton* m_skip = nullptr;
    QPushButton* m_prev = nullptr;
    QPushButton* m_next = nullptr;
    bool m_locked = false;
};
