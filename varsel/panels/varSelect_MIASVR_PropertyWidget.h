#pragma once

#include "varsel/panels/VarSelMiaPanelBase.h"

// The parameters of MIA with support vector regression: the SVM settings, which follow
// the project's model, and the runs. The owner reads the boxes directly.
class varSelect_MIASVR_PropertyWidget : public VarSelMiaPanelBase
{
    Q_OBJECT
public:
    explicit varSelect_MIASVR_PropertyWidget(QWidget* parent = nullptr);
    // Fills the panel from the method's default record.
    void setParaDefaultValue();

private:
    static Texts texts();
};
