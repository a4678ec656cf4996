#pragma once

namespace KVB {

// How long a thread may keep a processor, once it has it, before another
// thread of the same share takes its turn.
//
// The scheduler gives each thread its share of the processors whatever its
// turns; a thread asking for short turns gets them sooner and more often,
// so a thread that sleeps between short pieces of work (the GUI thread, the
// display connection's reader) runs soon after it wakes, also on a machine
// whose processors are all busy, among them with our own computation. It
// gets no larger share: a computation beside it is not slowed, and keeps
// its share against other programs. Threads inherit the setting of the
// thread that starts them.
//
// Linux 6.12 and later (the scheduler's requested time slice); elsewhere
// both calls do nothing.
namespace ThreadTurns {

// The calling thread, and the threads it starts from now on, take short
// turns. The program's GUI thread calls it first thing.
void preferShort();
// The calling thread, and those it starts from now on, take the system's
// standard turns: threads that compute, which a short turn would only
// interrupt more often.
void standard();
// The calling thread's turn in microseconds, as the scheduler tells it (the
// standard one where the thread asked for none); 0 where it does not tell.
long turnMicroseconds();

// The turn preferShort asks for.
constexpr long kShortTurnMicroseconds = 100;

} // namespace ThreadTurns
} // namespace KVB
