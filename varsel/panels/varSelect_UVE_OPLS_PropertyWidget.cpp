/*
 * Binds the UVE panel to the OPLS record, without a least label width or the lock.
 */
#include "varsel/panels/varSelect_UVE_OPLS_PropertyWidget.h"

varSelect_UVE_OPLS_PropertyWidget::varSelect_UVE_OPLS_PropertyWidget(QWidget* parent)
    : varSelect_UVE_PropertyWidget(QStringLiteral("CommandVarSel_OPLS_UVE"), 0, false, parent)
{
}
