#pragma once

#include "varsel/panes/UvePaneBase.h"

// The workflow pane of UVE with PLS models.
class VarSelectWidget_UVE_PLS : public UvePaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_UVE_PLS(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                         QWidget* parent = nullptr);
};
