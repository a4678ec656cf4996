#pragma once

#include <QCoreApplication>

// The translation context of the texts the method templates (written once
// over the dialog and the pane) show themselves.
class VarSelMethodText
{
    Q_DECLARE_TR_FUNCTIONS(VarSelMethodText)
};
