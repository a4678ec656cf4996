#pragma once

#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the PLS2-DA command and of its stored defaults
// (CommandModel_PLSDA under NodeCommandModelPLS2DA::defaultKey()); its setParm takes x weights only.
class ModelPLS2DAPropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelPLS2DA,
                               KVB::Interfaces::CommandModel_PLSDA, KVB::PLS2::PLS_Algorithm, false>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
