#pragma once

#include "workflow/MW_NewSamplePage.h"

namespace KVB {
namespace Interfaces {
class Pattern_Prediction4New;
} // namespace Interfaces
} // namespace KVB

// Workflow page of step 8 in a prediction project: predicts the new samples
// with the project's model once, in the background, and shows the
// prediction's result windows.
class MW_Prediction4New : public MW_NewSamplePage
{
    Q_OBJECT
public:
    MW_Prediction4New(Qtitan::RibbonPage* plotPage, KVB::Interfaces::Pattern_Prediction4New* node, QWidget* parent = nullptr);

    KVB::Interfaces::NodeBase* prediction() const { return m_result; }

private slots:
    void slot_applyPredictionMethod() { runApply(); }
};
