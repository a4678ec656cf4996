// The closing line each benchmark prints for bench/run.sh's table:
//
//   SUMMARY<TAB>name<TAB>ours<TAB>peer<TAB>ratio<TAB>goal<TAB>met|not met
//
// ratio is ours / peer; goal is the bound the benchmark sets on that ratio,
// or "-" (and met "-") where it sets none. A figure that could not be taken
// (NaN, a peer that did not run) prints as "-" and leaves a goal not met.
// A benchmark that compares its output with the peer's passes sameOutput =
// false when they differ: the two figures then time different work, so the
// peer's prints as "-" and met reads "output differs" (with a goal, "not
// met: output differs").
#pragma once

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

namespace bench {

// The shortest of runs timed calls of f, in seconds.
template <class F>
double bestOf(int runs, F&& f)
{
    double best = INFINITY;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        const std::chrono::duration<double> d = std::chrono::steady_clock::now() - t0;
        if (d.count() < best)
            best = d.count();
    }
    return best;
}

inline std::string figure(double value, const char* unit)
{
    if (!std::isfinite(value))
        return "-";
    char buf[64];
    std::snprintf(buf, sizeof buf, value >= 100 ? "%.0f %s" : value >= 1 ? "%.2f %s" : "%.3f %s", value, unit);
    return buf;
}

enum class Bound { None, Below, AtMost };

inline void summary(const std::string& name, double ours, double peer, const char* unit, Bound bound = Bound::None,
                    double goal = 0, bool sameOutput = true)
{
    if (!sameOutput)
        peer = NAN;
    const double ratio = ours / peer;
    const bool known = std::isfinite(ratio);
    char ratioText[32] = "-";
    if (known)
        std::snprintf(ratioText, sizeof ratioText, "%.2f", ratio);
    char goalText[32] = "-";
    const char* met = "-";
    if (bound != Bound::None) {
        std::snprintf(goalText, sizeof goalText, "%s %g", bound == Bound::Below ? "<" : "<=", goal);
        met = known && (bound == Bound::Below ? ratio < goal : ratio <= goal) ? "met" : "not met";
    }
    if (!sameOutput)
        met = bound == Bound::None ? "output differs" : "not met: output differs";
    std::printf("SUMMARY\t%s\t%s\t%s\t%s\t%s\t%s\n", name.c_str(), figure(ours, unit).c_str(),
                figure(peer, unit).c_str(), ratioText, goalText, met);
    std::fflush(stdout);
}

} // namespace bench
