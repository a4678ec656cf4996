#pragma once

#include "varsel/panes/UvePaneBase.h"

// The workflow pane of UVE with PLS2 models.
class VarSelectWidget_UVE_PLS2 : public UvePaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_UVE_PLS2(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                         QWidget* parent = nullptr);
};
