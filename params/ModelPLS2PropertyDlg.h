#pragma once

#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/CommandModel_PLS.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the PLS2 command and of its stored defaults
// (CommandModel_PLS under NodeCommandModelPLS2::defaultKey()); its setParm takes x and y weights.
class ModelPLS2PropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelPLS2,
                               KVB::Interfaces::CommandModel_PLS, KVB::PLS2::PLS_Algorithm, true>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
