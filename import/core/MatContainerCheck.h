#pragma once

#include <QByteArray>
#include <QString>

// Checks the structure of a MATLAB level-5 file (the layout of versions 5 to
// 7, plain or compressed) before matio sees the file. matio steps from one
// variable to the next by the size each declares, and stops listing at
// anything that is no variable: a size that is wrong hides the variables
// after it, or has them read as something else. It allocates what a
// container's header declares before it reads what the container holds: a
// pointer for every cell (or element of a function handle), or for every
// field of every element of a structure, and the values of every numeric array inside a cell or
// structure as its dimensions declare them, whatever its data hold. A
// damaged header of a few kilobytes asked for 8 to 171 GB while matio listed
// the variables, and matio walks every variable before the one it is asked
// to read.
// The check walks every variable of the file, at any depth, and refuses
//  - a variable that declares more bytes than the file holds from its start,
//    or is followed by something that is no variable (zero bytes at the end
//    of the file aside);
//  - an array whose parts do not fill exactly the bytes it declares, or run
//    past them;
//  - a compressed variable whose stream is cut short or corrupt, inflates
//    to more or fewer bytes than the array in it declares, or ends before
//    the bytes of its element do;
//  - a container that declares more elements than its bytes can hold (each
//    element takes at least the eight bytes of its tag), and a numeric or
//    text array inside one whose values are fewer than its dimensions need
//    (numeric: other than);
//  - a numeric array that needs values and has none.
// It reads in small blocks and inflates each compressed variable to the end
// of its stream, but no further than the size the variable declares. How
// many values a top-level array holds is compared with its dimensions when it
// is read (MatElementCheck), so that the file's other variables stay
// readable.
class MatContainerCheck
{
public:
    // Deepest nesting of containers that is walked; a deeper one is refused.
    static constexpr int MaxDepth = 64;

    // Empty when matio may list and read the file: its variables are whole,
    // or it is no level-5 file (matio decides on those). Otherwise the reason,
    // for the user, naming the variable where its name could be read.
    static QString check(const QByteArray& localFileName);
};
