#pragma once

#include <QPointer>

#include "nodes/models/NodeModelX.h"
#include "workflow/MainWindowChild.h"

class QHBoxLayout;
class QPushButton;
class ResultTabWidgetBase;

namespace KVB {
namespace Interfaces {
class NodeBase;
class NodeBatchTreatment;
class NodeModelX;
class Pattern_Modeling;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 6: makes sure the project holds the model of its
// model kind, building it once from the step's input with the step's batch
// in the background, and shows the model's result windows.
class MW_Modeling : public MainWindowChild
{
    Q_OBJECT
public:
    MW_Modeling(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Modeling* node, QWidget* parent = nullptr);
    ~MW_Modeling() override;

    void showPlotTools(bool show) override;

    KVB::Interfaces::NodeModelX* model() const;
    ResultTabWidgetBase* resultTabs() const { return m_tabs; }

    // The model kinds whose results the page shows: those with modeling
    // result tabs.
    static bool showsModelKind(int modelType);

protected slots:
    void slot_PrePageBtn_clicked();
    void slot_NextPageBtn_clicked();

private slots:
    void changedWidget();
    void slot_applyModelingMethod();

private:
    KVB::Interfaces::Pattern_Modeling* m_step;
    KVB::Interfaces::NodeBase* m_input = nullptr;
    KVB::Interfaces::NodeBatchTreatment* m_batch = nullptr;
    QPointer<KVB::Interfaces::NodeModelX> m_model;
    QPushButton* m_pre = nullptr;
    QPushButton* m_next = nullptr;
    QWidget* m_content = nullptr;
    ResultTabWidgetBase* m_tabs = nullptr;
    QHBoxLayout* m_tabLayout = nullptr;
};
