#pragma once

#include "varsel/panes/VarSelMwplsPaneBase.h"

// The moving-window pane of the workflow's variable-selection step for the
// step's MWPLS2DA command.
class VarSelectWidget_MWPLS2DA : public VarSelMwplsPaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_MWPLS2DA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                  QWidget* parent = nullptr);
};
