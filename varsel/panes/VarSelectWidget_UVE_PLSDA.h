#pragma once

#include "varsel/panes/UvePaneBase.h"

// The workflow pane of UVE with PLSDA models.
class VarSelectWidget_UVE_PLSDA : public UvePaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_UVE_PLSDA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                         QWidget* parent = nullptr);
};
