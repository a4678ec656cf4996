#pragma once

#include <QPointer>

#include "results/MdiChildVarSelectMatrixPlot.h"
#include "workflow/MainWindowChild.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class VarSelectBaseWidget;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
class NodeCommandVarSel;
class NodeMatrix;
class NodeMatrixSubSetPlot;
class Pattern_VariableSelection;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 5: the user picks a variable-selection method,
// sets its parameters in the method's pane, runs it (or lets its parameters
// be optimised, or takes every variable), sees the selected variables
// marked on the pretreated spectra and hands the matrix of those variables
// to step 6.
//
// The step's result is three things made and cleared together: the
// variable-selected matrix (under the project root), the marker plot (in
// the pretreated matrix's plot folder, its marks the selected variables)
// and the "Result Plot" tab showing it. A run that fails or is cancelled
// leaves the former result as it was.
class MW_VariableSelection : public MainWindowChild
{
    Q_OBJECT
public:
    MW_VariableSelection(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_VariableSelection* node,
                         QWidget* parent = nullptr);
    ~MW_VariableSelection() override;

    void showPlotTools(bool show) override;

    VarSelectBaseWidget* currentPane() const { return m_pane; }
    MdiChildVarSelectMatrixPlot* resultPlotWindow() const { return m_resultPlot; }
    KVB::Interfaces::NodeCommandVarSel* currentCommand() const;

public slots:
    // The page's existing tab became current again.
    void slot_Actived();

protected slots:
    void slot_btn_DefaultParameter_onclicked() {}
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();

private slots:
    void slot_isDisableRecoverOptimizeBtn();
    void slot_tab_changed();
    void showPlotToolBar(MdiChildMatrixPlot* mdiPlot, bool isShow);
    void refreshWidget();
    void changedWidget();
    void slot_RecoverMethod() {}
    void slot_RecoverParameter();
    void slot_OptimizeParameter();
    void slot_applyVarSelectMethod();
    void slot_SkipVarSelectMethod();
    void doWhenFixedParaChanged();

private:
    bool hasResult() const;
    KVB::Interfaces::NodeMatrix* varSelectedMatrix() const;
    KVB::Interfaces::NodeMatrixSubSetPlot* markerPlot() const;
    void clearResult();
    void removeResultTab();
    void showSelection(const QStringList& colGUIDs);
    void makeMatrixFromMarks();
    void buildPane();
    void deletePane();
    void enableNext();
    // A question with Yes and Cancel (title "Warning"); true for Yes.
    static bool askYesCancel(const QString& text);
    static void warn(const QString& text);
    // The user sees why a run that was not cancelled gave nothing.
    void reportFailedRun(int code, int dialogResult, const QString& reason);
    // Project kinds without y have nothing to optimise against.
    bool projectHasY() const;

    KVB::Interfaces::Pattern_VariableSelection* m_node = nullptr;
    KVB::Interfaces::NodeMatrix* m_data = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_methodList = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_holder = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_optimized = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_current;

    QLabel* m_methodLabel = nullptr;
    QComboBox* m_methodCombo = nullptr;
    QWidget* m_paneContainer = nullptr;
    VarSelectBaseWidget* m_pane = nullptr;
    QTabWidget* m_tabs = nullptr;
    QPushButton* m_optimizeBtn = nullptr;
    QPushButton* m_recoverBtn = nullptr;
    QPushButton* m_applyBtn = nullptr;
    QPushButton* m_skipBtn = nullptr;
    QPushButton* m_prevBtn = nullptr;
    QPushButton* m_nextBtn = nullptr;
    QPointer<MdiChildVarSelectMatrixPlot> m_resultPlot;
};
