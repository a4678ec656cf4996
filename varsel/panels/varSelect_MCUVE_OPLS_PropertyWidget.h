#pragma once

#include "varsel/panels/VarSelMcuvePanel.h"

// The Monte-Carlo settings of MC-UVE on O-PLS models; left enabled in a validation or prediction project.
class varSelect_MCUVE_OPLS_PropertyWidget : public VarSelMcuvePanel
{
    Q_OBJECT
public:
    explicit varSelect_MCUVE_OPLS_PropertyWidget(QWidget* parent = nullptr)
        : VarSelMcuvePanel(parent, QStringLiteral("CommandVarSel_OPLS_MCUVE"), false)
    {
    }
};
