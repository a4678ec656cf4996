/*
 * Binds the UVE panel to the OPLSDA record, without the project lock.
 */
#include "varsel/panels/varSelect_UVE_OPLSDA_PropertyWidget.h"

varSelect_UVE_OPLSDA_PropertyWidget::varSelect_UVE_OPLSDA_PropertyWidget(QWidget* parent)
    : varSelect_UVE_PropertyWidget(QStringLiteral("CommandVarSel_OPLSDA_UVE"), 110, false, parent)
{
}
