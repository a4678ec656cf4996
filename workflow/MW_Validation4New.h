#pragma once

#include <QPointer>

#include "nodes/core/NodeBase.h"
#include "workflow/MainWindowChild.h"

class QHBoxLayout;
class QPushButton;
class ResultWindowTabs;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class Pattern_Validation4New;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 8 in a validation project: validates the project's
// model with the new samples once, in the background, and shows the
// validation's result windows.
class MW_Validation4New : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Validation4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Validation4New* node,
                      QWidget* parent = nullptr);
    ~MW_Validation4New() override;

    void showPlotTools(bool show) override;

    KVB::Interfaces::NodeBase* validation() const { return m_validation; }
    ResultWindowTabs* resultTabs() const { return m_tabs; }

protected slots:
    void slot_PrePageBtn_clicked();
    // The last step: there is no step after it.
    void slot_NextPageBtn_clicked();

private slots:
    void changedWidget();
    void slot_applyValidationMethod();

private:
    KVB::Interfaces::Pattern_Validation4New* m_step;
    KVB::Interfaces::NodeBase* m_input = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_batch = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_validation;
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
    QWidget* m_content = nullptr;
    ResultWindowTabs* m_tabs = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
};
