#pragma once

#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/CommandModel_OPLS.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the OPLS command and of its stored defaults
// (CommandModel_OPLS under NodeCommandModelOPLS::defaultKey()); its setParm takes x and y weights.
class ModelOPLSPropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelOPLS,
                               KVB::Interfaces::CommandModel_OPLS, KVB::PLS1::PLS_Algorithm, true>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
