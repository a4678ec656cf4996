/*
 * Binds the UVE panel to the PCR record, without the project lock.
 */
#include "varsel/panels/varSelect_UVE_PCR_PropertyWidget.h"

varSelect_UVE_PCR_PropertyWidget::varSelect_UVE_PCR_PropertyWidget(QWidget* parent)
    : varSelect_UVE_PropertyWidget(QStringLiteral("CommandVarSel_PCR_UVE"), 110, false, parent)
{
}
