#pragma once

#include <QString>

class QWidget;

// Runs a computation started by a dialog and turns what it throws into the
// program's failure boxes: "Out of Memory!" for an allocation failure,
// "Calculate failed!" with the function and the exception's text for other
// exceptions. Returns the computation's own result, or failure when it threw.
namespace ComputeGuard {

template <class F>
auto run(const char* where, F&& f, decltype(f()) failure) -> decltype(f());

void reportBadAlloc();
void reportException(const char* where, const QString& what);
void reportUnknown();

} // namespace ComputeGuard

#include <exception>
#include <new>

template <class F>
auto ComputeGuard::run(const char* where, F&& f, decltype(f()) failure) -> decltype(f())
{
    try {
        return f();
    } catch (const std::bad_alloc&) {
        reportBadAlloc();
    } catch (const std::exception& e) {
        reportException(where, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        reportUnknown();
    }
    return failure;
}
