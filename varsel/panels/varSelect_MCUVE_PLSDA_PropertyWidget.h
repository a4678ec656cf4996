#pragma once

#include "varsel/panels/VarSelMcuvePanel.h"

// The Monte-Carlo settings of MC-UVE on PLS-DA models; disabled in a validation or prediction project.
class varSelect_MCUVE_PLSDA_PropertyWidget : public VarSelMcuvePanel
{
    Q_OBJECT
public:
    explicit varSelect_MCUVE_PLSDA_PropertyWidget(QWidget* parent = nullptr)
        : VarSelMcuvePanel(parent, QStringLiteral("CommandVarSel_PLSDA_MCUVE"), true)
    {
    }
};
