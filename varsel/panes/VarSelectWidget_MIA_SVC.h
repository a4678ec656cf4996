#pragma once

#include "nodes/models/NodeCommandModelSVC.h"
#include "varsel/panels/varSelect_MIASVC_PropertyWidget.h"
#include "varsel/panes/MiaPaneT.h"

// The MIA(SVC) pane of the workflow's variable-selection step. Its SVM type
// and kernel follow the project's SVC model.
class VarSelectWidget_MIA_SVC
    : public MiaPaneT<KVB::Interfaces::NodeCommandVarSelMIA4SVC, varSelect_MIASVC_PropertyWidget,
                      KVB::Interfaces::NodeCommandModelSVC>
{
    Q_OBJECT
public:
    VarSelectWidget_MIA_SVC(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                             QWidget* parent = nullptr);

    // The SVM type and kernel of the project's model into the panel; the
    // other values stay.
    Q_INVOKABLE void setSvmAndKernelType(int svmType, int kernelType) { applySvmAndKernelType(svmType, kernelType); }
};
