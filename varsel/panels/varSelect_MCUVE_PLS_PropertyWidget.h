#pragma once

#include "varsel/panels/VarSelMcuvePanel.h"

// The Monte-Carlo settings of MC-UVE on PLS models; disabled in a validation or prediction project.
class varSelect_MCUVE_PLS_PropertyWidget : public VarSelMcuvePanel
{
    Q_OBJECT
public:
    explicit varSelect_MCUVE_PLS_PropertyWidget(QWidget* parent = nullptr)
        : VarSelMcuvePanel(parent, QStringLiteral("CommandVarSel_PLS_MCUVE"), true)
    {
    }
};
