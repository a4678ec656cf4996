#pragma once

#include "varsel/dialogs/UveMethod.h"

struct QMetaObject;

// What the four UVE panes of the workflow share: reading the step's command
// into the widgets (with the cross-validation of the project's model command
// of the matching kind), writing them back, and showing a stored result when
// the pane is built.
class UvePaneBase : public UveMethod<VarSelectBaseWidget>
{
    Q_OBJECT
public:
    void writeParameterToCommand() override;
    void setParameterValue() override;

protected:
    UvePaneBase(KVB::Interfaces::NodeBase* holder, KVB::Interfaces::NodeMatrix* data, QWidget* parent);

    // The construction after the panel is made: commandType is the type
    // the step's batch node holds; modelClass the model command whose
    // cross-validation the pane takes.
    void buildPane(varSelect_UVE_PropertyWidget* panel, int commandType, const QString& recordKey,
                   const QMetaObject* modelClass, bool lastRowOnly, bool defaultSegments);

private:
    const QMetaObject* m_modelClass = nullptr;
    int m_loadedCvType = 0;
    int m_loadedSegments = 0;
};
