#pragma once

#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/CommandModel_OPLSDA.h"
#include "params/ModelPLSBasicPropertyDlg.h"
#include "params/ModelLatentPanelT.h"

// The parameter panel of the OPLS-DA command and of its stored defaults
// (CommandModel_OPLSDA under NodeCommandModelOPLSDA::defaultKey()); its setParm takes x weights only.
class ModelOPLSDAPropertyDlg
    : public ModelLatentPanelT<ModelPLSBasicPropertyDlg, KVB::Interfaces::NodeCommandModelOPLSDA,
                               KVB::Interfaces::CommandModel_OPLSDA, KVB::PLS1::PLS_Algorithm, false>
{
    Q_OBJECT
public:
    using ModelLatentPanelT::ModelLatentPanelT;

protected slots:
    bool setValueToNode() override { return ModelLatentPanelT::setValueToNode(); }
};
