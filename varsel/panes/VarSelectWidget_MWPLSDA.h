#pragma once

#include "varsel/panes/VarSelMwplsPaneBase.h"

// The moving-window pane of the workflow's variable-selection step for the
// step's MWPLSDA command.
class VarSelectWidget_MWPLSDA : public VarSelMwplsPaneBase
{
    Q_OBJECT
public:
    VarSelectWidget_MWPLSDA(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                  QWidget* parent = nullptr);
};
