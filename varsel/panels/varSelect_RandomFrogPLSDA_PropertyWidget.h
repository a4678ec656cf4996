#pragma once

#include "varsel/panels/varSelect_RandomFrogPLS_PropertyWidget.h"

// The parameters of Random Frog with PLS-DA models: those of the PLS panel,
// loaded from the PLS-DA defaults.
class varSelect_RandomFrogPLSDA_PropertyWidget : public varSelect_RandomFrogPLS_PropertyWidget
{
    Q_OBJECT
public:
    explicit varSelect_RandomFrogPLSDA_PropertyWidget(QWidget* parent = nullptr);
    void setParaDefaultValue() override;
};
