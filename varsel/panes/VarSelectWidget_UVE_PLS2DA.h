#pragma once

#include "varsel/panes/UvePaneBase.h"

// The workflow pane of UVE with PLS2DA models.
class VarSelectWidget_UVE_PLS2DA : public UvePaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_UVE_PLS2DA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                         QWidget* parent = nullptr);
};
