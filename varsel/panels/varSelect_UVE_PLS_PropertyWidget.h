#pragma once

#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

// The UVE panel of the PLS flavour.
class varSelect_UVE_PLS_PropertyWidget : public varSelect_UVE_PropertyWidget
{
    Q_OBJECT
public:
    explicit varSelect_UVE_PLS_PropertyWidget(QWidget* parent = nullptr);
};
