#pragma once

#include <QPointer>

#include "nodes/core/NodeBase.h"
#include "workflow/MainWindowChild.h"

class QHBoxLayout;
class QPushButton;
class ResultTabWidgetBase;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeMatrix;
class Pattern_ModelApplyBase;
class Pattern_Validation;
} // namespace Interfaces
} // namespace KVB

// What the pages of steps 6 to 8 share: the way a run that gave no result is
// told, and the model runs of steps 7 and 8.
namespace WorkflowRuns {

// Tells the user about a run that gave no result: nothing after a cancel,
// nothing for lack of memory (the runner said so), the runner's "Data not
// Matched with the Model!" for -2 when the runner did not say it itself,
// otherwise "Calculation Failed" with the reason the computation gave under
// it, also written to the log with where it happened.
void tellFailure(const char* function, int line, int code, bool cancelled, bool runnerToldMismatch,
                 const QString& reason = QString());

// Result kinds of the model runs on samples.
enum class ApplyKind { Validation, Prediction };

// Whether a result node is of that kind.
bool isResultOf(const KVB::Interfaces::NodeBase* node, ApplyKind kind);

// The node that step's result GUID names, when it is a result of that kind.
KVB::Interfaces::NodeBase* storedResult(const KVB::Interfaces::Pattern_ModelApplyBase* step, ApplyKind kind);

// Whether another step of the project took node as its result.
bool isOtherStepsResult(const KVB::Interfaces::Pattern_ModelApplyBase* step, const KVB::Interfaces::NodeBase* node);

// The root's direct children that are results of that kind, in order.
QList<KVB::Interfaces::NodeBase*> rootResults(const KVB::Interfaces::Pattern_ModelApplyBase* step, ApplyKind kind);

// Runs the step's model, after a copy of the step's batch, on samples (taken
// over) in the background runner. A result of the wanted kind becomes the
// project root's last child and the step's result; anything else is told
// (tellFailure) and dropped. Answers the result, or null.
KVB::Interfaces::NodeBase* applyModel(QWidget* page, KVB::Interfaces::Pattern_ModelApplyBase* step,
                                      KVB::Interfaces::NodeMatrix* samples, ApplyKind kind, const char* caller);

// The page body of steps 7 and 8: the content area above a row of a stretch,
// Pre Step and Next Step.
struct PageBody
{
    QWidget* content = nullptr;
    QPushButton* pre = nullptr;
    QPushButton* next = nullptr;
};
PageBody buildPageBody(QWidget* page, bool withIcons, const QString& preText, const QString& nextText);

// Puts the result windows of result into content (none for a result that
// is not of the shown kinds); the old ones go first.
void showResult(QWidget* content, Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeBase* result, ApplyKind kind,
                ResultTabWidgetBase*& tabs, QHBoxLayout*& layout);

// The validation and prediction kinds whose results the pages show.
bool showsResultType(int type, ApplyKind kind);

} // namespace WorkflowRuns

// Workflow page of step 7: validates the project's model with the validation
// set of the sample partition once, in the background, and shows the
// validation's result windows.
class MW_Validation : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Validation(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation* node, QWidget* parent = nullptr);
    ~MW_Validation() override;

    void showPlotTools(bool show) override;

    KVB::Interfaces::NodeBase* validation() const { return m_validation; }
    ResultTabWidgetBase* resultTabs() const { return m_tabs; }

protected slots:
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();

private slots:
    void changedWidget();
    void slot_applyValidationMethod();

private:
    KVB::Interfaces::Pattern_Validation* m_step;
    KVB::Interfaces::NodeBase* m_input = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_batch = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_validation;
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
    QWidget* m_content = nullptr;
    ResultTabWidgetBase* m_tabs = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
};
