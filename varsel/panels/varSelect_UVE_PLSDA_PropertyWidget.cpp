/*
 * Binds the UVE panel to the PLSDA record and turns on the project lock.
 */
#include "varsel/panels/varSelect_UVE_PLSDA_PropertyWidget.h"

varSelect_UVE_PLSDA_PropertyWidget::varSelect_UVE_PLSDA_PropertyWidget(QWidget* parent)
    : varSelect_UVE_PropertyWidget(QStringLiteral("CommandVarSel_PLSDA_UVE"), 110, true, parent)
{
}
