#pragma once

#include <QPointer>

#include "nodes/core/NodeBase.h"
#include "workflow/MW_Validation.h"
#include "workflow/MainWindowChild.h"

class QHBoxLayout;
class QPushButton;
class ResultTabWidgetBase;

namespace KVB {
namespace Interfaces {
class NodeBatchTreatment;
class Pattern_ModelApplyBase;
} // namespace Interfaces
} // namespace KVB

// What the two pages of step 8 share: the project's model applied once to
// the new samples (validated with their reference values, or predicted),
// in the background, its result's windows shown, Pre Step back to step 7
// and no step after this one.
class MW_NewSamplePage : public MainWindowChild
{
    Q_OBJECT
public:
    ~MW_NewSamplePage() override;

    void showPlotTools(bool show) override;
    ResultTabWidgetBase* resultTabs() const { return m_tabs; }

protected:
    // Finds or makes the result (runApply), then builds the page.
    MW_NewSamplePage(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_ModelApplyBase* node,
                     WorkflowRuns::ApplyKind kind, bool withIcons, const char* caller, QWidget* parent);

    // The result this step made; in files that did not record it, the last
    // of the root's results of this kind that no other step made (for
    // validations only once there are two: the first is step 7's). Runs
    // the model on a copy of the new samples when there is none.
    void runApply();

    QPointer<KVB::Interfaces::NodeBase> m_result;

protected slots:
    void slot_PrePageBtn_clicked();
    // The last step: there is no step after it.
    void slot_NextPageBtn_clicked();

private slots:
    void changedWidget();

private:
    KVB::Interfaces::Pattern_ModelApplyBase* m_step;
    WorkflowRuns::ApplyKind m_kind;
    const char* m_caller;
    KVB::Interfaces::NodeBase* m_input = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_batch = nullptr;
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
    QWidget* m_content = nullptr;
    ResultTabWidgetBase* m_tabs = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
};
