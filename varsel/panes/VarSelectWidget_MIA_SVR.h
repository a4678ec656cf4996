#pragma once

#include "nodes/models/NodeCommandModelSVR.h"
#include "varsel/panels/varSelect_MIASVR_PropertyWidget.h"
#include "varsel/panes/MiaPaneT.h"

// The MIA(SVR) pane of the workflow's variable-selection step. Its SVM type
// and kernel follow the project's SVR model.
class VarSelectWidget_MIA_SVR
    : public MiaPaneT<KVB::Interfaces::NodeCommandVarSelMIA4SVR, varSelect_MIASVR_PropertyWidget,
                      KVB::Interfaces::NodeCommandModelSVR>
{
    Q_OBJECT
public:
    VarSelectWidget_MIA_SVR(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                             QWidget* parent = nullptr);

    // The SVM type and kernel of the project's model into the panel; the
    // other values stay.
    Q_INVOKABLE void setSvmAndKernelType(int svmType, int kernelType) { applySvmAndKernelType(svmType, kernelType); }
};
