#include "plot2d/colours/ColorTable3D.h"

#include <cmath>

namespace ColorTable3D {

namespace {

struct Segment
{
    int first, last;
    int r0, g0, b0, r1, g1, b1;
};

// Every channel a multiple of 4, moving evenly from the segment's first to
// its last colour.
int channel(int from, int to, int k, int steps)
{
    const double v = from + (to - from) * static_cast<double>(k) / steps;
    return 4 * static_cast<int>(std::lround(v / 4.0));
}

} // namespace

QVector<QColor> colors()
{
    static const Segment segments[] = {
        {0, 47, 16, 88, 244, 76, 108, 24},
        {48, 103, 68, 104, 0, 136, 136, 152},
        {104, 145, 128, 144, 176, 160, 92, 12},
        {146, 224, 152, 80, 0, 228, 200, 136},
        {225, 248, 236, 220, 128, 196, 116, 160},
    };
    QVector<QColor> table;
    table.reserve(253);
    for (const Segment& s : segments) {
        const int steps = s.last - s.first;
        for (int k = 0; k <= steps; ++k)
            table << QColor(channel(s.r0, s.r1, k, steps), channel(s.g0, s.g1, k, steps),
                            channel(s.b0, s.b1, k, steps));
    }
    // The last, short segment moves faster than the others.
    table << QColor(212, 104, 168) << QColor(196, 112, 160) << QColor(184, 120, 156) << QColor(172, 128, 152);
    return table;
}

} // namespace ColorTable3D
