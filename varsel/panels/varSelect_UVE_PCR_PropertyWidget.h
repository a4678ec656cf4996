#pragma once

#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

// The UVE panel of the PCR flavour.
class varSelect_UVE_PCR_PropertyWidget : public varSelect_UVE_PropertyWidget
{
    Q_OBJECT
public:
    explicit varSelect_UVE_PCR_PropertyWidget(QWidget* parent = nullptr);
};
