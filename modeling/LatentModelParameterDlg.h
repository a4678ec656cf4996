#pragma once

#include "modeling/ModelParameterBaseDlg.h"

struct LatentDialogKind;

namespace KVB {
namespace Interfaces {
class NodeBase;
}
}

// The parameters of a latent-variable model command of one kind (a row of
// LatentDialogKind) in a workflow project: its cross-validation division and
// maximum number of latent variables, written back with the kind's
// algorithm code. Each kind's dialog is a subclass whose constructor names
// its row.
class LatentModelParameterDlg : public ModelParameterBaseDlg
{
    Q_OBJECT
public:
    // The kind's default record: latent variables, the division and, where
    // the kind says so, centring and scaling (run through the base's slot).
    void setParaDefaultValue() override;

protected:
    LatentModelParameterDlg(KVB::Interfaces::NodeMatrix* matrix, QWidget* parent);

    // Takes node as the kind's command (null when it is of another kind),
    // shows the kind's title (translated in the context of the subclass
    // calling it), icon and width, and the command's parameters.
    void setUpKind(KVB::Interfaces::NodeBase* node, const LatentDialogKind& kind);

    void writeParametersToNode() override;

private:
    const LatentDialogKind* m_kind = nullptr;
};
