#pragma once

#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/CommandModel_PLS.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the PLS command and of its stored defaults
// (CommandModel_PLS under NodeCommandModelPLS::defaultKey()); its setParm takes x and y weights.
class ModelPLSPropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelPLS,
                               KVB::Interfaces::CommandModel_PLS, KVB::PLS1::PLS_Algorithm, true>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
