#pragma once

#include "varsel/panels/varSelect_UVE_PropertyWidget.h"

// The UVE panel of the OPLSDA flavour.
class varSelect_UVE_OPLSDA_PropertyWidget : public varSelect_UVE_PropertyWidget
{
    Q_OBJECT
public:
    explicit varSelect_UVE_OPLSDA_PropertyWidget(QWidget* parent = nullptr);
};
