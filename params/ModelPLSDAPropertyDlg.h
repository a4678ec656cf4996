#pragma once

#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/CommandModel_PLSDA.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the PLS-DA command and of its stored defaults
// (CommandModel_PLSDA under NodeCommandModelPLSDA::defaultKey()); its setParm takes x weights only.
class ModelPLSDAPropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelPLSDA,
                               KVB::Interfaces::CommandModel_PLSDA, KVB::PLS1::PLS_Algorithm, false>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
