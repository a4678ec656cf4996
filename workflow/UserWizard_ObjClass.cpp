/*
 * Leaves all the work to QObject, whose parent deletes this object with itself.
 */
#include "workflow/UserWizard_ObjClass.h"

UserWizard_ObjClass::UserWizard_ObjClass(QObject* parent)
    : QObject(parent)
{
}
