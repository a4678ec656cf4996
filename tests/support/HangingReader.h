#pragma once

// The line of a stand-in reader's shell script that makes it hang: it never
// answers and never ends by itself, however long a busy machine keeps the
// test, until the program under test kills it. (It waits on the process
// that started it, the test, so that a test that dies leaves none behind.)
constexpr const char kHangUntilKilled[] = "exec tail --pid=$PPID -f /dev/null";

// The idle limit of a reading meant to time out, whose reader hangs: set on
// that reading alone. A reading meant to answer keeps the program's own
// limits, as a busy machine may hold an honest reader silent for seconds.
constexpr int kHangingReaderIdleMs = 500;
