#pragma once

#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

// The UVE panel of the OPLS flavour.
class varSelect_UVE_OPLS_PropertyWidget : public varSelect_UVE_PropertyWidget
{
    Q_OBJECT
public:
    explicit varSelect_UVE_OPLS_PropertyWidget(QWidget* parent = nullptr);
};
