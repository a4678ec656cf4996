/*
 * Binds the UVE panel to the PLS record and turns on the project lock.
 */
#include "varsel/panels/varSelect_UVE_PLS_PropertyWidget.h"

varSelect_UVE_PLS_PropertyWidget::varSelect_UVE_PLS_PropertyWidget(QWidget* parent)
    : varSelect_UVE_PropertyWidget(QStringLiteral("CommandVarSel_PLS_UVE"), 110, true, parent)
{
}
