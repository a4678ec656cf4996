#pragma once

#include "varsel/panes/VarSelMwplsPaneBase.h"

// The moving-window pane of the workflow's variable-selection step for the
// step's MWPLS2 command.
class VarSelectWidget_MWPLS2 : public VarSelMwplsPaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_MWPLS2(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                  QWidget* parent = nullptr);
};
