/*
 * Shows the warning boxes for the three kinds of failure that ComputeGuard::run catches, with
 * texts translated under one shared context.
 */
#include "pretreat/ComputeGuard.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace {
QString guardTr(const char* text)
{
    return QCoreApplication::translate("ComputeGuard", text);
}
} // namespace

void ComputeGuard::reportBadAlloc()
{
    QMessageBox::warning(nullptr, guardTr("Warning!"), guardTr("Out of Memory!"), QMessageBox::Ok);
}

void ComputeGuard::reportException(const char* where, const QString& what)
{
    // Both values go into one arg() call, so a "%1" inside the exception's text is not replaced by
    // mistake.
    QMessageBox::warning(nullptr, guardTr("Warning!"),
                         guardTr("Calculate failed!") +
                             guardTr("\n\nexception in %1():  %2").arg(QString::fromLatin1(where), what),
                         QMessageBox::Ok);
}

void ComputeGuard::reportUnknown()
{
    QMessageBox::warning(nullptr, guardTr("Warning!"), guardTr("Calculate failed!"), QMessageBox::Ok);
}
