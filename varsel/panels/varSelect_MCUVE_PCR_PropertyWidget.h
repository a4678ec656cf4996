#pragma once

#include "varsel/panels/VarSelMcuvePanel.h"

// The Monte-Carlo settings of MC-UVE on PCR models; left enabled in a validation or prediction project.
class varSelect_MCUVE_PCR_PropertyWidget : public VarSelMcuvePanel
{
    Q_OBJECT
public:
    explicit varSelect_MCUVE_PCR_PropertyWidget(QWidget* parent = nullptr)
        : VarSelMcuvePanel(parent, QStringLiteral("CommandVarSel_PCR_MCUVE"), false)
    {
    }
};
