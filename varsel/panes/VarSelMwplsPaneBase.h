#pragma once

#include "varsel/VarSelectBaseWidget.h"
#include "varsel/dialogs/MwplsMethod.h"

// What the four moving-window PLS panes share; each names its command's
// type code and the title of the value axis.
class VarSelMwplsPaneBase : public MwplsMethod<VarSelectBaseWidget>
{
    Q_OBJECT
public:
    KVB::Interfaces::NodeCommandVarSelMWPLS* mwplsCommand() const { return mwpls; }

public slots:
    void writeParameterToCommand() override;
    void setParameterValue() override;
    void on_okBtn_clicked() override;

protected:
    VarSelMwplsPaneBase(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, int commandType,
                        const QString& valueAxisTitle, QWidget* parent);
};
