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
class Pattern_Prediction4New;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 8 in a prediction project: predicts the new samples
// with the project's model once, in the background, and shows the
// prediction's result windows.
class MW_Prediction4New : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Prediction4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Prediction4New* node,
                      QWidget* parent = nullptr);
    ~MW_Prediction4New() override;

    void showPlotTools(bool show) override;

    KVB::Interfaces::NodeBase* prediction() const { return m_prediction; }
    ResultWindowTabs* resultTabs() const { return m_tabs; }

protected slots:
    void slot_PrePageBtn_clicked();
    // The last step: there is no step after it.
    void slot_NextPageBtn_clicked();

private slots:
    void changedWidget();
    void slot_applyPredictionMethod();

private:
    KVB::Interfaces::Pattern_Prediction4New* m_step;
    KVB::Interfaces::NodeBase* m_input = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_batch = nullptr;
    QPointer<KVB::Interfaces::NodeBase> m_prediction;
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
    QWidget* m_content = nullptr;
    ResultWindowTabs* m_tabs = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
};
