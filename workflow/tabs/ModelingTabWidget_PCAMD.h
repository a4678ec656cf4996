/*
 * Declares a tab widget with one plot and two tables as main tabs, all added by its constructor.
 */
#pragma once

#include "workflow/tabs/ModelingBaseTabWidget.h"

class MdiChildMatrix;

namespace KVB {
namespace Interfaces {
class NodeModelPCAMD;
} // namespace Interfaces
} // namespace KVB

// The modeling result tabs of a PCA-MD model.
class ModelingTabWidget_PCAMD : public ModelingBaseTabWidget
{
    Q_OBJECT
public:
    ModelingTabWidget_PCAMD(Qtitan::RibbonPage* plotPage, KVB::Interfaces::NodeModelPCAMD* model, QWidget* parent = nullptr);

    KVB::Interfaces::NodeModelPCAMD* model() const { return m_model; }

private:
    // The node passed to the constructor, kept with its own type so that callers of model() need
    // no cast.
    KVB::Interfaces::NodeModelPCAMD* m_model;
    MdiChild* m_scores = nullptr;
    MdiChildMatrix* m_diagnostics = nullptr;
    MdiChildMatrix* m_validationPredictions = nullptr;
};
