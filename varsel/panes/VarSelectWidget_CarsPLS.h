#pragma once

#include "varsel/VarSelectBaseWidget.h"
#include "varsel/dialogs/CarsMethod.h"

// The CARS(PLS) pane of the workflow's variable-selection step: edits the
// step's CARS command and lists its stored choice.
class VarSelectWidget_CarsPLS : public CarsMethod<VarSelectBaseWidget>
{
    Q_OBJECT
public:
    VarSelectWidget_CarsPLS(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data,
                            QWidget* parent = nullptr);

public slots:
    void writeParameterToCommand() override;
    void setParameterValue() override;
    void on_okBtn_clicked() override;
};
