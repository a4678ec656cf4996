#pragma once

// How long a test waits for what the program does in its own time: a timer
// that fires, a window the display maps, a run on another thread, a page
// that loads. No load reaches it: a test that meets it has failed, however
// busy the machine. (A test never measures speed; bench/ does.)
//
// Every test program has this header in its precompiled header, after
// QtTest: QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE wait this long, not
// QtTest's five seconds, which the sanitizer build misses on a busy machine.
#include <QTest>

constexpr int kPatientMs = 2 * 60 * 1000;

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kPatientMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), kPatientMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, kPatientMs)
