#pragma once

#include "varsel/panels/VarSelMiaPanelBase.h"

// The parameters of MIA with support vector classification: the SVM settings, which follow
// the project's model, and the runs. The owner reads the boxes directly.
class varSelect_MIASVC_PropertyWidget : public VarSelMiaPanelBase
{
    Q_OBJECT
public:
    explicit varSelect_MIASVC_PropertyWidget(QWidget* parent = nullptr);
    // Fills the panel from the method's default record.
    void setParaDefaultValue();

private:
    static Texts texts();
};
