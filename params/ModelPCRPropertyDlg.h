#pragma once

#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/CommandModel_PCR.h"
#include "params/ModelPCBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the PCR command and of its stored defaults
// (CommandModel_PCR under NodeCommandModelPCR::defaultKey()); its setParm takes x and y weights.
class ModelPCRPropertyDlg
    : public ModelLatentPanelT<ModelPCBasicPropertyDlg, KVB::Interfaces::NodeCommandModelPCR,
                               KVB::Interfaces::CommandModel_PCR, KVB::PCR1::PCR_Algorithm, true>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
